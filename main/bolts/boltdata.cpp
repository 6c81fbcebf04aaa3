/*
 * Holds the reference tables of the bolt window as constant arrays and answers lookups by thread
 * text, standard text or catalogue designation. Hex-bolt size rows are built on demand as
 * fixed-width text, and the window reads their columns back by character position. Heads and hole
 * pairs are found first by exact thread text, then by the diameter number taken from the thread
 * text; heads are also filtered by which standards make them. Machine-tool rows and increased
 * swing-bolt lengths come from the detail tables declared in the header. The swing table is
 * indexed by a designation's position in its generated list.
 */
#include "boltdata.h"

#include "fasteners/fastenerframe.h"
#include "shell/checked.h"
#include "shell/tables.h"

#include <string_view>

namespace bolts {

using tarvel::qs;

namespace {

// One coarse thread of the hex bolts with the fine thread of its diameter.
struct Coarse {
    std::string_view thread;
    std::string_view pitch;
    // Shortest length of this size among bolts without a sub-head; the window takes it as the
    // lower end of the length list.
    int l1Main;
    // Shortest length of the sub-head bolts. hexRow and hexThreads skip rows where it is 0, so
    // М1,6 to М5 are absent from the sub-head table.
    int l1SubHead;     // 0: no sub-head bolt of this size
    // l2 is the longest length. lb is the length up to which the window draws the bolt threaded to
    // the head. b1 is the thread length up to 150 mm and b2 the one beyond.
    int l2, lb, b1, b2;  // b2 0: no length over 150 mm ("---")
    std::string_view fine;       // empty: no fine thread
    std::string_view finePitch;
    // Nominal diameter that nominalDiameter returns for both the coarse and the fine text of the
    // row.
    double d;
    int k;             // sub-head height
};

// Rows ascend by diameter; every row whose b2 is 0 has an l2 of at most 100.
constexpr Coarse kCoarse[] = {
    {"М1,6", "0,35", 2, 0, 14, 10, 8, 0, "", "", 1.6, 0},
    {"М2", "0,4", 3, 0, 18, 12, 10, 0, "", "", 2, 0},
    {"М2,5", "0,45", 3, 0, 25, 12, 10, 0, "", "", 2.5, 0},
    {"М3", "0,5", 4, 0, 30, 12, 12, 0, "", "", 3, 0},
    {"М4", "0,7", 6, 0, 60, 14, 14, 0, "", "", 4, 0},
    {"М5", "0,8", 6, 0, 80, 16, 16, 0, "", "", 5, 0},
    {"М6", "1", 8, 28, 90, 20, 18, 0, "", "", 6, 3},
    {"М8", "1,25", 8, 35, 100, 25, 22, 0, "М8x1", "1", 8, 4},
    {"М10", "1,5", 10, 40, 200, 30, 26, 32, "М10x1,25", "1,25", 10, 5},
    {"М12", "1,75", 14, 45, 260, 32, 30, 36, "М12x1,25", "1,25", 12, 6},
    {"М14", "2", 16, 55, 300, 38, 34, 40, "М14x1,5", "1,5", 14, 7},
    {"М16", "2", 18, 60, 300, 40, 38, 44, "М16x1,5", "1,5", 16, 8},
    {"М18", "2,5", 20, 65, 300, 45, 42, 48, "М18x1,5", "1,5", 18, 9},
    {"М20", "2,5", 25, 70, 300, 50, 46, 52, "М20x1,5", "1,5", 20, 10},
    {"М22", "2,5", 30, 75, 300, 55, 50, 56, "М22x1,5", "1,5", 22, 11},
    {"М24", "3", 32, 80, 300, 60, 54, 60, "М24x2", "2", 24, 12},
    {"М27", "3", 35, 90, 300, 65, 60, 66, "М27x2", "2", 27, 14},
    {"М30", "3,5", 40, 100, 300, 70, 66, 72, "М30x2", "2", 30, 15},
    {"М36", "4", 50, 115, 300, 85, 78, 84, "М36x3", "3", 36, 18},
    {"М42", "4,5", 55, 140, 300, 100, 90, 96, "М42x3", "3", 42, 21},
    {"М48", "5", 65, 150, 300, 110, 102, 108, "М48x3", "3", 48, 24},
};

// Pads on the left to the width but never cuts longer text, so each value here must fit its column
// to keep later positions in place.
QString right(const QString &s, int width)
{
    return s.rightJustified(width, QLatin1Char(' '));
}

QString right(int v, int width)
{
    return right(QString::number(v), width);
}

// Lays out one size row: the pitch in characters 1-4, then the letters A to E, each followed by a
// three-character field for l1, l2, lb, b1 and b2. That makes 24 characters, with '---' for a b2
// of 0. Main-table М6 gives '   1A  8B 90C 20D 18E---'.
QString makeRow(std::string_view pitch, int l1, const Coarse &c)
{
    return right(qs(pitch), 4) + QLatin1Char('A') + right(l1, 3) + QLatin1Char('B') + right(c.l2, 3) +
           QLatin1Char('C') + right(c.lb, 3) + QLatin1Char('D') + right(c.b1, 3) + QLatin1Char('E') +
           (c.b2 ? right(c.b2, 3) : QStringLiteral("---"));
}

// Heads: full-size series ("7798-70", "7805-70", "15589-70") and reduced
// series (the six others).
bool fullSeries(const QString &standard)
{
    // Full-series standards take the full column of kHeads; every other standard takes the reduced
    // one.
    return standard == QStringLiteral("7798-70") || standard == QStringLiteral("7805-70") ||
           standard == QStringLiteral("15589-70");
}

// Which standards have a head of a size: the smallest threads are made to
// "7805-70" only, "М6" not in "7796-70" and "7808-70", the diameters 10 to 18
// in the six standards of the "7..." series, 20 and up in all nine.
enum class Range { Only7805, M6, M8To18, All };

bool inRange(Range r, const QString &standard)
{
    // Built once, on the first call; nine is the six plus the three 15... standards.
    static const QStringList six{QStringLiteral("7795-70"), QStringLiteral("7796-70"), QStringLiteral("7798-70"),
                                 QStringLiteral("7805-70"), QStringLiteral("7808-70"), QStringLiteral("7811-70")};
    static const QStringList nine = six + QStringList{QStringLiteral("15589-70"), QStringLiteral("15590-70"),
                                                      QStringLiteral("15591-70")};
    switch (r) {
    case Range::Only7805:
        return standard == QStringLiteral("7805-70");
    case Range::M6:
        // Only 7798-70, 7805-70, 7795-70 and 7811-70 have the М6 head, so 7796-70, 7808-70 and the
        // 15... standards do not.
        return standard == QStringLiteral("7798-70") || standard == QStringLiteral("7805-70") ||
               standard == QStringLiteral("7795-70") || standard == QStringLiteral("7811-70");
    case Range::M8To18:
        return six.contains(standard);
    case Range::All:
        return nine.contains(standard);
    }
    return false;
}

// A head size is matched by one of two exact thread texts or else by diameter, and holds only for
// the standards of its range. In the full and reduced texts, S sits in characters 2-4, H in 6-8
// and the head mass from character 10.
struct Head {
    std::string_view exact1, exact2;   // exact thread keys, or empty
    int diameter;                      // diameter key where there is no exact key
    Range range;
    std::string_view full, reduced;
};

// The six smallest threads have only a full row, since only 7805-70, a full-series standard,
// admits them.
constexpr Head kHeads[] = {
    {"М1,6", "", 0, Range::Only7805, "S3,2H1,1M0,0000766", ""},
    {"М2", "", 0, Range::Only7805, "S4,5H1,4M0,0001927", ""},
    {"М2,5", "", 0, Range::Only7805, "S  5H1,7M0,0002889", ""},
    {"М3", "", 0, Range::Only7805, "S5,5H  2M0,0004113", ""},
    {"М4", "", 0, Range::Only7805, "S  7H2,8M0,0009327", ""},
    {"М5", "", 0, Range::Only7805, "S  8H3,5M0,0015228", ""},
    {"М6", "", 0, Range::M6, "S 10H  4M0,0027193", "S 10H  4M0,0027193"},
    {"М8", "М8x1", 0, Range::M8To18, "S 13H5,5M0,006319", "S 12H  5M0,0048948"},
    {"", "", 10, Range::M8To18, "S 17H  7M0,013753", "S 14H  6M0,0079948"},
    {"", "", 12, Range::M8To18, "S 19H  8M0,0196335", "S 17H  7M0,013753"},
    {"", "", 14, Range::M8To18, "S 22H  9M0,0296134", "S 19H  8M0,0196335"},
    {"", "", 16, Range::M8To18, "S 24H 10M0,0391582", "S 22H  9M0,0296134"},
    {"", "", 18, Range::M8To18, "S 27H 12M0,0594715", "S 24H 10M0,0391582"},
    {"", "", 20, Range::All, "S 30H 13M0,0795401", "S 27H 11M0,0545156"},
    {"", "", 22, Range::All, "S 32H 14M0,0974604", "S 30H 12M0,0734216"},
    {"", "", 24, Range::All, "S 36H 15M0,1321589", "S 32H 13M0,090499"},
    {"", "", 27, Range::All, "S 41H 17M0,194275", "S 36H 15M0,1321589"},
    {"", "", 30, Range::All, "S 46H 19M0,2733188", "S 41H 17M0,194275"},
    {"", "", 36, Range::All, "S 55H 23M0,4729917", "S 50H 20M0,339915"},
    {"", "", 42, Range::All, "S 65H 26M0,7467932", "S 60H 23M0,5628992"},
    {"", "", 48, Range::All, "S 75H 30M1,147213", "S 70H 26M0,8661033"},
};

// Up to four exact texts and three diameters share one hole pair; empty texts and zero diameters
// never match.
struct Holes {
    std::string_view exact1, exact2, exact3, exact4;
    int d1, d2, d3;   // diameter keys
    std::string_view pair;
};

// In each pair, С is in characters 2-4 and Г in 6-8, the positions the window reads.
constexpr Holes kHoles[] = {
    {"М1,6", "М2", "М2,5", "М3", 0, 0, 0, "С  0Г  0"},
    {"М4", "", "", "", 0, 0, 0, "С  1Г  1"},
    {"М5", "", "", "", 0, 0, 0, "С1,2Г1,2"},
    {"М6", "", "", "", 0, 0, 0, "С1,6Г  2"},
    {"М8", "М8x1", "", "", 0, 0, 0, "С  2Г2,5"},
    {"", "", "", "", 10, 0, 0, "С2,5Г2,5"},
    {"", "", "", "", 12, 14, 0, "С3,2Г3,2"},
    {"", "", "", "", 16, 18, 20, "С  4Г  4"},
    {"", "", "", "", 22, 24, 27, "С  5Г  4"},
    {"", "", "", "", 30, 0, 0, "С6,3Г  4"},
    {"", "", "", "", 36, 0, 0, "С6,3Г  5"},
    {"", "", "", "", 42, 48, 0, "С  8Г  5"},
};

// An empty key never matches, so the blank key fields of the tables cannot match an empty thread
// text.
bool is(std::string_view key, const QString &text)
{
    return !key.empty() && qs(key) == text;
}

} // namespace

// Ascending candidate lengths; the window keeps those between a size row's l1 and l2.
const std::initializer_list<int> kLengthSeries = {2,   3,   4,   5,   6,   8,   10,  12,  14,  16,
                                                  18,  20,  22,  25,  28,  30,  32,  35,  38,  40,
                                                  45,  50,  55,  60,  65,  70,  75,  80,  85,  90,
                                                  95,  100, 105, 110, 115, 120, 125, 130, 140, 150,
                                                  160, 170, 180, 190, 200, 220, 240, 260, 280, 300};

// Decides both which size table hexRow searches and whether subHeadHeight returns a height.
bool subHeadGroup(const QString &standard)
{
    return standard == QStringLiteral("7811-70") || standard == QStringLiteral("7795-70") ||
           standard == QStringLiteral("15590-70");
}

std::optional<QString> hexRow(bool subHead, const QString &thread)
{
    // The sub-head table skips rows without a sub-head length, so 'М4' finds nothing there. Both
    // texts share l2, lb, b1 and b2 of their row. In the main table a fine text takes the fine
    // pitch: 'М10x1,25' gives '1,25A 10B200C 30D 26E 32'.
    for (const Coarse &c : kCoarse) {
        if (subHead && !c.l1SubHead)
            continue;
        if (qs(c.thread) == thread)
            return makeRow(c.pitch, subHead ? c.l1SubHead : c.l1Main, c);
        // The fine rows of the sub-head bolts carry the coarse pitch.
        if (is(c.fine, thread))
            return makeRow(subHead ? c.pitch : c.finePitch, subHead ? c.l1SubHead : c.l1Main, c);
    }
    return std::nullopt;
}

QStringList hexThreads(bool subHead)
{
    // Coarse texts come first, then fine, each in table order; the sub-head group drops М1,6 to
    // М5, which have no fine thread anyway.
    QStringList coarse, fine;
    for (const Coarse &c : kCoarse) {
        if (subHead && !c.l1SubHead)
            continue;
        coarse << qs(c.thread);
        if (!c.fine.empty())
            fine << qs(c.fine);
    }
    return coarse + fine;
}

QString headRow(const QString &standard, const QString &thread)
{
    const bool full = fullSeries(standard);
    // Exact pass: a key match whose range admits the standard returns its column unless that
    // column is empty.
    for (const Head &h : kHeads)
        if ((is(h.exact1, thread) || is(h.exact2, thread)) && inRange(h.range, standard)) {
            const std::string_view row = full ? h.full : h.reduced;
            if (!row.empty())
                return qs(row);
        }
    // Threads without an exact key go through diameterKey, which can throw chk::DataError to the
    // caller. The first row with that diameter in range wins: 7796-70 with 'М10x1,25' gives the
    // reduced 'S 14H  6M0,0079948'.
    const double d = fasteners::diameterKey(thread);
    for (const Head &h : kHeads)
        if (h.diameter && h.diameter == d && inRange(h.range, standard))
            return qs(full ? h.full : h.reduced);
    // Empty when the standard makes no head of that size, such as 'М10' in 15589-70, whose range
    // starts at diameter 20.
    return QString();
}

QString holePair(const QString &thread)
{
    // Exact texts first, so the four smallest threads share one pair; then by diameter: 'М20x1,5'
    // reads as 20 and gives 'С  4Г  4'.
    for (const Holes &h : kHoles)
        if (is(h.exact1, thread) || is(h.exact2, thread) || is(h.exact3, thread) || is(h.exact4, thread))
            return qs(h.pair);
    const double d = fasteners::diameterKey(thread);
    for (const Holes &h : kHoles)
        if ((h.d1 && h.d1 == d) || (h.d2 && h.d2 == d) || (h.d3 && h.d3 == d))
            return qs(h.pair);
    return QString();
}

double subHeadHeight(const QString &standard, const QString &thread)
{
    // Only the sub-head standards have a height. Elsewhere, and for threads without a sub-head row
    // or unknown text, it is 0.
    if (!subHeadGroup(standard))
        return 0;
    for (const Coarse &c : kCoarse)
        if (c.l1SubHead && (qs(c.thread) == thread || is(c.fine, thread)))
            return c.k;
    return 0;
}

double nominalDiameter(const QString &thread)
{
    // A fine text maps to the diameter of its coarse row: 'М12x1,25' gives 12.
    for (const Coarse &c : kCoarse)
        if (qs(c.thread) == thread || is(c.fine, thread))
            return c.d;
    throw chk::DataError("no such thread");
}

QStringList designations(Kind kind)
{
    // Number ranges per kind: quick-release 351-392, machined-slot 2461-2720, and swing, which is
    // every other kind, 551-631.
    const int first = kind == Kind::QuickRelease ? 351 : kind == Kind::MachinedSlot ? 2461 : 551;
    const int last = kind == Kind::QuickRelease ? 392 : kind == Kind::MachinedSlot ? 2720 : 631;
    QStringList out;
    for (int n = first; n <= last; ++n)
        out << QStringLiteral("7002-%1").arg(n, 4, 10, QLatin1Char('0'));
    return out;
}

std::optional<QString> machineRow(const QString &designation)
{
    // Linear search for the exact designation text; text not in the table returns nothing.
    for (int i = 0; i < detail::kMachineRowCount; ++i)
        if (QLatin1String(detail::kMachineRows[i].key) == designation)
            return QString::fromUtf8(detail::kMachineRows[i].row);
    return std::nullopt;
}

QStringList allDesignations()
{
    QStringList out;
    for (int i = 0; i < detail::kMachineRowCount; ++i)
        out << QLatin1String(detail::kMachineRows[i].key);
    return out;
}

std::optional<Increased> increased(const QString &designation)
{
    const QStringList swing = designations(Kind::Swing);
    // kIncreased is indexed by position in the swing list, so its entries must follow 7002-0551 to
    // 7002-0631 in order. Quick-release and machined-slot designations, and any other text, return
    // nothing.
    const int i = swing.indexOf(designation);
    if (i < 0)
        return std::nullopt;
    return detail::kIncreased[i];
}

} // namespace bolts
