#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

namespace quorst {

// One message box of the program.
struct Message
{
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Shows a modal message box with an OK button. While a capture is installed the
// box is not shown: the capture receives it and the call returns at once.
void showMessage(QWidget *parent, const QString &text, const QString &title,
                 QMessageBox::Icon icon);

using MessageCapture = std::function<void(const Message &)>;
// Installs a capture (an empty function removes it).
void setMessageCapture(MessageCapture capture);

// Title of every box the program shows.
QString programTitle();

} // namespace quorst
