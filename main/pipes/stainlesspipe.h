#pragma once
// Stainless pipe window: seamless pipes of corrosion-resistant steel
// (ГОСТ 9941-81), mass from length or length from mass by steel grade.

#include "sections/sectionframe.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <string_view>

namespace pipes::stainless {

// Outer diameters as the list shows them (blanks line the numbers up) with
// their wall range: smallest wall, "S", largest wall.
struct Diameter {
    std::string_view key;
    std::string_view range;
};
inline constexpr Diameter kDiameters[] = {
    {"    5", "0,2S1,0"}, {"    6", "0,2S1,5"}, {"    7", "0,2S1,5"}, {"    8", "0,2S2,0"}, {"    9", "0,2S2,0"},
    {"  10", "0,2S2,5"},  {"  11", "0,2S2,5"},  {"  12", "0,2S2,5"},  {"  13", "0,2S2,5"},  {"  14", "0,2S3,0"},
    {"  15", "0,2S3,0"},  {"  16", "0,2S3,0"},  {"  17", "0,2S3,0"},  {"  18", "0,2S3,5"},  {"  19", "0,2S3,5"},
    {"  20", "0,2S4,0"},  {"  21", "0,3S4,0"},  {"  22", "0,3S4,0"},  {"  23", "0,3S4,0"},  {"  24", "0,3S4,0"},
    {"  25", "0,3S4,5"},  {"  27", "0,3S4,5"},  {"  28", "0,3S4,5"},  {"  30", "0,3S5,5"},  {"  32", "0,3S5,5"},
    {"  34", "0,3S5,5"},  {"  35", "0,3S5,5"},  {"  36", "0,4S5,5"},  {"  38", "0,4S6,0"},  {"  40", "0,4S6,0"},
    {"  42", "0,4S6,0"},  {"  45", "0,4S6,0"},  {"  48", "0,4S7,5"},  {"  50", "0,4S7,5"},  {"  51", "0,5S7,5"},
    {"  53", "0,5S7,5"},  {"  54", "0,5S7,5"},  {"  56", "0,5S7,5"},  {"  57", "0,5S8,0"},  {"  60", "0,5S8,5"},
    {"  63", "1,5S8,5"},  {"  65", "1,5S8,5"},  {"  68", "1,5S8,5"},  {"  70", "1,5S8,5"},  {"  73", "1,5S8,5"},
    {"  75", "1,5S8,5"},  {"  76", "3,0S8,5"},  {"  80", "3,0S8,5"},  {"  83", "3,0S8,5"},  {"  85", "3,0S8,5"},
    {"  89", "3,0S8,5"},  {"  90", "3,0S8,5"},  {"  95", "3,0S10"},   {"100", "1,5S10"},   {"102", "1,5S10"},
    {"108", "1,5S10"},    {"110", "1,5S12"},    {"120", "1,5S12"},    {"130", "2,0S20"},   {"140", "2,0S20"},
    {"150", "2,0S20"},    {"160", "2,5S22"},    {"170", "2,5S22"},    {"180", "2,5S22"},   {"200", "2,5S18"},
    {"220", "3,0S14"},    {"250", "3,0S14"},    {"273", "6,0S12"},
};

// Wall ladder, mm; the whole walls below 10 are listed as "1,0" ... "9,0".
inline constexpr double kWalls[] = {0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1,   1.2, 1.4, 1.5, 1.8, 2,  2.2,
                                    2.5, 2.8, 3,   3.2, 3.5, 4,   4.5, 5,   5.5, 6,   6.5, 7,  7.5,
                                    8,   8.5, 9,   9.5, 10,  11,  12,  14,  16,  18,  20,  22};

// Steel grades in list order with their densities in g/cm³ (written with
// the decimal comma). "З" in two grades is the Cyrillic letter.
struct Grade {
    std::string_view key;
    std::string_view density;
};
inline constexpr Grade kGrades[] = {
    {"04Х18Н10", "7,9"},    {"08Х13", "7,7"},       {"08Х17Н15МЗТ", "8,1"}, {"08Х17Т", "7,7"},
    {"08Х18Н10", "7,9"},    {"08Х18Н10Т", "7,9"},   {"08Х18Н12Б", "7,9"},   {"08Х18Н12Т", "7,95"},
    {"08Х20Н14С2", "7,7"},  {"08Х22Н6Т", "7,6"},    {"08ХН28МДТ", "7,96"},  {"10Х17Н1ЗМ2Т", "8"},
    {"10Х23Н18", "7,95"},   {"12Х13", "7,7"},       {"12Х17", "7,7"},       {"12Х18Н10Т", "7,95"},
    {"12Х18Н12Т", "7,9"},   {"12Х18Н9", "7,9"},     {"15Х25Т", "7,6"},      {"17Х18Н9", "7,9"},
};

// The wall list of a diameter item: every ladder wall within its range.
QStringList wallsFor(const QString &diameter);

// A result rounded by the ladder of magnitudes: below 0.1 four decimals,
// below 1 three, below 100 two, below 1000 one, else whole.
double roundByMagnitude(double v);

} // namespace pipes::stainless

class Форма29 : public sections::SectionFrame {
public:
    Форма29();
    void AA() { recompute(); }
    void Stenka();

protected:
    void compute() override;
    void failed() override;

private:
    QListWidget *Список1, *Список2;
    QComboBox *Комбо1;
    QLineEdit *Текст1, *Текст2, *Текст3, *Текст4;
};
