#pragma once
// Number <-> text: the one place where doubles become texts and texts become
// doubles. Everything follows the user's locale (QLocale default), the way a
// number stands in a box of any window.

#include <QString>

namespace num {

// General conversion of a double to text: up to 15 significant digits, the
// locale's decimal separator, no grouping, exponent form outside
// 1E-4 <= |v| < 1E+15 ("1E-05", "1,11111111111111E+15"). Never "-0".
QString toText(double v);

// Text to double with the locale's decimal separator. Blanks around the number
// are allowed; "7," is accepted; "", "-", "abc", a point under a comma locale,
// group separators and values out of the double range are refused.
bool tryParse(const QString &text, double &out);

// The same, throwing DataError on a refused text.
double parse(const QString &text);

// Half-up rounding to k decimals: whole part of (x * 10^k + 0.5) / 10^k,
// k may be negative. Throws DataError on overflow.
double round(double x, int k);

// Whole part, truncated toward zero.
double fix(double x);

// A whole number written with digits only.
QString intText(double x);

// The locale's decimal separator as the first character of 0.8's text.
QChar decimalChar();

// A number through a format mask, the way the windows show rounded values:
// "0" a digit always shown, "#" a digit shown when there is one, "." the
// locale's decimal separator (shown even when no decimals follow), any other
// character stands as it is. The value is rounded half away from zero at the
// last decimal the mask shows, from its 15 significant digits (2,675 with
// "0.##" gives 2,68). Whole digits beyond the mask's places go in front of its
// first place: "# ##0" shows 52 as " 52", 3202 as "3 202", 12345 as "12 345";
// "#" shows 0,4 as the empty text; "#0.###" shows 3 as "3,". Never "-0".
// Throws DataError on an infinite or undefined value.
QString format(double v, const QString &mask);

} // namespace num
