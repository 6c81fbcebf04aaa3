#pragma once
// Reference data of the bolt window: hex-bolt size rows, heads, holes and
// diameters by standard and thread; machine-tool bolt rows by catalogue
// designation, with the increased thread lengths of the swing bolts.

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

namespace bolts {

// ---- Hex bolts -------------------------------------------------------------------

// The bolts with a guide sub-head: "7795-70", "7811-70", "15590-70".
bool subHeadGroup(const QString &standard);

// The hex-bolt size row of a thread in its group's table ("   1A  8B 90C 20D
// 18E---"), or nothing when the thread is no key of that table.
std::optional<QString> hexRow(bool subHead, const QString &thread);
// The keys of a group's table: coarse threads, then fine ones.
QStringList hexThreads(bool subHead);

// Standard bolt lengths, mm.
extern const std::initializer_list<int> kLengthSeries;

// The head row ("S 13H5,5M0,006319") of a standard and thread: the exact
// thread keys first, then the diameter in characters 2-3 of the thread text.
// Empty when the standard has no head of that size; throws chk::DataError when
// the thread's characters 2-3 are no number and no exact key matched.
QString headRow(const QString &standard, const QString &thread);
// The hole pair ("С  2Г2,5") of a thread, keyed the same way.
QString holePair(const QString &thread);
// Height of the full-diameter part under the sub-head, mm (0 where there is none).
double subHeadHeight(const QString &standard, const QString &thread);
// Nominal diameter of a thread text; throws chk::DataError for an unknown text.
double nominalDiameter(const QString &thread);

// ---- Machine-tool bolts ------------------------------------------------------------

enum class Kind { QuickRelease, MachinedSlot, Swing };

// The catalogue designations of a kind, in list order.
QStringList designations(Kind kind);
// The row of a catalogue designation ("М8 L 32b 8D 20H   6I 25G20"), or
// nothing when the text is no designation.
std::optional<QString> machineRow(const QString &designation);
// All designations in table order (quick-release, swing, machined-slot).
QStringList allDesignations();

// The increased thread length of a swing bolt and the mass text it takes.
struct Increased {
    int threadLength;
    const char *mass;
};
std::optional<Increased> increased(const QString &designation);

namespace detail {
struct MachineRow {
    const char *key;
    const char *row;
};
extern const MachineRow kMachineRows[];
extern const int kMachineRowCount;
extern const Increased kIncreased[];   // 7002-0551 to 7002-0631
} // namespace detail

} // namespace bolts
