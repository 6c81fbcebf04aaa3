#pragma once
// The main window: the engineering calculator and the main menu.

#include "window.h"

#include <QMenuBar>
#include <QMimeData>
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
    // The angle mode of the trigonometric keys: true while they count in radians.
    bool radians() const;
    // Shows an angle's degrees-minutes-seconds text beside register X.
    void showAngleText(const QString &text);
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

    // Function, trigonometric and memory keys.
    void functionKey(const QString &name);
    void packedAngleKey();
    void directTrigKey(int which);  // 0 sin, 1 cos, 2 tg
    void inverseTrigKey(int which); // 0 asin, 1 acos, 2 atg
    // Memory П2 drop on register X: only a value dragged from the list.
    static const char *memoryMime();
    // A drop on register X: true when taken.
    bool dropOnX(const QMimeData *data);

    // Menu commands.
    void copyY();
    void pasteX();
    void toggleOnTop();
    void compactHeight(bool compact);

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
    void completePending(const Path &p);
    void computingButton(const std::function<void()> &action);
    void doOperator(int k, const Path &p);
    void doPercent(const Path &p);
    void doResult(const Path &p);
    bool divideByZero(const Path &p);
    void registerSwitched();
    void loadWidth();
    void buildFunctionKeys();
    void buildMemories();
    void buildMenu();
    void writeAngleLabel(QLabel *label, double v);
    void recallInto(const QString &text);

    QWidget *m_area = nullptr;
    QMenuBar *m_menu = nullptr;
    QLineEdit *m_x = nullptr, *m_y = nullptr, *m_sign = nullptr, *m_code = nullptr, *m_mode = nullptr;
    QLineEdit *m_exp = nullptr, *m_exp1 = nullptr, *m_caret = nullptr, *m_caret1 = nullptr;
    QPushButton *m_expSign = nullptr, *m_expSign1 = nullptr;
    QLabel *m_gms = nullptr, *m_gms1 = nullptr;
    QCheckBox *m_xy = nullptr;
    QComboBox *m_decimals = nullptr;
    QCheckBox *m_degrees = nullptr;
    QCheckBox *m_onTopState = nullptr; // Проверка1: ticked while not on top
    QLineEdit *m_mem1 = nullptr;
    QListWidget *m_mem2 = nullptr;
    QAction *m_minim = nullptr, *m_norm = nullptr, *m_onTop = nullptr;
};

namespace tarvel {
// Shows the main window, creating and loading it when it is closed.
Форма1 *openMainWindow();
// The open main window, or null.
Форма1 *mainWindow();

// Single copy of the program: true when no other copy runs. The lock is held
// until the program ends; a crashed copy leaves no stuck lock.
bool acquireSingleCopy();
// The lock file that marks a running copy.
QString singleCopyLockPath();
// The message of a second copy.
void reportAlreadyRunning();
// Parts of the main window built in their own files (the line calculator's
// button, for one) add themselves here; each runs at the end of every load.
using MainWindowExtension = std::function<void(Форма1 *)>;
bool addMainWindowExtension(MainWindowExtension ext);
// Application-wide set-up shared by the program and its tests (font, icon).
void setUpApplication();
} // namespace tarvel
