/*
 * Shows the program's message boxes, or passes each one to the installed capture instead. The
 * capture is a function-local static that stays empty until setMessageCapture installs one.
 */
#include "messagebox.h"

namespace quorst {

namespace {
MessageCapture &capture()
{
    static MessageCapture c;
    return c;
}
} // namespace

void setMessageCapture(MessageCapture c)
{
    capture() = std::move(c);
}

QString programTitle()
{
    return QStringLiteral("Кворст");
}

void showMessage(QWidget *parent, const QString &text, const QString &title,
                 QMessageBox::Icon icon)
{
    // With a capture installed, the box is neither built nor shown.
    if (capture()) {
        capture()(Message{text, title, icon});
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace quorst
