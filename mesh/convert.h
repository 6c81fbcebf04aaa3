#pragma once
#include <QString>
#include <stdexcept>

namespace vexlo {

// A text that is no whole number in the signed 32-bit range.
struct ConversionError : std::runtime_error {
    ConversionError() : std::runtime_error("not a whole number") {}
};

// The decimal whole number of a text; throws ConversionError when the text
// is empty, holds anything else or lies outside the 32-bit range.
int toInt32(const QString &text);

} // namespace vexlo
