#pragma once
#include <QString>

namespace vexlo {

// A mass in fixed notation: at most 7 significant digits and 2 decimals,
// the last kept digit rounded half away from zero, then written with two
// decimals and the given decimal separator; more than 7 digits before the
// separator are written in exponent notation.
QString formatMass(double v, QChar decimalPoint);

// The same with the decimal separator of the default locale.
QString formatMass(double v);

} // namespace vexlo
