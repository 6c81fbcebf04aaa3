#pragma once
// Every message box of the program goes through showMessage, so tests can
// capture the boxes (text, title, icon) and answer them at once.

#include <QMessageBox>
#include <QString>
#include <functional>

namespace msg {

enum class Icon { None, Information, Warning, Critical, Question };

struct Record {
    QString text;
    QString title;
    Icon icon;
    QMessageBox::StandardButtons buttons;
};

// Shows a modal box and returns the button pressed.
QMessageBox::StandardButton show(const QString &text, const QString &title,
                                 Icon icon = Icon::Information,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                 QWidget *parent = nullptr);

// The standard box of the calculation windows: information icon, title
// "Извините, но ...".
void sorry(const QString &text, QWidget *parent = nullptr);

// Short system beep.
void beep();

// A hook replaces the real box: it gets the record and gives the answer.
using Hook = std::function<QMessageBox::StandardButton(const Record &)>;
void setHook(Hook hook);

} // namespace msg
