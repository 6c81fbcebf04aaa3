#pragma once
// The main window: the engineering calculator and the main menu.

#include "window.h"

#include <QMenuBar>
#include <functional>

class Форма1 : public tarvel::ToolWindow {
public:
    Форма1();
    ~Форма1() override;

    // The calculator area (all calculator controls are its children).
    QWidget *area() const { return m_area; }
    QMenuBar *menuBar() const { return m_menu; }

    // Procedures of the window.
    void Заново();
    void Округление();

    // Register access.
    QLineEdit *X() const { return m_x; }
    QLineEdit *Y() const { return m_y; }
    // The active register: Y while the register switch is on, else X.
    QLineEdit *active() const;
    // Where digits, comma and Backspace go.
    QLineEdit *entryTarget() const;

    // Keys (the button's click runs these with the button's reports).
    void digitKey(int d);
    void commaKey();
    void backspaceKey();
    void clearAllKey();
    void operatorKey(int k);
    void percentKey();
    void resultKey();
    void powerKey();

    // A typed character as the window's key preview handles it.
    void keyPreview(int code);

    // Hooks for later parts of the window (menu, functions, memories).
    void setOnRegisterSwitch(std::function<void(bool yActive)> f) { m_onSwitch = std::move(f); }

    // Exits the program at once, storing the width first.
    void exitProgram();

protected:
    void closeEvent(QCloseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

public:
    // Window drag with the left button (also used by the memory list).
    void fMove(Qt::MouseButtons buttons, QPoint globalPos);

private:
    struct Path {
        bool keyboard = false;
    };
    void buildCalculator();
    void hideAngleLabels();
    void focusSwitch(const Path &p);
    void resolveExponent();
    void finish(int code, const QString &sign, const Path &p);
    void doDigit(int d, const Path &p);
    void doComma(const Path &p);
    void doBackspace(const Path &p);
    void doClearAll();
    void doOperator(int k, const Path &p);
    void doPercent(const Path &p);
    void doResult(const Path &p);
    bool divideByZero(const Path &p);
    void registerSwitched();
    void loadWidth();

    QWidget *m_area = nullptr;
    QMenuBar *m_menu = nullptr;
    QLineEdit *m_x = nullptr, *m_y = nullptr, *m_sign = nullptr, *m_code = nullptr, *m_mode = nullptr;
    QLineEdit *m_exp = nullptr, *m_exp1 = nullptr, *m_caret = nullptr, *m_caret1 = nullptr;
    QPushButton *m_expSign = nullptr, *m_expSign1 = nullptr;
    QLabel *m_gms = nullptr, *m_gms1 = nullptr;
    QCheckBox *m_xy = nullptr;
    QComboBox *m_decimals = nullptr;
    std::function<void(bool)> m_onSwitch;
};

namespace tarvel {
// Shows the main window, creating and loading it when it is closed.
Форма1 *openMainWindow();
// The open main window, or null.
Форма1 *mainWindow();

// Single copy of the program: true when no other copy runs. The lock is held
// until the program ends; a crashed copy leaves no stuck lock.
bool acquireSingleCopy();
// The message of a second copy.
void reportAlreadyRunning();
// Parts of the main window built in their own files (the line calculator's
// button, for one) add themselves here; each runs at the end of every load.
using MainWindowExtension = std::function<void(Форма1 *)>;
bool addMainWindowExtension(MainWindowExtension ext);
// Application-wide set-up shared by the program and its tests (font, icon).
void setUpApplication();
} // namespace tarvel
