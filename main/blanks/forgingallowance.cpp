/*
 * Looks up forging allowances in two fixed tables, each indexed by a pair of size ranges. rangeOf
 * turns a size into the index of the first bound it does not exceed. elongated and shortForging
 * combine two such indexes into one cell. A size past the last bound or an empty cell gives no
 * allowance at all.
 */
#include "forgingallowance.h"

#include <iterator>

namespace forging {

namespace {

// Each range runs over the bound before it up to and including its own.
constexpr double kLengthBounds[] = {250, 500, 800, 1200, 1700, 2300, 3000, 4000, 5000, 6000};
constexpr double kWidthBounds[] = {50, 70, 90, 120, 160, 200, 250, 300, 360};
// 0: no allowance given.
constexpr double kElongated[std::size(kLengthBounds)][std::size(kWidthBounds)] = {
    {5, 6, 7, 8, 6, 0, 0, 0, 0},
    {6, 7, 8, 9, 10, 11, 12, 13, 14},
    {7, 8, 9, 10, 11, 12, 13, 14, 15},
    {8, 9, 10, 11, 12, 13, 14, 15, 16},
    {0, 10, 11, 12, 13, 14, 15, 16, 17},
    {0, 11, 12, 13, 14, 15, 16, 17, 18},
    {0, 0, 13, 14, 15, 16, 17, 18, 19},
    {0, 0, 0, 15, 16, 17, 18, 19, 20},
    {0, 0, 0, 16, 17, 18, 19, 20, 21},
    {0, 0, 0, 0, 18, 19, 20, 21, 22},
};

constexpr double kPlanBounds[] = {50, 80, 110, 150, 200, 250, 300, 360, 420, 485, 550, 620, 700};
constexpr double kHeightBounds[] = {50, 65, 80, 100, 125, 150, 180, 215, 250, 300, 360};
// {0, 0}: no allowance given.
constexpr ShortAllowance kShort[std::size(kPlanBounds)][std::size(kHeightBounds)] = {
    {{6, 6}, {6, 6}, {7, 7}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    {{7, 6}, {7, 7}, {8, 8}, {9, 9}, {9, 9}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    {{8, 7}, {8, 8}, {9, 8}, {10, 9}, {10, 10}, {11, 11}, {12, 12}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    {{9, 7}, {9, 8}, {10, 8}, {11, 9}, {11, 10}, {12, 11}, {13, 12}, {14, 13}, {14, 14}, {0, 0}, {0, 0}},
    {{10, 7}, {10, 8}, {11, 8}, {12, 9}, {12, 10}, {13, 11}, {13, 12}, {14, 13}, {14, 14}, {15, 15}, {0, 0}},
    {{11, 8}, {11, 9}, {12, 9}, {13, 10}, {13, 11}, {14, 12}, {14, 13}, {15, 14}, {16, 15}, {17, 16}, {18, 17}},
    {{12, 9}, {12, 10}, {13, 10}, {14, 11}, {14, 12}, {15, 13}, {15, 14}, {16, 15}, {17, 16}, {18, 17}, {19, 18}},
    {{13, 9}, {13, 10}, {14, 10}, {15, 11}, {15, 12}, {16, 13}, {16, 14}, {17, 15}, {18, 16}, {19, 17}, {20, 18}},
    {{14, 10}, {14, 11}, {15, 11}, {16, 12}, {16, 13}, {17, 14}, {17, 15}, {18, 16}, {19, 17}, {20, 18}, {21, 19}},
    {{15, 10}, {15, 11}, {16, 11}, {17, 12}, {17, 13}, {18, 14}, {18, 15}, {19, 16}, {20, 17}, {21, 18}, {22, 19}},
    {{0, 0}, {16, 12}, {17, 12}, {18, 13}, {18, 14}, {19, 15}, {19, 16}, {20, 17}, {21, 18}, {22, 19}, {23, 20}},
    {{0, 0}, {17, 13}, {18, 13}, {19, 14}, {19, 15}, {20, 16}, {20, 17}, {21, 18}, {22, 19}, {23, 20}, {24, 21}},
    {{0, 0}, {18, 14}, {19, 14}, {20, 15}, {20, 16}, {21, 17}, {21, 18}, {22, 19}, {23, 20}, {0, 0}, {0, 0}},
};

// The first range holding v, or -1 above the last bound.
template <std::size_t N> int rangeOf(const double (&bounds)[N], double v)
{
    // Bounds rise, so the first bound at or above v marks its range. Any v up to the first bound,
    // including 0 or a negative, lands in range 0. Worked: 250 gives 0 in kLengthBounds and 250.5
    // gives 1.
    for (std::size_t i = 0; i < N; ++i)
        if (v <= bounds[i])
            return int(i);
    return -1;
}

} // namespace

std::optional<double> elongated(double ln, double b)
{
    const int r = rangeOf(kLengthBounds, ln), c = rangeOf(kWidthBounds, b);
    // Worked: ln = 7000 is past 6000 and gives nothing. ln = 1500 with b = 40 gives row 4 and
    // column 0, an empty cell, so nothing either.
    if (r < 0 || c < 0 || kElongated[r][c] == 0)
        return std::nullopt;
    return kElongated[r][c];
}

std::optional<ShortAllowance> shortForging(double dd, double x)
{
    const int r = rangeOf(kPlanBounds, dd), c = rangeOf(kHeightBounds, x);
    // Only the plan value is tested for an empty cell; each empty cell has both values 0. Worked:
    // dd = 60 and x = 70 select row 1 and column 2, giving 8 on the plan and 8 on the height.
    if (r < 0 || c < 0 || kShort[r][c].plan == 0)
        return std::nullopt;
    return kShort[r][c];
}

} // namespace forging
