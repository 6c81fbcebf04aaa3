/*
 * Holds the nut reference tables and turns a standard and thread, or a special kind and key, into
 * a fixed-width size row that the window reads by position. hexThreads builds a standard's thread
 * list from groups that name the standards offering them. hexRow checks the thread against those
 * lists, maps a fine thread to the row of its coarse diameter and picks the cell of the standard's
 * column. specialKeys and specialRow do the same for the five special kinds from three tables, and
 * fineCorrection gives the per-millimetre mass difference of fine threads. A lookup that finds
 * nothing returns an empty text.
 */
#include "nutdata.h"

#include "shell/tables.h"

#include <span>
#include <string_view>

namespace nuts {

namespace {

using tarvel::qs;

// ---- Hex nuts ------------------------------------------------------------------

// The row columns: nuts of normal height (5915-70, 5927-70 and 15526-70 each
// with its own mass texts), thin nuts, extra-high nuts, high nuts, nuts with
// a reduced wrench size and thin nuts with a reduced wrench size. A cell is
// "S/H/M" (M the mass of 1000 steel nuts in kg), null where there is no nut.
enum Column { N5915, N5927, N15526, Thin, ExtraHigh, High, Reduced, ThinReduced, kColumns };

// One diameter with a cell for each Column, indexed by the Column value that a Standard names.
struct HexRow {
    const char *key;   // coarse thread
    const char *cell[kColumns];
};

// For example, М10 in the Thin column reads "17/6/8,478": wrench size 17, height 6 and 8,478 kg
// per 1000 nuts.
constexpr HexRow kHexRows[] = {
    {"М1", {nullptr, "3,2/1/0,062", nullptr, "3,2/0,8/0,05", nullptr, nullptr, nullptr, nullptr}},
    {"М1,4", {nullptr, "3,2/1/0,057", nullptr, "3,2/1/0,059", nullptr, nullptr, nullptr, nullptr}},
    {"М1,6", {nullptr, "3,2/1,3/0,074", nullptr, "3,2/1,2/0,068", nullptr, nullptr, nullptr, nullptr}},
    {"М2", {nullptr, "4/1,6/0,141", nullptr, "4/1,2/0,105", nullptr, nullptr, nullptr, nullptr}},
    {"М2,5", {nullptr, "5/2/0,272", nullptr, "5/1,6/0,217", nullptr, nullptr, nullptr, nullptr}},
    {"М3", {nullptr, "5,5/2,4/0,377", nullptr, "5,5/2/0,308", nullptr, "5,5/3,6/0,562", nullptr, nullptr}},
    {"М4", {nullptr, "7/3,2/0,8", nullptr, "7/2,5/0,616", nullptr, "7/4,8/1,183", nullptr, nullptr}},
    {"М5", {nullptr, "8/4/1,208", nullptr, "8/3/0,892", nullptr, "8/6/1,798", nullptr, nullptr}},
    {"М6", {"10/5/2,441", "10/5/2,441", nullptr, "10/4/1,948", nullptr, "10/7,5/3,392", nullptr, nullptr}},
    {"М8", {"13/6,5/5,13", "13/6,5/5,13", nullptr, "13/5/4,011", "13/12/9,65", "13/9/7,596", "12/6,5/4,07",
            "12/5/3,096"}},
    {"М10", {"17/8/11,37", "17/8/11,37", nullptr, "17/6/8,478", "17/15/16,31", "17/12/16,92", "14/8/6,256",
             "14/6/4,647"}},
    {"М12", {"19/10/15,4", "19/10/15,4", nullptr, "19/7/10,61", "19/18/30,08", "19/15/24,96", "17/10/10,35",
             "17/7/7,104"}},
    {"М14", {"22/11/24,48", "22/11/24,48", nullptr, "22/8/17,68", "22/21/49,67", "22/17/37,56", "19/11/15,1",
             "19/8/10,81"}},
    {"М16", {"24/13/33,17", "24/13/33,17", nullptr, "24/8/19,58", "24/24/59,9", "24/19/47,17", "22/13/24,02",
             "22/8/16,33"}},
    {"М18", {"27/15/47,03", "27/15/47,03", nullptr, "27/9/27,46", "27/27/86,23", "27/22/69,81", "24/15/31,98",
             "24/9/18,66"}},
    {"М20", {"30/16/62,6", "30/16/62,6", "30/16/62,6", "30/9/34,68", "30/30/117,1", "30/24/93,15", "27/16/43,33",
             "27/9/26,05"}},
    {"М22", {"32/18/76,77", "32/18/76,77", "32/18/76,77", "32/10/42", "32/32/140,6", "32/26/109,9", "30/18/60,48",
             "30/10/32,14"}},
    {"М24", {"36/19/107", "36/19/107", "36/19/107", "36/10/55,36", "36/36/202,3", "36/28/162,1", "32/19/71,17",
             "32/10/43,12"}},
    {"М27", {"41/22/161,4", "41/22/161,4", "41/22/161,4", "41/12/86,67", "41/40/292,5", "41/32/232,7",
             "36/22/102,5", "36/12/53,18"}},
    {"М30", {"46/24/224,5", "46/24/224,5", "46/24/224,5", "46/12/110,1", "46/45/420,6", "46/36/334,7",
             "41/24/151,4", "41/12/84,66"}},
    {"М36", {"55/29/376,9", "55/29/376,9", "55/29/376,85", "55/14/182,1", "55/54/715,3", "55/42/554,1",
             "50/29/277,3", "50/14/127,7"}},
    {"М42", {"65/34/623,8", "65/34/623,88", "65/34/623,9", "65/16/294", "65/63/1179", "65/50/930,6",
             "60/34/754,7", "60/16/217,4"}},
    {"М48", {"75/38/956,2", "75/38/956,2", "75/38/956,2", "75/18/443,2", "75/71/1780,7", "75/58/1451",
             "70/38/764,5", "70/18/340,5"}},
};

struct Standard {
    const char *key;
    Column column;
};
// Several standards share one column; 5916-70 and 5929-70 both read Thin, so they show the same
// sizes.
constexpr Standard kStandards[] = {
    {"5915-70", N5915},       {"5916-70", Thin},      {"5927-70", N5927},     {"5929-70", Thin},
    {"5931-70", ExtraHigh},   {"2524-70", Reduced},   {"2526-70", ThinReduced}, {"15521-70", Reduced},
    {"15522-70", ThinReduced}, {"15523-70", High},    {"15524-70", High},     {"15525-70", ExtraHigh},
    {"15526-70", N15526},
};

// The groups the thread lists are built of, each with the standards that
// offer it.
struct Group {
    // Thread texts in list order; hexThreads appends the groups in array order, so the arrays
    // below set the order of the lists.
    std::initializer_list<std::string_view> threads;
    std::initializer_list<std::string_view> standards;   // empty: every standard but 15526-70
    bool all;                                             // every standard, 15526-70 included
};

// Only the last group has all set, and the М8–М18 group leaves out 15526-70, so 15526-70 gets only
// М20–М48. 5915-70 gets М6 followed by М8–М48.
const Group kCoarse[] = {
    {{"М1", "М1,4", "М1,6", "М2", "М2,5", "М3", "М4", "М5"}, {"5916-70", "5927-70", "5929-70"}, false},
    {{"М3", "М4", "М5"}, {"15523-70", "15524-70"}, false},
    {{"М6"}, {"5915-70", "5916-70", "5927-70", "5929-70", "15523-70", "15524-70"}, false},
    {{"М8", "М10", "М12", "М14", "М16", "М18"}, {}, false},
    {{"М20", "М22", "М24", "М27", "М30", "М36", "М42", "М48"}, {}, true},
};

// 15526-70 is in no fine group, so its fine list is empty.
const Group kFine[] = {
    {{"М4х0,5", "М5х0,5", "М6х0,75"}, {"5916-70", "5929-70"}, false},
    {{"М8х1", "М10х1,25", "М12х1,25", "М14х1,5", "М16х1,5", "М18х1,5", "М20х1,5", "М22х1,5", "М24х2", "М27х2",
      "М30х2", "М36х3", "М42х3", "М48х3"},
     {},
     false},
};

// all wins over the standards list. An empty list means every standard except 15526-70; otherwise
// the standard must be named exactly.
bool offers(const Group &g, const QString &standard)
{
    if (g.all)
        return true;
    if (g.standards.size() == 0)
        return standard != QStringLiteral("15526-70");
    for (std::string_view s : g.standards)
        if (qs(s) == standard)
            return true;
    return false;
}

struct Correction {
    const char *key;
    const char *c;
};
// Keys use the Cyrillic "х" of the fine thread texts, so a coarse thread, or a Latin-"x" key of
// the special rows, finds no entry.
constexpr Correction kCorrections[] = {
    {"М4х0,5", "0,0057830019776961"},  {"М5х0,5", "0,0109991897776942"},  {"М6х0,75", "0,0108756414309956"},
    {"М8х1", "0,0145550431126865"},    {"М10х1,25", "0,0182344447943774"}, {"М12х1,25", "0,0441528201802909"},
    {"М14х1,5", "0,0515116235436727"}, {"М16х1,5", "0,0595206813633629"},  {"М18х1,5", "0,13375896945349"},
    {"М20х1,5", "0,14977708509287"},   {"М22х1,5", "0,16579520073225"},    {"М24х2", "0,179212298546397"},
    {"М27х2", "0,203239472005468"},    {"М30х2", "0,338949204827883"},     {"М36х3", "0,270118956732213"},
    {"М42х3", "0,475309192106606"},    {"М48х3", "0,727253265486524"},
};

// ---- Special nuts --------------------------------------------------------------

// Wing nuts and cap nuts: D/L/H/mass and S/H/mass; null where the kind lacks the size.
struct CoarseRow {
    const char *key;
    const char *wing;
    const char *cap;
};
// A null cell drops the key from that kind's list in specialKeys, so М14 and М18 are offered for
// wing nuts only.
constexpr CoarseRow kCoarseRows[] = {
    {"М3", "7/20/8/1,52", "5,5/7,5/0,875"},    {"М4", "8/24/10/2,74", "7/9/1,527"},
    {"М5", "10/28/12/4,56", "8/10/2,122"},     {"М6", "12/32/14/7,82", "10/12/4,111"},
    {"М8", "15/40/18/14,9", "13/15/9,424"},    {"М10", "18/48/22/24,8", "17/18/17,69"},
    {"М12", "22/55/26/43,4", "19/22/26,08"},   {"М14", "26/60/30/66,2", nullptr},
    {"М16", "30/70/32/94,4", "24/28/46,63"},   {"М18", "32/75/34/114", nullptr},
    {"М20", "34/85/38/142", "30/34/89,62"},    {"М24", "45/100/48/311", "36/38/144,7"},
};

// Round nuts with holes in the face and round slotted nuts: D/H/mass.
struct FineRow {
    const char *key;   // Cyrillic "М", Latin "x"
    const char *holes;
    const char *slotted;
};
// М6x1 and М105x2–М125x2 have no holes cell, so the Holes list runs from М8x1 to М100x2 while
// Slotted runs from М6x1 to М125x2.
constexpr FineRow kFineRows[] = {
    {"М6x1", nullptr, "16/4/1,56"},
    {"М8x1", "18/8/9,55", "22/6/7,31"},
    {"М10x1,25", "22/8/18,67", "24/8/13,97"},
    {"М12x1,25", "26/8/26,33", "26/8/16,4"},
    {"М14x1,5", "28/8/29,52", "28/8/18,88"},
    {"М16x1,5", "30/8/32,14", "30/8/20,5"},
    {"М18x1,5", "32/8/35,68", "32/8/22,52"},
    {"М20x1,5", "34/8/38,76", "34/8/27,42"},
    {"М22x1,5", "38/8/49,11", "38/10/45,74"},
    {"М24x1,5", "42/10/76,62", "42/10/56,31"},
    {"М27x1,5", "45/10/83,99", "45/10/62,35"},
    {"М30x1,5", "48/10/90,89", "48/10/69,52"},
    {"М33x1,5", "52/10/104,7", "52/10/75,87"},
    {"М36x1,5", "55/10/113,9", "55/10/83,49"},
    {"М39x1,5", "60/10/136,5", "60/10/90,03"},
    {"М42x1,5", "65/10/159,5", "65/10/104,5"},
    {"М45x1,5", "70/10/186,1", "70/10/117,2"},
    {"М48x1,5", "75/12/261,1", "75/12/174,1"},
    {"М52x1,5", "80/12/290,7", "80/12/197"},
    {"М56x2", "85/12/318,8", "85/12/218,6"},
    {"М60x2", "90/12/349,7", "90/12/245,4"},
    {"М64x2", "95/12/386,4", "95/12/276,8"},
    {"М68x2", "100/15/530,7", "100/15/409,9"},
    {"М72x2", "105/15/533,5", "105/15/414,5"},
    {"М76x2", "110/15/579,4", "110/15/454"},
    {"М80x2", "115/15/626,7", "115/15/495,2"},
    {"М85x2", "120/15/660,3", "120/15/522,6"},
    {"М90x2", "125/18/836,7", "125/18/688,6"},
    {"М95x2", "130/18/877", "130/18/720,9"},
    {"М100x2", "135/18/891,6", "135/18/755,1"},
    {"М105x2", nullptr, "140/18/786,9"},
    {"М110x2", nullptr, "150/18/1099"},
    {"М115x2", nullptr, "155/18/1145"},
    {"М120x2", nullptr, "160/18/1190"},
    {"М125x2", nullptr, "165/18/1235"},
};

// Hex nuts with collar: D/S/H/mass of one piece in kg. The mass of
// 7003-0305 is held as it stands in the catalogue.
struct CollarRow {
    const char *key;
    const char *row;
};
constexpr CollarRow kCollarRows[] = {
    {"7003-0301", "6/10/9/0,005"},    {"7003-0302", "8/14/12/0,013"},   {"7003-0303", "10/17/15/0,026"},
    {"7003-0304", "12/19/18/0,036"},  {"7003-0305", "16/24/24/0,68"},   {"7003-0306", "20/30/30/0,134"},
    {"7003-0307", "24/36/36/0,228"},  {"7003-0308", "30/46/45/0,46"},   {"7003-0309", "36/55/54/0,817"},
    {"7003-0310", "42/65/63/1,304"},  {"7003-0311", "48/75/72/1,948"},
};

// A fixed-width size row: each value right-aligned in its field after its marker.
struct Field {
    const char *marker;
    int width;   // 0: the rest of the row
};
// Splits cells at '/' and writes each field's marker followed by the value at the same index;
// "17/8/11,37" with S 3, H 3 and M 0 gives "S 17H  8M11,37". rightJustified pads but does not cut,
// so a value wider than its field moves every later marker. A missing value gives an empty text.
// The fixed positions are what the window's fieldNumber reads.
QString layOut(const char *cells, std::initializer_list<Field> fields)
{
    const QStringList v = QString::fromUtf8(cells).split(QLatin1Char('/'));
    QString row;
    int i = 0;
    for (const Field &f : fields) {
        row += QString::fromUtf8(f.marker);
        row += f.width ? v.value(i).rightJustified(f.width, QLatin1Char(' ')) : v.value(i);
        ++i;
    }
    return row;
}

} // namespace

QStringList hexThreads(const QString &standard, bool coarse)
{
    QStringList out;
    // Coarse walks kCoarse and fine walks kFine; only the groups that offer the standard add their
    // threads.
    for (const Group &g : coarse ? std::span<const Group>(kCoarse) : std::span<const Group>(kFine))
        if (offers(g, standard))
            for (std::string_view t : g.threads)
                out << qs(t);
    return out;
}

QString hexRow(const QString &standard, const QString &thread)
{
    // An unknown standard gives an empty row before any thread is checked.
    const Standard *s = tarvel::findRow(kStandards, standard);
    if (!s)
        return QString();
    // The thread must be in the standard's coarse or fine list. A thread the standard does not
    // offer gives an empty row even when kHexRows has its diameter.
    const bool coarse = hexThreads(standard, true).contains(thread);
    if (!coarse && !hexThreads(standard, false).contains(thread))
        return QString();
    // A fine thread has the row of the coarse thread of its diameter.
    const QString key = coarse ? thread : thread.section(QChar(0x0445), 0, 0);
    const HexRow *r = tarvel::findRow(kHexRows, key);
    // A null cell means the standard has no nut of that diameter, and the result is an empty row.
    if (!r || !r->cell[s->column])
        return QString();
    // For 5915-70 and М10, the cell "17/8/11,37" becomes "S 17H  8M11,37".
    return layOut(r->cell[s->column], {{"S", 3}, {"H", 3}, {"M", 0}});
}

QString fineCorrection(const QString &thread)
{
    const Correction *c = tarvel::findRow(kCorrections, thread);
    // Any thread without an entry, coarse threads included, gives "0", so the caller can always
    // parse the text.
    return c ? QString::fromUtf8(c->c) : QStringLiteral("0");
}

// Wing and Cap share kCoarseRows, and Holes and Slotted share kFineRows. A key is listed only
// where its cell for the kind is not null, in table order. Collar lists the keys of kCollarRows
// through keysOf.
QStringList specialKeys(Kind kind)
{
    QStringList out;
    switch (kind) {
    case Kind::Wing:
    case Kind::Cap:
        for (const CoarseRow &r : kCoarseRows)
            if (kind == Kind::Wing ? r.wing != nullptr : r.cap != nullptr)
                out << qs(r.key);
        break;
    case Kind::Holes:
    case Kind::Slotted:
        for (const FineRow &r : kFineRows)
            if (kind == Kind::Holes ? r.holes != nullptr : r.slotted != nullptr)
                out << qs(r.key);
        break;
    case Kind::Collar:
        out = tarvel::keysOf(kCollarRows);
        break;
    }
    return out;
}

// Field widths differ by kind, so the window reads each kind's values at positions of their own; a
// М3 wing nut's "7/20/8/1,52" becomes "D 7L 20H 8M1,52". An unknown key or a null cell falls
// through to the empty text.
QString specialRow(Kind kind, const QString &key)
{
    // Latin "M" before the mass of wing nuts, round nuts with holes and
    // collar nuts; Cyrillic "М" for cap nuts and round slotted nuts.
    switch (kind) {
    case Kind::Wing:
        if (const CoarseRow *r = tarvel::findRow(kCoarseRows, key); r && r->wing)
            return layOut(r->wing, {{"D", 2}, {"L", 3}, {"H", 2}, {"M", 0}});
        break;
    case Kind::Cap:
        if (const CoarseRow *r = tarvel::findRow(kCoarseRows, key); r && r->cap)
            return layOut(r->cap, {{"S", 3}, {"H", 3}, {"М", 0}});
        break;
    case Kind::Holes:
        if (const FineRow *r = tarvel::findRow(kFineRows, key); r && r->holes)
            return layOut(r->holes, {{"D", 3}, {"H", 2}, {"M", 0}});
        break;
    case Kind::Slotted:
        if (const FineRow *r = tarvel::findRow(kFineRows, key); r && r->slotted)
            return layOut(r->slotted, {{"D", 3}, {"H", 2}, {"М", 0}});
        break;
    case Kind::Collar:
        if (const CollarRow *r = tarvel::findRow(kCollarRows, key))
            return layOut(r->row, {{"D", 2}, {"S", 2}, {"H", 2}, {"M", 0}});
        break;
    }
    return QString();
}

} // namespace nuts
