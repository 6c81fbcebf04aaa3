#pragma once
// Rail window: mass of a length, or length of a mass, of a railway rail and a
// crane rail at once.

#include "sectionframe.h"

#include <QComboBox>

namespace sections::rail {

struct Row {
    std::string_view key;   // designation, as the list shows it
    double kgPerM;
};

inline constexpr Row kRailway[] = {
    {"Р-8", 8.42},   {"Р-11", 11.8},    {"Р-18", 17.91}, {"Р-24", 24.9},  {"Р-33", 33.48},
    {"Р-38", 38.416}, {"Р-43", 44.653}, {"Р-50", 51.67}, {"Р-65", 64.72}, {"Р-75", 74.41},
};

inline constexpr Row kCrane[] = {
    {"КР70", 46.1}, {"КР80", 59.81}, {"КР100", 83.09}, {"КР120", 113.47}, {"КР140", 141.7},
};

} // namespace sections::rail

class Форма18 : public sections::SectionFrame {
public:
    Форма18();
    void AA() { recompute(); }

protected:
    void compute() override;

private:
    QComboBox *N, *N1;
    QLineEdit *L, *K, *M, *M1;
};
