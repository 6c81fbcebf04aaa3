/*
 * Holds the washer size tables and turns a standard, a spring type and a diameter into one
 * fixed-width size row. The three flat standards share one table keyed by shank diameter, so every
 * flat standard offers the same diameters. Spring washers have their own table, whose cells are
 * null where a type lacks the size. diameters lists the keys for the list box. row finds the key,
 * picks the cell of the standard or type and hands it with the inner diameter to layOut, which
 * fixes each value's place in the text.
 */
#include "washerrows.h"

#include "shell/tables.h"

namespace washers {

namespace {

using tarvel::qs;

// Flat washers: d, then D/h of 11371-78, 6958-78 and 10450-78.
struct FlatRow {
    const char *key;
    const char *d;
    const char *plain;
    const char *enlarged;
    const char *reduced;
};
constexpr FlatRow kFlat[] = {
    {"2", "2,2", "5/0,3", "6/1", "4,5/0,3"},        {"2,5", "2,7", "6,5/0,5", "8/1", "5/0,5"},
    {"3", "3,2", "7/0,5", "10/1", "6/0,5"},         {"4", "4,3", "9/0,8", "12/1,2", "8/0,8"},
    {"5", "5,3", "10/1", "16/1,6", "10/0,8"},       {"6", "6,4", "12,5/1,6", "18/1,6", "12/1"},
    {"8", "8,4", "17/1,6", "24/2", "15,5/1,6"},     {"10", "10,5", "21/2", "30/3", "18/1,6"},
    {"12", "13", "24/2,5", "36/3", "21/2"},         {"14", "15", "28/2,5", "42/3", "24/2"},
    {"16", "17", "30/2,5", "48/4", "28/2"},         {"18", "19", "34/3", "55/4", "30/2,5"},
    {"20", "21", "37/3", "60/5", "34/2,5"},         {"22", "23", "39/3", "65/5", "37/2,5"},
    {"24", "25", "44/4", "70/6", "39/2,5"},         {"27", "28", "50/4", "80/6", "44/2,5"},
    {"30", "31", "56/4", "90/6", "50/3"},           {"36", "37", "66/5", "100/8", "60/3"},
    {"42", "43", "78/7", "120/8", "72/4"},          {"48", "50", "92/8", "140/8", "84/6"},
};

// Spring washers: d, then D/h of the types "легкая", "нормальная",
// "тяжелая" and "особо тяжелая"; null where the type lacks the size.
struct SpringRow {
    const char *key;
    const char *d;
    const char *type[4];
};
constexpr SpringRow kSpring[] = {
    {"2", "2,1", {nullptr, "3,1/0,5", "3,3/0,6", nullptr}},
    {"2,5", "2,6", {nullptr, "3,8/0,6", "4,2/0,8", nullptr}},
    {"3", "3,1", {"5,1/0,6", "4,7/0,8", "5,1/1", nullptr}},
    {"4", "4,1", {"6,9/1", "6,5/1,2", "6,9/1,4", nullptr}},
    {"5", "5,1", {"8,3/1,2", "7,9/1,4", "8,3/1,6", nullptr}},
    {"6", "6,1", {"10,1/1,4", "9,3/1,6", "10,1/2", nullptr}},
    {"8", "8,1", {"13,1/1,6", "12,1/2", "13,1/2,5", nullptr}},
    {"10", "10,1", {"16,1/2", "15,1/2,5", "16,1/3", "17,1/3,5"}},
    {"12", "12,1", {"19,1/2,5", "18,1/3", "19,1/3,5", "20,1/4"}},
    {"14", "14,2", {"22,2/3", "21,2/3,5", "22,2/4", "23,2/4,5"}},
    {"16", "16,3", {"25,3/3,2", "24,3/4", "25,3/4,5", "26,3/5"}},
    {"18", "18,3", {"28,3/3,5", "27,3/4,5", "28,3/5", "29,3/5,5"}},
    {"20", "20,5", {"31,5/4", "30,5/5", "31,5/5,5", "32,5/6"}},
    {"22", "22,5", {"34,5/4,5", "33,5/5,5", "34,5/6", "36,5/7"}},
    {"24", "24,5", {"38,5/5", "36,5/6", "38,5/7", "40,5/8"}},
    {"27", "27,5", {"43,5/5,5", "41,5/7", "43,5/8", "45,5/9"}},
    {"30", "30,5", {"48,5/6", "46,5/8", "48,5/9", "50,5/10"}},
    {"36", "36,5", {nullptr, "54,5/9", "56,5/10", "60,5/12"}},
    // The extra-heavy 42 holds the same row as the heavy 42.
    {"42", "42,5", {nullptr, "62,5/10", "66,5/12", "66,5/12"}},
    {"48", "48,5", {nullptr, "72,5/12", nullptr, nullptr}},
};

const char *const kTypes[] = {"легкая", "нормальная", "тяжелая", "особо тяжелая"};

// Gives the column of a spring type in SpringRow::type, or -1 for any text not spelled exactly as
// in kTypes; callers treat -1 as a type with no sizes.
int typeIndex(const QString &type)
{
    for (int i = 0; i < 4; ++i)
        if (qs(kTypes[i]) == type)
            return i;
    return -1;
}

// Splits a "D/h" cell and pads d to 4, D to widthD and h to 3 characters behind the letters d, D
// and h, so each value sits at a fixed offset. Padding never shortens a longer value, so the
// offsets hold only while the table values keep within these widths.
QString layOut(const char *d, const char *cells, int widthD)
{
    const QStringList v = QString::fromUtf8(cells).split(QLatin1Char('/'));
    return QStringLiteral("d") + qs(d).rightJustified(4, QLatin1Char(' ')) + QStringLiteral("D") +
           v.value(0).rightJustified(widthD, QLatin1Char(' ')) + QStringLiteral("h") +
           v.value(1).rightJustified(3, QLatin1Char(' '));
}

} // namespace

QStringList diameters(Standard standard, const QString &type)
{
    QStringList out;
    // All three flat standards read kFlat, so they list the same diameters and the type is
    // ignored.
    if (standard != Standard::Spring)
        return tarvel::keysOf(kFlat);
    const int t = typeIndex(type);
    // An unknown type leaves the list empty. Otherwise only sizes whose cell for the type is set
    // are listed, so "48" appears for "нормальная" alone.
    if (t >= 0)
        for (const SpringRow &r : kSpring)
            if (r.type[t])
                out << qs(r.key);
    return out;
}

QString row(Standard standard, const QString &type, const QString &diameter)
{
    if (standard == Standard::Spring) {
        const int t = typeIndex(type);
        const SpringRow *r = tarvel::findRow(kSpring, diameter);
        // An unknown type, a diameter not in the table or a size the type lacks each give an empty
        // text, which the window reads as no washer.
        if (t < 0 || !r || !r->type[t])
            return QString();
        return layOut(r->d, r->type[t], 4);
    }
    const FlatRow *r = tarvel::findRow(kFlat, diameter);
    if (!r)
        return QString();
    switch (standard) {
    case Standard::Plain:
        return layOut(r->d, r->plain, 4);
    case Standard::Enlarged:
        // 6958-78 has D values of at most three characters ("140"), so its D field is one
        // narrower: size 10 gives "d10,5D 30h  3", 13 characters.
        return layOut(r->d, r->enlarged, 3);
    // Only Reduced reaches this branch, since Spring returned above.
    default:
        return layOut(r->d, r->reduced, 4);
    }
}

} // namespace washers
