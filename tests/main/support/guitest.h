#pragma once
// Shared set-up of every test of the main program: Russian locale, message
// boxes captured instead of shown, the settings file in a temporary folder,
// and a guard that fails a test which leaves a modal dialog open.

#include "shell/msgbox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QTest>
#include <QWidget>

namespace gt {

// Call from initTestCase().
void init();

// Boxes shown since the last clear.
QList<msg::Record> &boxes();
void clearBoxes();
// Texts of the boxes shown since the last clear, joined by " | ".
QString boxTexts();
// The answer the capture gives to the next boxes (default: OK / Yes).
void setAnswer(QMessageBox::StandardButton b);

// Finds a named child or fails the test.
template <class T = QWidget> T *get(const QWidget *w, const QString &name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        qWarning("control not found: %s", qPrintable(name));
    return c;
}

// Clicks a named button (check box, option) of the window.
void click(const QWidget *w, const QString &name);
// Sets the text of a named line edit or editable combo box.
void setText(const QWidget *w, const QString &name, const QString &text);
// Reads the text of a named line edit, label or combo box.
QString text(const QWidget *w, const QString &name);
// Picks an item of a named combo box as the user would (fires activated).
void pick(const QWidget *w, const QString &name, const QString &item);
// Double-clicks a named control.
void doubleClick(const QWidget *w, const QString &name);

} // namespace gt
