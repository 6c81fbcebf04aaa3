#pragma once

#include <QString>

namespace quorst {

// Text of a float value as the edits show it: up to 6 significant digits, point
// as decimal separator, exponent form for very large or small values
// ("6.99993", "4.44289", "1e+10"); "inf", "-inf" and "nan" for the values
// that are no finite number.
QString floatToText(float value);

// Reads a float from an edit's text: blanks and tabs around the number are
// allowed, the whole rest must be one number in C notation (point as decimal
// separator, optional exponent). "inf", "-inf" and "nan" are read back as the
// values floatToText writes for them. Sets *ok to false and returns 0 for any
// other text, the empty text included.
float textToFloat(const QString &text, bool *ok);

} // namespace quorst
