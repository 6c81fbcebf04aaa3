// The conformity checks of the report: warnings against the standard's
// tables and errors where width or length do not fit the pitches.

#include "form1.h"
#include "meshtables.h"

#include <algorithm>

namespace vexlo {

namespace {

// Bounds are inclusive; has takes qint64, so widths and lengths scaled by 10 are compared without
// narrowing.
struct Range {
    int low, high;
    bool has(qint64 v) const { return v >= low && v <= high; }
};

// Indexed by MeshType minus 1 and compared with MeshWidth times 10, e.g. 205 gives 2050, inside
// 650 to 3050 for type 1.
constexpr Range kWidth[5] = {{650, 3050}, {650, 3050}, {850, 3050}, {650, 3800}, {650, 3800}};
// Lengths for the heavy types 1 to 3 only.
constexpr Range kLength[3] = {{850, 9000}, {850, 5950}, {850, 6250}};
// Indexed by MeshType minus 4.
constexpr int kLeastLengthLight[2] = {850, 3950};   // types 4 and 5
// A light mesh longer than this passes only as a roll.
constexpr int kLongestFlatLight = 9000;
constexpr double kLeastRatio = 0.25;

// Accepts 25 or a multiple of 5 from 30 to 200: 35 passes, while 27 and 205 fail.
bool lightOverhangProd(int v) { return v == 25 || (v >= 30 && v <= 200 && v % 5 == 0); }

// Accepts 15, 20, 25, 30, 50, 75 or 100; 40 fails.
bool lightOverhangPop(int v)
{
    return v == 15 || v == 20 || v == 30 || (v >= 25 && v <= 100 && v % 25 == 0);
}

} // namespace

void TForm1::CheckAgainstGost()
{
    // The diameter series is checked whatever the type.
    const std::span<const int> assortment(kDiameterSeries);
    if (!contains(assortment, DiamProd))
        AddLine(QStringLiteral("Предупреждение: продольная арматура не соответствует сортаменту"));
    if (!contains(assortment, DiamPop))
        AddLine(QStringLiteral("Предупреждение: поперечная арматура не соответствует сортаменту"));

    const int larger = std::max(DiamProd, DiamPop);
    // Two zero diameters would make the ratio 0/0, so the report stops here.
    if (larger == 0)
        throw ReportFailure("ОШИБКА: диаметры стержней равны 0!");
    // Diameters 3 and 14 give 0.214, below 0.25, so a warning is written; warnings never stop the
    // report.
    if (double(std::min(DiamProd, DiamPop)) / double(larger) < kLeastRatio)
        AddLine(QStringLiteral("Предупреждение: соотношение диаметров стержней < 0.25 п.2.6"));

    const MeshTypeRow *row = meshTypeRow(MeshType);
    // Without a row for the type, the table checks below are skipped.
    if (!row) return;
    const bool heavy = MeshType <= 3;
    const bool roll = RollKind == QStringLiteral("Ср");
    const qint64 width = qint64(MeshWidth) * 10;
    const qint64 length = qint64(MeshLength) * 10;

    if (heavy && roll)
        AddLine(QStringLiteral("Предупреждение: тяжелая сетка не может быть рулонной п.2.2"));
    if (!contains(row->diamProd, DiamProd))
        AddLine(QStringLiteral("Предупреждение: диаметр прод. арматуры не соответствует табл. ГОСТ"));
    if (!contains(row->diamPop, DiamPop))
        AddLine(QStringLiteral("Предупреждение: диаметр попер. арматуры не соответствует табл. ГОСТ"));
    if (!contains(row->stepProd, StepProd))
        AddLine(QStringLiteral("Предупреждение: шаг прод. арматуры не соответствует табл. ГОСТ"));
    if (!contains(row->stepPop, StepPop))
        AddLine(QStringLiteral("Предупреждение: шаг попер. арматуры не соответствует табл. ГОСТ"));
    if (!kWidth[MeshType - 1].has(width))
        AddLine(QStringLiteral("Предупреждение: ширина сетки не соответствует табл. ГОСТ"));

    const QString lengthWarning = QStringLiteral("Предупреждение: длина сетки не соответствует табл. ГОСТ");
    const QString prodWarning = QStringLiteral("Предупреждение: длина прод. выпусков не соответствует табл. ГОСТ");
    const QString popWarning = QStringLiteral("Предупреждение: длина попер. выпусков не соответствует табл. ГОСТ");
    if (heavy) {
        if (!kLength[MeshType - 1].has(length)) AddLine(lengthWarning);
        // Heavy overhangs must be multiples of 25; type 1 alone demands a transverse overhang of
        // exactly 25.
        if (FreeProd1 % 25 != 0 || FreeProd2 % 25 != 0) AddLine(prodWarning);
        const bool popFits = MeshType == 1 ? FreePop == 25 : FreePop % 25 == 0;
        if (!popFits) AddLine(popWarning);
    } else {
        // Light types have only a least length; the 9000 bound applies to flat meshes, because a
        // roll may be longer.
        if (length < kLeastLengthLight[MeshType - 4]) AddLine(lengthWarning);
        if (length > kLongestFlatLight && !roll) AddLine(lengthWarning);
        if (!lightOverhangProd(FreeProd1)) AddLine(prodWarning);
        if (!lightOverhangProd(FreeProd2)) AddLine(prodWarning);
        if (!lightOverhangPop(FreePop)) AddLine(popWarning);
    }
}

// Fit errors are written and flagged in PitchError, and both directions are checked; only a pitch
// of zero or less throws, since the remainder test would divide by it.
void TForm1::CheckPitchFit()
{
    // Net width: what the pitches must fill between the transverse overhangs.
    if (StepProd <= 0)
        throw ReportFailure("ОШИБКА: шаг продольных стержней должен быть больше 0!");
    // Example: width 205, FreePop 25 and StepProdAdd 0 give 2050 - 50 = 2000, which pitch 200
    // divides and pitch 300 does not. qint64 keeps the tenfold width from overflowing.
    const qint64 netWidth = qint64(MeshWidth) * 10 - 2 * qint64(FreePop) - StepProdAdd;
    if (netWidth <= 0) {
        AddLine(QStringLiteral("ОШИБКА: ширина сетки меньше выпусков и доборного шага!"));
        PitchError = true;
    } else if (netWidth % StepProd != 0) {
        AddLine(QStringLiteral("ОШИБКА: ширина сетки не соответствует шагу!"));
        PitchError = true;
    }

    if (StepPop <= 0)
        throw ReportFailure("ОШИБКА: шаг поперечных стержней должен быть больше 0!");
    // Example: length 665 with overhangs 25 and 25 and no extra pitch gives 6650 - 50 = 6600, a
    // multiple of 200 but not of 250.
    const qint64 netLength = qint64(MeshLength) * 10 - qint64(FreeProd1) - qint64(FreeProd2) - StepPopAdd;
    if (netLength <= 0) {
        AddLine(QStringLiteral("ОШИБКА: длина сетки меньше выпусков и доборного шага!"));
        PitchError = true;
    } else if (netLength % StepPop != 0) {
        AddLine(QStringLiteral("ОШИБКА: длина сетки не соответствует шагу!"));
        PitchError = true;
    }
}

} // namespace vexlo
