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

// Whole degrees, minutes and seconds of `a` degrees (a >= 0): the seconds
// rounded half up, 60 seconds carried into a minute, minutes never into the
// degrees.
struct Dms {
    double g, m, s;
};
Dms dms(double a);
// The same with every carry made: 60 seconds into a minute and 60 minutes
// into a degree.
Dms dmsCarried(double a);
// A whole number of minutes or seconds with two digits.
QString twoDigits(double v);
// The angle text without leading zeros: "113° 50' 31\"" (every carry made).
QString angleText(double a);

// The packed angle of `a` degrees (a >= 0) as the main calculator's
// degrees-minutes-seconds key reads it back: degrees, a comma, two digits of
// minutes and two of seconds, read as a number and written back so that
// trailing zeros drop. Empty when that text is no number (a negative angle,
// or a locale whose decimal separator is not the comma).
QString packAngle(double a);

// Factor from the unit cubed to cubic decimetres ("мм", "см", "дм", "м"), else 0.
double КоэффициентОбъема(const QString &unit);

// Always-on-top switch of a window.
void ПоверхОкон(QWidget *window, bool on);

// Density in g/cm³ by material name, or a typed density; 0 and the input-error
// box for a text that is neither.
double ПлотностьМатериала(const QString &material);

// The material names in list order.
const QStringList &СписокМатериалов();

// Allowed-character sets of the key filters.
namespace keys {
inline const QString kNone;                                   // result boxes, pick-only lists
inline const QString kDecimal = QStringLiteral("0123456789.,");
inline const QString kDigits = QStringLiteral("0123456789");
inline const QString kSigned = QStringLiteral("0123456789.,-");
} // namespace keys

// Key filter as an event filter: every key typed into `box` passes through
// ФильтрКлавиш with `allowed`. Works for line edits, combo boxes and lists.
void filterKeys(QWidget *box, const QString &allowed);
