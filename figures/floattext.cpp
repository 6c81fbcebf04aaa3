/*
 * Converts between floats and the text the edits show, independent of the process locale.
 * floatToText writes with std::to_chars. textToFloat trims blanks and tabs, rejects non-ASCII text
 * and reads with strtod_l in the C locale.
 */
#include "floattext.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace quorst {

QString floatToText(float value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    if (value == 0.0f)
        return QStringLiteral("0"); // never "-0"
    char buf[64];
    // Widened to double and written with six significant digits, so 1e10f comes out as "1e+10".
    const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value),
                                   std::chars_format::general, 6);
    return QString::fromLatin1(buf, static_cast<qsizetype>(res.ptr - buf));
}

float textToFloat(const QString &text, bool *ok)
{
    *ok = false;
    qsizetype begin = 0, end = text.size();
    while (begin < end && (text[begin] == u' ' || text[begin] == u'\t'))
        ++begin;
    while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    if (begin == end)
        return 0.0f;
    const QString core = text.mid(begin, end - begin);
    for (QChar c : core) {
        // Any character outside ASCII, a digit or separator of another script included, makes the
        // text no number.
        if (c.unicode() > 0x7f)
            return 0.0f;
    }
    const QByteArray bytes = core.toLatin1();
    // The number format must not follow the process locale (a comma locale
    // would otherwise change what strtod accepts).
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    char *stop = nullptr;
    const double d = strtod_l(bytes.constData(), &stop, cLocale);
    // Rejects text where nothing was read or where characters are left over, such as "3.5x".
    if (stop == bytes.constData() || stop != bytes.constData() + bytes.size())
        return 0.0f;
    *ok = true;
    return static_cast<float>(d);
}

} // namespace quorst
