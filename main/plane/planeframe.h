#pragma once
// What the ten plane figure windows share: input and result boxes with their
// key filters and the result hand-off, the decimals box, reading and writing
// numbers as text, the half-up rounding with the decimals read anew for every
// result, angle texts, back and letter colours, and the error trap.

#include "shell/window.h"

#include <QColor>
#include <functional>
#include <initializer_list>

namespace plane {

class PlaneWindow : public tarvel::ToolWindow {
public:
    PlaneWindow(const QString &name, const QString &caption, double widthTw, double heightTw);

    // The decimals box, or null in a window without one.
    QComboBox *decimalsBox() const { return m_decimals; }

protected:
    // An input box: digits, point, comma and Backspace pass.
    QLineEdit *input(const QString &name, double l, double t, double w, double h, QWidget *parent = nullptr);
    // A result box: only Backspace passes; a double-click hands the text off.
    QLineEdit *result(const QString &name, double l, double t, double w, double h, QWidget *parent = nullptr);
    // The decimals box `Комбо1`: items "0" to "15", text "3"; a pick by the
    // user runs `compute`; typing into it, Enter and leaving it do nothing
    // until the next run.
    QComboBox *decimals(double l, double t, double w, double h, std::function<void()> compute,
                        QWidget *parent = nullptr);
    // A picture box used as a panel that holds other controls.
    QLabel *panel(const QString &name, double l, double t, double w, double h, QWidget *parent = nullptr);
    // A letter laid on a drawing (white background).
    QLabel *letter(const QString &name, const QString &caption, double l, double t, double w, double h,
                   QWidget *parent);

    // Back colour of the window or of a control; fore colour of a label.
    static void backColour(QWidget *w, int r, int g, int b);
    static void foreColour(QWidget *w, const QColor &c);

    // The decimals box's text as a number, read anew at every call.
    double decimalsK() const;
    // Rounds the box's text in place: to the decimals box's k, or to `k`.
    void roundIn(QLineEdit *box) const;
    using tarvel::ToolWindow::roundIn;
    // The angle text of the box's value into the label, "(" ... ")" if asked.
    static void angleText(QLabel *label, const QLineEdit *box, bool parentheses = false);


private:
    QComboBox *m_decimals = nullptr;
};

} // namespace plane
