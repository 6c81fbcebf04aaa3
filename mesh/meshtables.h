#pragma once
// The tables of the welded mesh standard: what each mesh type offers, the
// diameters of each bar class and the assortment of bar diameters.

#include <QString>
#include <span>

namespace vexlo {

// The series of bar diameters, mm; the class tables are runs of it.
inline constexpr int kDiameterSeries[17] = {3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};

struct MeshTypeRow {
    std::span<const int> diamProd;
    std::span<const int> diamPop;
    std::span<const int> stepProd;
    std::span<const int> stepPop;
    std::span<const char *const> classProd;
    std::span<const char *const> classPop;
};

// The row of a mesh type 1..5; nullptr for any other type.
const MeshTypeRow *meshTypeRow(int type);

// Diameters offered for a longitudinal / transverse class of a mesh type;
// empty when the pair has no row. The class is compared exactly.
std::span<const int> classDiametersProd(int type, const QString &cls);
std::span<const int> classDiametersPop(int type, const QString &cls);

// Extra pitches offered for the longitudinal pitch of a type.
QList<int> extraPitchesProd(int type, int pitch);
// Extra pitches offered in the transverse direction of a type.
QList<int> extraPitchesPop(int type);

// Largest longitudinal extra pitch ever offered: the widest mesh, mm.
inline constexpr int kMaxExtraPitchProd = 3800;

bool contains(std::span<const int> values, int v);

} // namespace vexlo
