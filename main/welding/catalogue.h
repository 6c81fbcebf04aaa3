#pragma once
// Welding reference data that the weld calculation windows share: the
// electrode types with the material each stands for and its brands, the weld
// material table, the position factor, the wire methods with their factor and
// description, and the outer diameters of the pipe windows. Every look-up is
// an exact, case-sensitive comparison of a list's shown text.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <string_view>

namespace welding {

struct TypeRow {
    std::string_view key;         // electrode type
    std::string_view material;    // the material the type stands for
    const std::string_view *brands;
    std::size_t brandCount;
};

struct MaterialRow {
    std::string_view key;
    double density;   // g/cm³
    double factor;    // electrode factor while no brand is chosen
};

struct PositionRow {
    std::string_view key;
    double factor;
};

struct WireRow {
    std::string_view key;
    double factor;
    std::string_view description;
};

// The electrode type of the type list, or null.
const TypeRow *findType(const QString &type);
// The brands of a type in list order (a brand may stand twice).
QStringList brandsOf(const TypeRow &type);
// Every type in table order (the order in which a look-up tests them).
const TypeRow *typesBegin();
const TypeRow *typesEnd();

const MaterialRow *findMaterial(const QString &material);
const PositionRow *findPosition(const QString &position);
const WireRow *findWire(const QString &method);

// Items of the lists, in the order they show.
QStringList typeItems();
QStringList materialItems();
QStringList positionItems();
QStringList wireItems();
QStringList pipeDiameters();

// The wire description of the default method "газовая", which the
// description label shows when a window opens.
QString defaultWireDescription();

} // namespace welding
