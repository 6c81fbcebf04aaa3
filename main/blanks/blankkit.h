#pragma once
// What the sheet, disc and ring, rolled-stock, forging and gas-cutting
// allowance windows share: a window sized by its client area in their small
// bold face, the mass ladder, the rounding up of a blank size, the count of
// parts as a whole number from 0 to 255, the windows' own warning box, and a
// few controls.

#include "shell/window.h"

#include <QColor>
#include <QFrame>
#include <functional>

namespace blankkit {

class BlankWindow : public tarvel::ToolWindow {
public:
    // `clientW` and `clientH` are the client area in twips.
    BlankWindow(const QString &name, const QString &caption, double clientW, double clientH, const QColor &back);

    // Centres the window on the screen.
    void centre();

    // Decimals of the mass ladder: 0 above 1000, 1 above 100, 2 above 10, else 3.
    static int ladderDecimals(double x);
    // Rounds the box's number in place by the mass ladder (read back, rounded
    // half up, written again).
    static void ladderIn(QLineEdit *box);
    // A value rounded by the mass ladder.
    static double ladder(double x);

    // A blank size rounded up: whole part of x + `up`; above 10 an odd size
    // that is no multiple of 5 goes to the next even one.
    static double roundUpSize(double x, double up);

    // The count of a box as a whole number from 0 to 255: to the nearest
    // whole number, halves to the even one; anything else throws DataError.
    static double byteCount(const QLineEdit *box);

    // Takes the selection from an option button (a group may end up with
    // none selected).
    static void deselect(QRadioButton *option);

    // The windows' own warning box: title "Ошибка!", exclamation icon.
    static void warn(const QString &text);

    // The note at the foot of a window: centred text, single border.
    QLabel *note(const QString &name, const QString &text, double l, double t, double w, double h,
                 const QColor &fore, const QColor &back);
    // A straight line from (x1, y1) to (x2, y2), horizontal or vertical.
    QFrame *line(const QString &name, double x1, double y1, double x2, double y2, QWidget *parent);
    // A coloured button.
    QPushButton *colourButton(const QString &name, const QString &caption, double l, double t, double w,
                              double h, const QColor &back, QWidget *parent = nullptr);
    // The hidden theory-done flag.
    QCheckBox *doneFlag(double l, double t, double w = 255, double h = 255);
};

// Runs `h` when `w` loses the focus to another control of its window (not
// when the window itself is deactivated or a pop-up opens).
void onLeave(QWidget *w, std::function<void()> h);

} // namespace blankkit
