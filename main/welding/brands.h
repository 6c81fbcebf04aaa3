#pragma once
// Electrode brands of the sheet weld and electrode consumption windows: the
// application areas with their brands, and each brand's electrode type and
// consumption coefficient.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <string_view>

namespace welding {

struct AreaRow {
    std::string_view key;
    std::string_view description;
    const std::string_view *brands;
    std::size_t brandCount;
    std::string_view shown;   // the brand chosen when the area is picked
};

struct BrandRow {
    std::string_view key;
    std::string_view type;
    double coefficient;       // relative to 1.7, the coefficient of the tables
    bool consumption;         // offered by the electrode consumption window
};

// The areas in list order.
QStringList areaItems();
// The area of the text; any other text gives the last area.
const AreaRow &areaOrLast(const QString &area);
// The area of the text, or null.
const AreaRow *findArea(const QString &area);
QStringList brandsOf(const AreaRow &area);

const BrandRow *findBrand(const QString &brand);
// The brands of the electrode consumption window, in list order.
QStringList consumptionBrands();

} // namespace welding
