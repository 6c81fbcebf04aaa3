#pragma once
// What the development windows (cone, spring, pipe-cut template, bends)
// share: sizes given as the client area, the small bold face, colours,
// picture boxes that answer a click, and printing the window itself.

#include "shell/printing.h"
#include "shell/window.h"

#include <QColor>
#include <functional>
#include <initializer_list>

namespace dev {

class DevWindow : public tarvel::ToolWindow {
public:
    DevWindow(const QString &name, const QString &caption, double clientW, double clientH);

protected:
    // Back and letter colours.
    static void back(QWidget *w, int r, int g, int b);
    static void fore(QWidget *w, int r, int g, int b);
    // Point size of a control's (bold) face.
    static void pointSize(QWidget *w, double pt);

    // "Печатать": every box of `required` must hold text, else the window
    // says "Введите исходные данные" and prints nothing; then the window
    // puts on the look `look` gives, prints itself and takes the look off.
    void printSelf(std::initializer_list<const QLineEdit *> required,
                   const std::function<void(tarvel::PageLook &)> &look);
};

// The colour the page look gives.
inline const QColor kWhite(255, 255, 255);

} // namespace dev
