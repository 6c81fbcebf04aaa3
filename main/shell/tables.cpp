/*
 * Cuts 1-based columns out of fixed-width texts and moves numbers between line edits and doubles
 * through num.
 */
#include "tables.h"

#include "checked.h"
#include "numtext.h"

namespace tarvel {

QString columns(const QString &text, int from, int to)
{
    // Example: "ABCDE" with 4 to 9 gives "DE"; from below 1 or past the end gives the empty text.
    if (from < 1 || to < from || from > text.size())
        return QString();
    return text.mid(from - 1, qMin(to, int(text.size())) - from + 1);
}

QString columnsFrom(const QString &text, int from)
{
    if (from < 1 || from > text.size())
        return QString();
    return text.mid(from - 1);
}

QString lastChars(const QString &text, int n)
{
    return text.size() <= n ? text : text.right(n);
}

double number(const QLineEdit *box)
{
    return num::parse(box->text());
}

void writeRounded(QLineEdit *box, double v, int k)
{
    box->setText(num::toText(chk::finite(v)));
    box->setText(num::toText(num::round(number(box), k)));
}

} // namespace tarvel
