/*
 * Holds the per-type offerings as spans over constant arrays and answers lookups on them.
 * meshTypeRow maps types 1..5 to rows. The class functions return runs of kDiameterSeries chosen
 * by type and exact class name. The extra-pitch functions build fresh lists of additional pitch
 * choices. Every span points at static arrays, so it stays valid for the whole run.
 */
#include "meshtables.h"

#include <QList>
#include <algorithm>

namespace vexlo {

namespace {

constexpr int kProd1[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
constexpr int kProd2[] = {12, 14, 16, 18, 20, 22, 25};
constexpr int kProd3[] = {6, 8, 10, 12, 14, 16};
constexpr int kProd4[] = {3, 4, 5, 6, 8, 10};
constexpr int kProd5[] = {3, 4, 5};
constexpr int kPop12[] = {6, 8, 10, 12, 14, 16};
constexpr int kPop3[] = {12, 14, 16, 18, 20, 22, 25};
constexpr int kPop4[] = {3, 4, 5, 6, 8, 10};
constexpr int kPop5[] = {5, 6, 8, 10};
constexpr int kStepProd1[] = {100, 200, 300};
constexpr int kStepPop1[] = {300, 600};
constexpr int kStep200[] = {200};
constexpr int kStepProd3[] = {200, 400};
constexpr int kStepPop3[] = {100, 200, 300};
constexpr int kStepProd45[] = {100, 150, 200, 300, 400, 500};
constexpr int kStepPop45[] = {75, 100, 125, 150, 175, 200, 250, 300, 400};
constexpr const char *kClassHeavy[] = {"AI", "AII", "AIII", "AIIIC"};
constexpr const char *kClassHeavyPop[] = {"AIII", "AIIIC"};
constexpr const char *kClassProd3[] = {"AI", "AII"};
constexpr const char *kClassProdLight[] = {"BpI", "AI", "AIII"};
constexpr const char *kClassPopLight[] = {"BI", "BpI", "AI", "AIII"};

// Rows are in type order 1..5; meshTypeRow reads the row at index type-1.
const MeshTypeRow kRows[5] = {
    {kProd1, kPop12, kStepProd1, kStepPop1, kClassHeavy, kClassHeavyPop},
    {kProd2, kPop12, kStep200, kStep200, kClassHeavy, kClassHeavyPop},
    {kProd3, kPop3, kStepProd3, kStepPop3, kClassProd3, kClassHeavy},
    {kProd4, kPop4, kStepProd45, kStepPop45, kClassProdLight, kClassPopLight},
    {kProd5, kPop5, kStepProd45, kStepPop45, kClassProdLight, kClassPopLight},
};

// A run of the diameter series between two positions, both included.
std::span<const int> run(int first, int last)
{
    // Positions index kDiameterSeries, so run(6, 14) is subspan(6, 9), which holds 12..32. Every
    // call here stays within positions 0..16.
    return std::span<const int>(kDiameterSeries).subspan(first, last - first + 1);
}

// Exact, case-sensitive comparison. "aiii" matches nothing, and the caller then gets an empty
// span.
bool is(const QString &cls, const char *name) { return cls == QLatin1String(name); }

} // namespace

const MeshTypeRow *meshTypeRow(int type)
{
    return type >= 1 && type <= 5 ? &kRows[type - 1] : nullptr;
}

std::span<const int> classDiametersProd(int type, const QString &c)
{
    if (type == 1 || type == 2) {
        // A class that has no run for this type falls through to the empty span at the end.
        if (is(c, "AI") || is(c, "AII")) return run(6, 14);   // 12..32
        if (is(c, "AIII")) return run(6, 16);                  // 12..40
        if (is(c, "AIIIC")) return run(6, 9);                  // 12..18
    } else if (type == 3) {
        if (is(c, "AI")) return run(3, 8);                     // 6..16
        if (is(c, "AII")) return run(5, 8);                    // 10..16
    } else if (type == 4 || type == 5) {
        if (is(c, "BpI")) return run(0, 2);                    // 3..5
        if (is(c, "AI") || is(c, "AIII")) return run(3, 5);    // 6..10
    }
    return {};
}

std::span<const int> classDiametersPop(int type, const QString &c)
{
    if (type == 1 || type == 2) {
        if (is(c, "AIII") || is(c, "AIIIC")) return run(3, 8); // 6..16
    } else if (type == 3) {
        if (is(c, "AI") || is(c, "AII")) return run(6, 14);    // 12..32
        if (is(c, "AIII")) return run(6, 16);                  // 12..40
        if (is(c, "AIIIC")) return run(6, 9);                  // 12..18
    } else if (type == 4 || type == 5) {
        // Type 4 offers 3..5 for BpI and BI, while type 5 offers only diameter 5.
        if (is(c, "BpI") || is(c, "BI")) return type == 4 ? run(0, 2) : run(2, 2);
        if (is(c, "AI") || is(c, "AIII")) return run(3, 5);    // 6..10
    }
    return {};
}

QList<int> extraPitchesProd(int type, int pitch)
{
    QList<int> out;
    if (type != 4 && type != 5) return out;
    // A pitch of many digits would ask for millions of items: nothing wider
    // than the widest mesh is offered.
    for (int v = 50; v < pitch && v <= kMaxExtraPitchProd; v += 10) out.append(v);
    return out;
}

QList<int> extraPitchesPop(int type)
{
    QList<int> out;
    if (type == 1) {
        out = {100, 200, 300};
    } else if (type == 4 || type == 5) {
        // 50..250 in steps of 10 is 21 values, the same for types 4 and 5.
        for (int v = 50; v <= 250; v += 10) out.append(v);
    }
    return out;
}

bool contains(std::span<const int> values, int v)
{
    // Linear search; the tables hold at most 17 values.
    return std::find(values.begin(), values.end(), v) != values.end();
}

} // namespace vexlo
