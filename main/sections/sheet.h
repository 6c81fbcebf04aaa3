#pragma once
// Steel sheet window: area and mass of plain and ribbed sheets.

#include "sectionframe.h"

#include <QComboBox>

namespace sections::sheet {

// Masses of steel ribbed sheets per square metre, by thickness in mm.
struct RibbedRow {
    double thickness;
    double rhombic;   // kg/m²
    double lentil;    // kg/m²
};

inline constexpr RibbedRow kRibbed[] = {
    {2.5, 21, 20.1}, {3, 25.1, 24.2}, {4, 33.5, 32.2}, {5, 41.8, 40.5},
    {6, 50, 48.5},   {8, 66, 64.9},   {10, 83, 80.9},  {12, 99.3, 96.8},
};

// Items of the thickness list, one per row of kRibbed, in the same order.
inline constexpr std::string_view kThicknessItems[] = {"2,5", "3", "4", "5", "6", "8", "10", "12"};

struct Material {
    std::string_view key;
    double density;   // g/cm³
};

inline constexpr Material kMaterials[] = {{"Сталь", 7.85}, {"Алюминий", 2.7}, {"Медь", 8.94}};

} // namespace sections::sheet

class Форма13 : public sections::SectionFrame {
public:
    Форма13();
    void AA() { recompute(); }

protected:
    void compute() override;

private:
    QComboBox *Толщина, *Комбо1, *Комбо2;
    QLineEdit *Ширина, *Длина, *Количество, *Площадь, *Текст4, *Текст5, *Текст6;
    QLabel *Метка11;
};
