/*
 * Parses a trimmed decimal text as an int and throws ConversionError when that fails.
 */
#include "convert.h"

namespace vexlo {

int toInt32(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    const int v = t.toInt(&ok, 10);
    if (!ok || t.isEmpty()) throw ConversionError();
    return v;
}

} // namespace vexlo
