// Bar counts and the mass of the mesh.

#include "form1.h"
#include "massformat.h"

namespace vexlo {

namespace {
constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr long double kSteelDensity = 7.85L;   // g/cm³
constexpr double kShortPopFactor = 0.9;        // type 5: transverse bars shorter than the width
} // namespace

double TForm1::BarMass(const QString &cls, double diameter, double lengthCm)
{
    // Kilograms per metre: d² mm²·π/4 is the cross-section, and dividing by 4000 with density in
    // g/cm³ gives kg/m. For d = 10 this is 100·π/4000·7.85 ≈ 0.6165 kg/m.
    double perMetre = double(static_cast<long double>(diameter) * diameter * kPi / 4000 * kSteelDensity);
    // For BpI, diameters 3, 4 and 5 take fixed per-metre masses in place of the formula. Any other
    // BpI diameter keeps the formula.
    if (cls == QLatin1String("BpI")) {
        if (diameter == 3) perMetre = 0.052;
        else if (diameter == 4) perMetre = 0.092;
        else if (diameter == 5) perMetre = 0.144;
    }
    // Centimetres become metres, so 600 cm at 0.6165 kg/m gives about 3.699 kg.
    return double(static_cast<long double>(lengthCm) * perMetre / 100);
}

void TForm1::WriteCountAndMass()
{
    // Width ×10 gives mm. The two transverse overhangs and the extra pitch are subtracted, the
    // integer division by the pitch truncates, and 1 is added, plus 1 more when an extra pitch is
    // set. For 150 cm, FreePop 25, pitch 200 and no extra pitch: (1500−50)/200+1 = 8.
    const qint64 countProd = (qint64(MeshWidth) * 10 - 2 * qint64(FreePop) - StepProdAdd) / StepProd + 1
                             + (StepProdAdd != 0 ? 1 : 0);
    AddLine(QStringLiteral("Число продольных стержней: ") + QString::number(countProd));
    // The transverse bars follow the same rule along the length, with two separate end overhangs.
    const qint64 countPop = (qint64(MeshLength) * 10 - qint64(FreeProd1) - qint64(FreeProd2) - StepPopAdd) / StepPop
                            + 1 + (StepPopAdd != 0 ? 1 : 0);
    AddLine(QStringLiteral("Число поперечных стержней: ") + QString::number(countPop));

    // Longitudinal bars each span the mesh length and transverse bars the width, both in cm.
    const double massProd = BarMass(ClassProd, DiamProd, double(countProd) * MeshLength);
    double massPop = BarMass(ClassPop, DiamPop, double(countPop) * MeshWidth);
    // Only type 5 reduces the transverse mass, to 90 %.
    if (MeshType == 5) massPop *= kShortPopFactor;
    const double total = massProd + massPop;

    AddLine(QString());
    AddLine(QStringLiteral("Масса сетки - ") + formatMass(total) + QStringLiteral(" кг"));
    AddLine(QStringLiteral("В том числе:"));
    const auto line = [](int d, const QString &cls, double mass) {
        return QStringLiteral("диам.") + QString::number(d) + cls + QStringLiteral(" - ") + formatMass(mass)
               + QStringLiteral(" кг");
    };
    // When both directions share diameter and class, a single breakdown line carries the total.
    if (DiamProd == DiamPop && ClassProd == ClassPop) {
        AddLine(line(DiamProd, ClassProd, total));
    } else {
        AddLine(line(DiamProd, ClassProd, massProd));
        AddLine(line(DiamPop, ClassPop, massPop));
    }
}

} // namespace vexlo
