#pragma once
// Result hand-off: a double-click on a result box carries its text into the
// main window's register X.

#include <QString>

class QWidget;

namespace tarvel {

// Shows the main window (creating and loading it when it is closed) and
// writes `text` unchanged into its register X.
void handOff(const QString &text);

// A double-click on `box` (line edit, label, combo box) hands its text off.
void handOffOnDoubleClick(QWidget *box);

} // namespace tarvel
