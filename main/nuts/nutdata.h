#pragma once
// Reference data of the nut window: the hex nut rows of thirteen standards,
// the lighter mass of fine threads, and the rows of the five special nuts.

#include <QString>
#include <QStringList>

namespace nuts {

// ---- Hex nuts ------------------------------------------------------------------

// The threads the standard offers with the pitch ("крупный" or any other
// text for the fine pitch), in list order. Thread texts begin with the
// Cyrillic "М" and join a fine pitch with the Cyrillic "х".
QStringList hexThreads(const QString &standard, bool coarse);

// The size row of a standard and thread ("S 17H  8M11,37"), or an empty text
// when the standard has no such nut.
QString hexRow(const QString &standard, const QString &thread);

// How much lighter, in grams of steel per millimetre of height, a nut with
// this fine thread is than one with the coarse thread of its diameter, as
// text; "0" for every other thread.
QString fineCorrection(const QString &thread);

// ---- Special nuts --------------------------------------------------------------

enum class Kind { Wing, Holes, Collar, Cap, Slotted };

// The list of the kind, in table order.
QStringList specialKeys(Kind kind);
// The size row of the kind and key, or an empty text when there is none.
QString specialRow(Kind kind, const QString &key);

} // namespace nuts
