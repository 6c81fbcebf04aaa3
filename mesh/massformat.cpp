#include "massformat.h"

#include <QLocale>
#include <cmath>
#include <cstdio>

namespace vexlo {

namespace {

// The decimal digits of |v| rounded half away from zero to `keep`
// significant digits, from an 18-digit expansion; exp10 is the power of
// ten of the first digit (which may grow by one in rounding).
QString roundDigits(double v, int keep, int &exp10)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", static_cast<long double>(std::fabs(v)));
    QString digits;
    const char *p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits.append(QLatin1Char(*p));
    exp10 = std::atoi(p + 1);
    if (keep < 0) { exp10 += 1; return QStringLiteral("0"); }
    const bool up = keep < digits.size() && digits.at(keep) >= QLatin1Char('5');
    digits.truncate(keep);
    if (digits.isEmpty()) {
        if (!up) return QStringLiteral("0");
        ++exp10;
        return QStringLiteral("1");
    }
    if (up) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (digits.at(i) == QLatin1Char('9')) {
                digits[i] = QLatin1Char('0');
            } else {
                digits[i] = QChar(digits.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0) { digits.prepend(QLatin1Char('1')); digits.chop(1); ++exp10; }
    }
    return digits;
}

} // namespace

QString formatMass(double v, QChar point)
{
    if (!std::isfinite(v)) return QString::number(v);
    if (v == 0) return QStringLiteral("0") + point + QStringLiteral("00");
    const QString sign = v < 0 ? QStringLiteral("-") : QString();
    int e = 0;
    roundDigits(v, 7, e);
    if (e + 1 > 7) {
        // Exponent notation with 7 significant digits.
        QString d = roundDigits(v, 7, e);
        while (d.size() > 1 && d.endsWith(QLatin1Char('0'))) d.chop(1);
        QString out = sign + d.left(1);
        if (d.size() > 1) out += point + d.mid(1);
        return out + QStringLiteral("E+") + QString::number(e);
    }
    // Position of the last kept digit: two decimals, or fewer when the
    // seven significant digits run out first.
    int keepDecimals = std::min(2, 7 - (e + 1));
    int keep = e + 1 + keepDecimals;          // significant digits kept
    int e2 = 0;
    QString d = roundDigits(v, keep, e2);     // e2 may exceed e after a carry
    if (keep <= 0 && d == QLatin1String("0")) return QStringLiteral("0") + point + QStringLiteral("00");
    // Place the digits: value = 0.d * 10^(e2+1)
    const int intDigits = e2 + 1;
    QString intPart, frac;
    if (intDigits <= 0) {
        intPart = QStringLiteral("0");
        frac = QString(-intDigits, QLatin1Char('0')) + d;
    } else {
        intPart = d.left(intDigits);
        if (intPart.size() < intDigits) intPart += QString(intDigits - intPart.size(), QLatin1Char('0'));
        frac = d.mid(intDigits);
    }
    frac = (frac + QStringLiteral("00")).left(2);
    const bool zero = intPart.count(QLatin1Char('0')) == intPart.size() && frac == QLatin1String("00");
    return (zero ? QString() : sign) + intPart + point + frac;
}

QString formatMass(double v)
{
    return formatMass(v, QLocale().decimalPoint().at(0));
}

} // namespace vexlo
