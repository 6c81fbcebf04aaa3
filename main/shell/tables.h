#pragma once
// Reference tables and fixed-column texts: constexpr tables keyed by the
// visible list text, looked up exactly; characters cut out of fixed-width
// records; reading and writing the numbers of boxes.

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <string_view>

namespace tarvel {

// A UTF-8 key of a constexpr table as a QString.
inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The row of `table` whose key equals `text` exactly (case-sensitive), or null.
template <class Row, std::size_t N> const Row *findRow(const Row (&table)[N], const QString &text)
{
    for (const Row &r : table)
        if (qs(r.key) == text)
            return &r;
    return nullptr;
}

// The keys of a table, in table order (the items of its list).
template <class Row, std::size_t N> QStringList keysOf(const Row (&table)[N])
{
    QStringList out;
    out.reserve(qsizetype(N));
    for (const Row &r : table)
        out << qs(r.key);
    return out;
}

// Characters `from` to `to` (1-based, inclusive) of a fixed-column text; a
// text that is too short gives what it has, never more.
QString columns(const QString &text, int from, int to);
// Characters from `from` (1-based) to the end of the text.
QString columnsFrom(const QString &text, int from);
// The last `n` characters of a text (the whole text when it is shorter).
QString lastChars(const QString &text, int n);

// Number of a box's text; throws chk::DataError when it is no number.
double number(const QLineEdit *box);

// Writes v into the box with the general conversion, reads that text back
// and writes it again rounded half-up to k decimals.
void writeRounded(QLineEdit *box, double v, int k);

} // namespace tarvel
