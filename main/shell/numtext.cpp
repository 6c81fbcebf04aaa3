#include "numtext.h"
#include "checked.h"

#include <QLocale>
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

} // namespace num
