#pragma once
// Small stateless helpers every calculation window uses.

#include <QString>
#include <QStringList>

class QWidget;

// Keystroke filter: the key code when its character stands in `allowed` or
// is Backspace (8), else 0.
int ФильтрКлавиш(int keyCode, const QString &allowed);

// The input-error box.
void ОшибкаДанных();
// Its text under the current locale (for tests and for the box itself).
QString ОшибкаДанныхТекст();

// Decimal degrees to the angle text D° MM' SS".
QString УголГМС(double x);

// Factor from the unit cubed to cubic decimetres ("мм", "см", "дм", "м"), else 0.
double КоэффициентОбъема(const QString &unit);

// Always-on-top switch of a window.
void ПоверхОкон(QWidget *window, bool on);

// Density in g/cm³ by material name, or a typed density; 0 and the input-error
// box for a text that is neither.
double ПлотностьМатериала(const QString &material);

// The material names in list order.
const QStringList &СписокМатериалов();

// Key filter as an event filter: every key typed into `box` passes through
// ФильтрКлавиш with `allowed`. Works for line edits, combo boxes and lists.
void filterKeys(QWidget *box, const QString &allowed);
