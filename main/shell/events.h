#pragma once
// The controls' events as the windows' handlers expect them, in one place:
// - a text box's Change fires on every change of its text, by the user or by
//   code, and not when a write leaves the text as it was;
// - an option button's Click fires when it becomes selected, by the user or
//   by code;
// - a list's Click fires on every change of selection, by the user or by code;
//   a pick fires on a choice by the user only;
// - a double-click on any control.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <functional>

namespace ev {

using Handler = std::function<void()>;

void onChange(QLineEdit *box, Handler h);
// Change of an editable combo box's text: typing or a write of its text by code.
void onChange(QComboBox *box, Handler h);
void onClick(QAbstractButton *button, Handler h);
void onOptionClick(QRadioButton *option, Handler h);
void onListClick(QComboBox *box, Handler h);
void onListClick(QListWidget *list, Handler h);
void onPick(QComboBox *box, Handler h);
void onDoubleClick(QWidget *w, Handler h);
// A mouse click on a control that has no click of its own (a picture, a
// caption, a text box): the left button pressed on it and released over it.
void onMouseClick(QWidget *w, Handler h);
// Lost focus.
void onLostFocus(QWidget *w, Handler h);

// Sets a combo box's selection from code (its list Click fires).
void select(QComboBox *box, const QString &text);

// Fills a list without firing anything; the selection is left empty.
void fill(QComboBox *box, const QStringList &items);

} // namespace ev
