#pragma once

#include "messagebox.h"

#include <QList>
#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

namespace figtest {

// Call from a test's init(): installs the message capture (clearing what it
// recorded) and a watchdog that closes any modal dialog left open.
void begin();
// Call from a test's cleanup(): removes both and fails the test if a modal
// dialog had been left open.
void end();

// One data row "page" for each of the sheet's three pages.
void everyPage();

// Boxes the program has shown since begin().
const QList<quorst::Message> &messages();
void clearMessages();

// Controls of a window, found by objectName; fail the test when missing.
QLineEdit *edit(QWidget *root, const QString &name);
QPushButton *button(QWidget *root, const QString &name);

// Replaces the text of an edit as a user pasting over it does: select all,
// insert, one change notification.
void type(QLineEdit *edit, const QString &text);

} // namespace figtest
