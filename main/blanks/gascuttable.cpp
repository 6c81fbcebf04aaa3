/*
 * Holds the oxygen-cutting allowance tables for steel sheet, with thickness ranges as rows and
 * sheet-size ranges as columns, and the lookups that turn texts or numbers into those indexes. The
 * display texts follow the order of the table rows and columns, so rowOfText and columnOfText find
 * indexes by position. allowance, halfKerf and mediumCarbonAddition read a cell without checking
 * bounds, so callers must pass indexes within kRows and kColumns.
 */
#include "gascuttable.h"

namespace gascut {

namespace {

constexpr Allowance kManual[kRows][kColumns] = {
    {{5, 3}, {6, 4}, {7, 5}, {8, 6}},
    {{6, 4}, {7, 5}, {8, 6}, {9, 7}},
    {{7, 5}, {8, 6}, {9, 7}, {11, 8}},
    {{8, 6}, {9, 7}, {11, 8}, {13, 9}},
    {{9, 7}, {11, 8}, {13, 9}, {15, 10}},
    {{11, 8}, {13, 9}, {15, 10}, {17, 11}},
    {{13, 9}, {15, 10}, {17, 11}, {19, 12}},
    {{15, 10}, {17, 11}, {19, 12}, {21, 13}},
};

constexpr Allowance kMachine[kRows][kColumns] = {
    {{3, 1}, {3, 1.5}, {4, 2}, {5, 2.5}},
    {{3, 1.5}, {4, 2}, {5, 2.5}, {6, 3}},
    {{4, 2}, {5, 2.5}, {6, 3}, {7, 3.5}},
    {{5, 2.5}, {6, 3}, {7, 3.5}, {8, 4}},
    {{6, 3}, {7, 3.5}, {8, 4}, {9, 5}},
    {{7, 3.5}, {8, 4}, {9, 5}, {10, 6}},
    {{8, 4}, {9, 5}, {10, 6}, {11, 7}},
    {{9, 5}, {10, 6}, {11, 7}, {12, 8}},
};

constexpr double kHalfKerfManual[kRows] = {1.5, 1.5, 2, 2.5, 2.5, 3, 5, 7};
// The standard gives no kerf for machine cutting of sheet up to 10 mm: the
// marking allowance there is the allowance itself.
constexpr double kHalfKerfMachine[kRows] = {0, 1.5, 1.5, 2, 2.5, 3, 4, 6};

constexpr double kAddition[kRows] = {1, 1, 2, 2, 2, 2, 3, 3};

// The upper thickness of each row, matching rowTexts; the first row starts at 4.
constexpr double kUpper[kRows] = {10, 20, 40, 60, 80, 100, 200, 300};

} // namespace

const QStringList &rowTexts()
{
    static const QStringList t = {
        QStringLiteral("от 4 до 10"),    QStringLiteral("св. 10 до 20"),  QStringLiteral("св. 20 до 40"),
        QStringLiteral("св. 40 до 60"),  QStringLiteral("св. 60 до 80"),  QStringLiteral("св. 80 до 100"),
        QStringLiteral("св. 100 до 200"), QStringLiteral("св. 200 до 300"),
    };
    return t;
}

const QStringList &columnTexts()
{
    static const QStringList t = {
        QStringLiteral("от 20 до 500"),
        QStringLiteral("св. 500 до 1000"),
        QStringLiteral("св. 1000 до 2000"),
        QStringLiteral("св. 2000 до 5000"),
    };
    return t;
}

const QStringList &steelGroups()
{
    static const QStringList t = {
        QStringLiteral("низкоуглеродистой и низколегированной стали"),
        QStringLiteral("среднеуглеродистой и среднелегированной стали"),
    };
    return t;
}

int rowOfText(const QString &text)
{
    return int(rowTexts().indexOf(text));
}

int columnOfText(const QString &text)
{
    return int(columnTexts().indexOf(text));
}

int rowOfThickness(double h)
{
    // The test is written as a negation so that a NaN thickness is refused too. Worked: h = 60
    // gives row 3 and h = 300.5 gives −1.
    if (!(h >= 4))
        return -1;
    for (int r = 0; r < kRows; ++r)
        if (h <= kUpper[r])
            return r;
    return -1;
}

int columnOfSize(double s)
{
    if (s >= 20 && s <= 500)
        return 0;
    if (s > 500 && s <= 1000)
        return 1;
    if (s > 1000 && s <= 2000)
        return 2;
    // Any size above 2000 gives column 3.
    return 3;
}

Allowance allowance(Method m, int row, int column)
{
    return m == Method::Manual ? kManual[row][column] : kMachine[row][column];
}

double halfKerf(Method m, int row)
{
    return m == Method::Manual ? kHalfKerfManual[row] : kHalfKerfMachine[row];
}

double mediumCarbonAddition(int row)
{
    return kAddition[row];
}

double manualAllowance(double h, double size)
{
    const int r = rowOfThickness(h);
    // Outside the thickness rows the allowance is 0 and no error is raised.
    return r < 0 ? 0 : kManual[r][columnOfSize(size)].allowance;
}

double manualHalfKerf(double h)
{
    const int r = rowOfThickness(h);
    // Worked: h = 12 gives row 1 and so 1.5.
    return r < 0 ? 0 : kHalfKerfManual[r];
}

} // namespace gascut
