#pragma once
// Result hand-off: a double-click on a result box carries its text into the
// main window's register X.

#include <QString>

class QWidget;

namespace tarvel {

// Shows the main window (creating and loading it when it is closed) and
// writes `text` unchanged into its register X.
void handOff(const QString &text);

// Hands an angle over: register X gets `radians` unchanged while the
// calculator counts in radians, else the angle in degrees; the label beside
// register X shows `dmsText`. A `radians` text that is no number leaves
// register X as it was.
void handOffAngle(const QString &radians, const QString &dmsText);

// A double-click on `box` (line edit, label, combo box) hands its text off.
void handOffOnDoubleClick(QWidget *box);

} // namespace tarvel
