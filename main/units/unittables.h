#pragma once
// Units of measure: the families with their units, the full names of the
// units, the conversion factors between two units of one family and the
// temperature formulas. Units are keyed by their abbreviations exactly as the
// unit boxes show them.

#include <QString>
#include <QStringList>
#include <optional>

namespace units {

// The families of the family list, in list order.
QStringList families();
// The units of a family in list order; empty for a text that is no family.
QStringList unitsOf(const QString &family);
// The full name of a unit, or the empty text. The target unit's label words
// the name of "кгс/кв. см" a little shorter.
QString unitName(const QString &unit, bool target);
// The factor from one unit to another unit of its family (the quantity in
// `from` times the factor is the quantity in `to`), when the table holds
// that pair; temperatures have no factors.
std::optional<double> factor(const QString &from, const QString &to);
// The formula that converts a temperature from one scale to another, or
// null when the formulas do not hold that pair.
using Formula = double (*)(double);
Formula temperature(const QString &from, const QString &to);

} // namespace units
