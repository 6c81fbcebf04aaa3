#pragma once
// The line calculator: a borderless window that evaluates a typed expression,
// keeps a history, stays on top, shrinks, hides into the notification area
// and takes the main window's place.

#include "calc.h"
#include "tray.h"
#include "window.h"

#include <QAbstractButton>
#include <QEventLoopLocker>
#include <functional>
#include <memory>

namespace tarvel {

// A picture button: shows one of its pictures (holders named кн_N_S), tells
// its owner of mouse-downs and moves, clicks like any button.
class PictureButton : public QAbstractButton {
public:
    explicit PictureButton(QWidget *parent);
    void setPicture(const QString &holder);
    QString picture() const { return m_holder; }
    std::function<void()> onDown;
    std::function<void()> onMove;

    // The picture of a holder (24 × 24).
    static QPixmap holderPixmap(const QString &holder);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    QString m_holder;
};

} // namespace tarvel

class Форма46 : public tarvel::ToolWindow {
public:
    Форма46();
    ~Форма46() override;

    // Procedures of the window.
    void Равно();
    void Кнопки();
    static QString StrRep(QString &text, const QString &find, const QString &replacement);

    // The result formatted by the decimals box's pattern "0", "0.#" ... "0.######":
    // its shown digits rounded half away from zero, no trailing zeros.
    static QString formatPattern(double v, int decimals);

    TrayIcon &tray() { return m_tray; }
    bool onTop() const;
    bool normalHeight() const;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    tarvel::PictureButton *pictureButton(const QString &name, double left);
    void fMove(Qt::MouseButtons buttons, QPoint globalPos);
    void setHeightTw(double h);
    void toggleOnTop();
    void toggleHeight();
    void hideToTray();
    void iconEvent(int number);
    // The current picture set's holder of a button for a state: 1 normal, 2 hover, 3 pressed.
    QString holderFor(const QString &button, int state) const;

    QLineEdit *m_expr = nullptr, *m_result = nullptr, *m_work = nullptr;
    QComboBox *m_decimals = nullptr;
    QListWidget *m_history = nullptr;
    QCheckBox *m_onTop = nullptr, *m_height = nullptr;
    std::unique_ptr<Calc> m_calc;
    TrayIcon m_tray;
    // Keeps the program running while the window hides in the notification area.
    std::unique_ptr<QEventLoopLocker> m_keepAlive;
    tarvel::WindowDrag m_drag;
    int m_line2Tw = 2640;
    bool m_firstShow = true;
};
