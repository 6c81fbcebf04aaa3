#pragma once
// Reference data of the washer window: inner diameter d, outer diameter D and
// thickness h of every washer, as size rows.

#include <QString>
#include <QStringList>

namespace washers {

enum class Standard { Enlarged, Reduced, Plain, Spring };   // 6958-78, 10450-78, 11371-78, 6402-70

// The shank diameters of a flat standard, or of a spring washer type
// ("легкая", "нормальная", "тяжелая", "особо тяжелая"); none for another type.
QStringList diameters(Standard standard, const QString &type);

// The size row of a washer ("d 2,2D   5h0,3"; 13 characters for 6958-78,
// whose D field is 3 wide), or an empty text when there is none.
QString row(Standard standard, const QString &type, const QString &diameter);

} // namespace washers
