#pragma once
// Drives the main window's calculator through a key sequence.

#include "shell/mainwindow.h"

namespace calc {

// Tokens, separated by blanks:
//   digits, "," (comma key), "pi", "25,4", "+", "-", "*", "/", "%", "=",
//   "bs" (Backspace key), "cx", "c", "kx", "ky", "pow", "xy" (register switch),
//   "@<name>" (click the named button), "dec:<item>" (pick a decimals item,
//   "_" for a blank), "X:<text>" (hand-off into X), "key:<chars>" (typed on
//   the keyboard with the focus on the switch), "esc", "enter", "kbs".
void run(Форма1 *w, const QString &seq);

// A newly loaded main window (the old one, if any, is destroyed).
Форма1 *fresh();

} // namespace calc
