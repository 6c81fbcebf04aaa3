/*
 * Converts doubles to locale text and back, rounds half-up, and writes values through digit masks.
 * toText and tryParse are the two conversions. parse, intText and decimalChar build on them, and
 * format takes its separator from decimalChar so that masks and plain texts agree.
 */
#include "numtext.h"
#include "checked.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace num {

QString toText(double v)
{
    if (v == 0.0)
        v = 0.0; // drops the sign of -0
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    QString s = loc.toString(v, 'G', 15);
    // Qt writes at least two exponent digits ("1E+15", "1E-05"), as wanted.
    return s;
}

bool tryParse(const QString &text, double &out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    QLocale loc;
    loc.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    double v = loc.toDouble(t, &ok);
    if (!ok) {
        // A trailing decimal separator ("7,") still counts as a number.
        const QString dec = loc.decimalPoint();
        // Example: "7," leaves the head "7", which parses; "," alone is too short, and "7,5," is
        // refused because its head still holds a separator.
        if (t.size() > dec.size() && t.endsWith(dec)) {
            const QString head = t.left(t.size() - dec.size());
            if (!head.contains(dec))
                v = loc.toDouble(head, &ok);
        }
    }
    if (!ok || !std::isfinite(v))
        return false;
    out = v == 0.0 ? 0.0 : v;
    return true;
}

double parse(const QString &text)
{
    double v = 0;
    if (!tryParse(text, v))
        throw chk::DataError("not a number");
    return v;
}

double round(double x, int k)
{
    const double p = std::pow(10.0, k);
    // Example: x = 1,25 and k = 1 give 12,5 + 0,5 = 13, truncated 13, result 1,3; x = -1,25 gives
    // -12 and so -1,2, so halves go toward plus infinity.
    const double r = std::trunc(chk::finite(x * p) + 0.5) / p;
    return chk::finite(r);
}

double fix(double x)
{
    return std::trunc(x);
}

QString intText(double x)
{
    return toText(std::trunc(x));
}

QChar decimalChar()
{
    const QString s = toText(4.0 / 5.0);
    return s.size() > 1 ? s.at(1) : QChar();
}

QString format(double v, const QString &mask)
{
    chk::finite(v);
    const qsizetype point = mask.indexOf(u'.');
    const QString intMask = point < 0 ? mask : mask.left(point);
    const QString fracMask = point < 0 ? QString() : mask.mid(point + 1);
    const auto isPlace = [](QChar c) { return c == u'0' || c == u'#'; };

    // decimals counts every place after the point; required counts up to the last "0", the
    // decimals never dropped. Example: ".0#0#" gives decimals 4 and required 3.
    qsizetype decimals = 0, required = 0;
    for (QChar c : fracMask) {
        if (isPlace(c))
            ++decimals;
        if (c == u'0')
            required = decimals;
    }

    // The decimal digits of |v| (15 significant), rounded half away from zero
    // at the last decimal shown.
    const QString e = QString::number(std::fabs(v), 'e', 14); // d.dddddddddddddde±XX
    const qsizetype ePos = e.indexOf(u'e');
    QString digits = e.left(ePos);
    // Taking the point out of the mantissa leaves 15 digits, the first of them whole, and whole is
    // the exponent plus one. Example: 2,675 gives digits 267500000000000 and whole 1.
    digits.remove(1, 1);
    qsizetype whole = e.mid(ePos + 1).toInt() + 1; // digits before the point
    if (whole < 1) {
        digits.prepend(QString(1 - whole, u'0'));
        whole = 1;
    }
    const qsizetype keep = whole + decimals;
    if (digits.size() <= keep)
        digits += QString(keep + 1 - digits.size(), u'0');
    const bool up = digits.at(keep) >= u'5';
    digits.truncate(keep);
    if (up) {
        qsizetype i = keep - 1;
        while (i >= 0 && digits.at(i) == u'9')
            digits[i--] = u'0';
        // A carry through every kept digit, as 9,995 with "0.##", adds a leading 1 and one more
        // whole digit, giving 10.
        if (i < 0) {
            digits.prepend(u'1');
            ++whole;
        } else {
            digits[i] = QChar(digits.at(i).unicode() + 1);
        }
    }
    QString head = digits.left(whole);
    while (!head.isEmpty() && head.startsWith(u'0'))
        head.remove(0, 1);
    QString tail = digits.mid(whole);
    while (tail.size() > required && tail.endsWith(u'0'))
        tail.chop(1);
    // nonZero is false when everything shown rounds to zero, so no minus sign is written then.
    const bool nonZero = !head.isEmpty() || std::any_of(tail.begin(), tail.end(), [](QChar c) { return c != u'0'; });

    // The whole part: places from the first "0" on always show a digit; the
    // digits fill the places from the right, and any left over stand in front
    // of the first place.
    qsizetype places = 0, shown = 0;
    for (QChar c : intMask) {
        if (isPlace(c))
            ++places;
        if (c == u'0' && shown == 0)
            shown = places;
    }
    // shown turns from the place number of the first "0" into the count of places from it to the
    // right end. Example: "# ##0" has 4 places with its "0" at place 4, so shown is 1.
    if (shown > 0)
        shown = places - shown + 1;
    if (head.size() < shown)
        head.prepend(QString(shown - head.size(), u'0'));
    QString out;
    // next starts negative when there are fewer digits than places, so the leading places print
    // nothing. When it starts positive, the first place also takes the surplus digits: 12345 with
    // "# ##0" starts at 1 and writes "1" before the first place's "2".
    qsizetype next = head.size() - places; // digit for the current place
    bool first = true;
    for (QChar c : intMask) {
        if (!isPlace(c)) {
            out += c;
            continue;
        }
        if (first && next > 0)
            out += head.left(next);
        first = false;
        if (next >= 0)
            out += head.at(next);
        ++next;
    }
    if (first)
        out += head;

    if (point >= 0) {
        out += decimalChar();
        qsizetype d = 0;
        for (QChar c : fracMask) {
            if (!isPlace(c))
                out += c;
            else if (d < tail.size())
                out += tail.at(d++);
        }
    }
    if (v < 0 && nonZero)
        out.prepend(u'-');
    return out;
}

} // namespace num
