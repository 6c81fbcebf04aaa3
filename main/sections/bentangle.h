#pragma once
// Bent angle window: equal-leg and unequal-leg bent steel angles of two steel
// groups. Each angle is one list item whose text holds its dimensions in fixed
// character columns; the lists start on "не выбрано".

#include "bentframe.h"

namespace sections::bentangle {

// Equal-leg items: the leg at characters 1-3, S at 7-9, R in the last two.
// Unequal-leg items: the leg for b1 at 1-3, the leg for b at 7-9, S at 13-15,
// R in the last two.
struct Columns {
    int first[2], second[2], s[2];
};
inline constexpr Columns kEqualColumns{{1, 3}, {0, 0}, {7, 9}};
inline constexpr Columns kUnequalColumns{{1, 3}, {7, 9}, {13, 15}};

inline const QString kNothing = QStringLiteral("не выбрано");

// Captions of the steel-group options.
inline const QString kGroup1Caption = QStringLiteral(
    "Углеродистая кипящая и полуспокойная обыкновенного качества. Качественная с временным сопротивлением "
    "разрыву не более 460 Н/кв. мм");
inline const QString kGroup2Caption = QStringLiteral(
    "Углеродистая полуспокойная и спокойная обыкновенного качества. Качественная с временным сопротивлением "
    "разрыву более 460 Н/кв. мм");

// Equal-leg, first steel group.
inline constexpr std::string_view kГ1[] = {
    " 36 - 3   - 4 ", " 40 - 2,5 - 3 ", " 40 - 3   - 4 ", " 50 - 3   - 4 ", " 50 - 4   - 6 ",
    " 60 - 3   - 4 ", " 60 - 4   - 6 ", " 70 - 4   - 6 ", " 80 - 3   - 4 ", " 80 - 4   - 6 ",
    " 80 - 5   - 7 ", " 80 - 6   - 9 ", " 80 - 7   - 9 ", "100 - 4   - 6 ", "100 - 5   - 7 ",
    "100 - 6   - 9 ", "100 - 7   - 9 ", "120 - 5   - 7 ", "120 - 6   - 9 ",
};

// Equal-leg, second steel group.
inline constexpr std::string_view kГ2[] = {
    " 55 - 3   - 7 ", " 60 - 3   - 7 ", " 70 - 4   - 10", " 80 - 4   - 10", " 80 - 5   - 10",
    "100 - 4   - 10", "100 - 5   - 10", "100 - 6   - 14", "120 - 5   - 10", "160 - 4   - 10",
};

// Unequal-leg, first steel group.
inline constexpr std::string_view kГ3[] = {
    " 32 -  25 - 2    - 3", " 32 -  25 - 2,5  - 3", " 50 -  35 - 3,2  - 5", " 60 -  40 - 3    - 4",
    " 70 -  50 - 4    - 6", " 80 -  63 - 4    - 6", " 85 -  35 - 4    - 6", " 90 -  70 - 4    - 6",
    "100 -  65 - 4    - 6", "105 - 100 - 3    - 4", "115 -  65 - 5    - 7", "120 - 100 - 8   - 12",
    "180 - 140 - 6    - 9",
};

// Unequal-leg, second steel group.
inline constexpr std::string_view kГ4[] = {
    " 40 -  25 - 2,5  - 6", " 70 -  50 - 4    -10", " 85 -  67 - 4    -10", " 90 -  70 - 4    -10",
    "110 -  90 - 5    -10", "115 -  65 - 5    -10", "147 - 125 - 8    -20", "152 - 100 - 5,5  -12",
    "155 - 100 - 6    -14",
};

} // namespace sections::bentangle

class Форма42 : public sections::BentFrame {
public:
    Форма42();
    void AA() { recompute(); }

protected:
    void compute() override;
    // A filler leaves no item chosen.
    void filled() override;

private:
    QLabel *Метка1;
    QLineEdit *L, *K, *MM, *FF, *b, *b1, *S, *R1;
};
