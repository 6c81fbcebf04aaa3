/*
 * Routes every message box through one function: when setHook has set a hook, show gives it the
 * record and returns its answer without opening a box; otherwise a modal QMessageBox opens. The
 * hook lives in a function-local static that any caller reaches.
 */
#include "msgbox.h"

#include <QApplication>

namespace msg {

namespace {
Hook &hook()
{
    static Hook h;
    return h;
}
} // namespace

void setHook(Hook h)
{
    hook() = std::move(h);
}

QMessageBox::StandardButton show(const QString &text, const QString &title, Icon icon,
                                 QMessageBox::StandardButtons buttons, QWidget *parent)
{
    if (hook())
        return hook()(Record{text, title, icon, buttons});
    QMessageBox::Icon qi = QMessageBox::NoIcon;
    switch (icon) {
    case Icon::None: qi = QMessageBox::NoIcon; break;
    case Icon::Information: qi = QMessageBox::Information; break;
    case Icon::Warning: qi = QMessageBox::Warning; break;
    case Icon::Critical: qi = QMessageBox::Critical; break;
    case Icon::Question: qi = QMessageBox::Question; break;
    }
    // Without a parent, the box takes the active window as its parent, which may be null.
    QMessageBox box(qi, title, text, buttons, parent ? parent : QApplication::activeWindow());
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void sorry(const QString &text, QWidget *parent)
{
    show(text, QStringLiteral("Извините, но ..."), Icon::Information, QMessageBox::Ok, parent);
}

void beep()
{
    QApplication::beep();
}

} // namespace msg
