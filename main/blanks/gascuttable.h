#pragma once
// Allowances of oxygen cutting of steel sheet after ГОСТ 12169-82: allowance
// per side and its limit deviation by cutting method, thickness row and size
// column; half the kerf width by method and row; the addition for
// medium-carbon and medium-alloy steel by row. Read-only data.

#include <QString>
#include <QStringList>

namespace gascut {

inline constexpr int kRows = 8;
inline constexpr int kColumns = 4;

enum class Method { Manual, Machine };

struct Allowance {
    double allowance; // per side, mm
    double deviation; // limit deviation, mm
};

// The list texts of the thickness rows and size columns, in table order.
const QStringList &rowTexts();
const QStringList &columnTexts();
// The steel groups of the allowances window: low-carbon first.
const QStringList &steelGroups();

// Row (0-based) of a list text, or -1.
int rowOfText(const QString &text);
// Column (0-based) of a list text, or -1.
int columnOfText(const QString &text);

// Row of a blank thickness h: 4 <= h <= 10 is row 0, each further row over
// its lower bound up to its upper bound; -1 below 4 or above 300.
int rowOfThickness(double h);
// Column of a size s: 20..500, over 500..1000, over 1000..2000, else the last.
int columnOfSize(double s);

Allowance allowance(Method m, int row, int column);
double halfKerf(Method m, int row);
double mediumCarbonAddition(int row);

// What the blank windows take: manual cutting, 0 when the thickness has no row.
double manualAllowance(double h, double size);
double manualHalfKerf(double h);

} // namespace gascut
