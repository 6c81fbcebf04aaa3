#pragma once
// Steel pipe window: seamless hot-deformed pipes (ГОСТ 8732-78) and
// water-gas pipes (ГОСТ 3262-75), mass from length or length from mass of
// both at once.

#include "sections/sectionframe.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <optional>
#include <string_view>

namespace pipes::steel {

// Outer diameters of the seamless pipes in list order, each with its wall
// group: the run of the wall ladder the diameter allows.
struct Diameter {
    std::string_view key;
    int group;
};
inline constexpr Diameter kDiameters[] = {
    {"20", 1},    {"21,3", 1},  {"22", 1},    {"25", 2},    {"26,9", 2},  {"28", 2},    {"30", 2},
    {"31,8", 2},  {"32", 2},    {"33,7", 2},  {"35", 2},    {"38", 2},    {"40", 2},    {"42", 3},
    {"42,4", 3},  {"44,5", 3},  {"45", 3},    {"48,3", 3},  {"50", 3},    {"51", 4},    {"54", 5},
    {"57", 6},    {"60", 7},    {"60,3", 7},  {"63,5", 7},  {"68", 8},    {"70", 8},    {"73", 9},
    {"76", 9},    {"82,5", 10}, {"83", 10},   {"89", 11},   {"95", 11},   {"102", 11},  {"104", 12},
    {"108", 13},  {"114", 13},  {"121", 13},  {"127", 14},  {"133", 15},  {"140", 16},  {"146", 16},
    {"152", 16},  {"159", 16},  {"165", 17},  {"168", 18},  {"178", 18},  {"180", 18},  {"194", 18},
    {"203", 19},  {"219", 19},  {"245", 20},  {"273", 20},  {"299", 21},  {"324", 21},  {"325", 21},
    {"351", 22},  {"356", 22},  {"377", 23},  {"402", 23},  {"406", 23},  {"426", 23},  {"450", 23},
    {"457", 23},  {"465", 23},  {"480", 23},  {"500", 23},  {"508", 23},  {"530", 23},  {"550", 23},
};

// Wall ladder of the seamless pipes, mm, ascending.
inline constexpr double kWalls[] = {2.5, 2.6, 2.8, 3,  3.2, 3.5, 4,  4.5, 5,  5.5, 6,  6.5, 7,
                                    7.5, 8,   8.5, 9,  9.5, 10,  11, 12,  13, 14,  15, 16,  17,
                                    18,  19,  20,  22, 24,  25,  26, 28,  30, 32,  34, 35,  36,
                                    38,  40,  42,  45, 48,  50,  56, 60,  63, 65,  70, 75};

// Thinnest and thickest wall of each group 1..23.
struct WallRun {
    double from, to;
};
inline constexpr WallRun kGroups[] = {
    {2.5, 4}, {2.5, 8}, {2.5, 10}, {3, 10},  {3, 11},  {3, 13},  {3, 14},  {3, 15},
    {3, 19},  {3.5, 19}, {3.5, 24}, {4, 24},  {4, 26},  {4, 30},  {4, 32},  {4.5, 36},
    {5, 36},  {5, 45},  {6, 50},   {6.5, 50}, {7.5, 75}, {8, 75},  {9, 75},
};

// Water-gas pipes by nominal bore: outer diameter, the walls of the light,
// ordinary and reinforced series, and the outer diameter of the pipe for
// rolled threads (empty where there is none).
struct Bore {
    std::string_view key;
    std::string_view outer;
    std::string_view light, ordinary, reinforced;
    std::string_view threadOuter;
};
inline constexpr Bore kBores[] = {
    {"6", "10,2", "1,8", "2", "2,5", ""},        {"8", "13,5", "2", "2,2", "2,8", ""},
    {"10", "17", "2", "2,2", "2,8", "16"},       {"15", "21,3", "2,5", "2,8", "3,2", "20"},
    {"20", "26,8", "2,5", "2,8", "3,2", "26"},   {"25", "33,5", "2,8", "3,2", "4", "32"},
    {"32", "42,3", "2,8", "3,2", "4", "41"},     {"40", "48", "3", "3,5", "4", "47"},
    {"50", "60", "3", "3,5", "4,5", "59"},       {"65", "75,5", "3,2", "4", "4,5", "74"},
    {"80", "88,5", "3,5", "4", "4,5", ""},       {"90", "101,3", "3,5", "4", "4,5", ""},
    {"100", "114", "4", "4,5", "5", ""},         {"125", "140", "4", "4,5", "5,5", ""},
    {"150", "165", "4", "4,5", "5,5", ""},
};

// The bores of the light series that come with two walls each.
struct LightBore {
    std::string_view key;
    std::string_view outer, wall, bore;
};
inline constexpr LightBore kLightBores[] = {
    {"15 (2,35)", "21,3", "2,35", "15"},
    {"15 (2,5)", "21,3", "2,5", "15"},
    {"20 (2,35)", "26,8", "2,35", "20"},
    {"20 (2,5)", "26,8", "2,5", "20"},
};

inline constexpr std::string_view kLight = "легкая";
inline constexpr std::string_view kOrdinary = "обыкновенная";
inline constexpr std::string_view kReinforced = "усиленная";
inline constexpr std::string_view kThread = "под накатку резьбы";

// The walls a seamless outer diameter allows, as list texts; empty for a
// text that is no diameter of the list.
QStringList wallsFor(const QString &diameter);
// The bores of a series, as list texts; empty for any other text.
QStringList boresOf(const QString &series);

} // namespace pipes::steel

class Форма15 : public sections::SectionFrame {
public:
    Форма15();
    void AA() { recompute(); }
    void Серия();
    void Труба();

protected:
    void compute() override;
    void failed() override;

private:
    QLineEdit *L, *K, *Текст1, *Текст2, *Текст5, *Текст6;
    QComboBox *D1, *S1, *Комбо2, *Комбо3;
    QRadioButton *Опция3, *Опция4;
    QLabel *Текст3, *Текст4;
    bool m_seamlessDone = false;   // this run has written the seamless result
};
