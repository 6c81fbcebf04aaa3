#pragma once
// Reference data of the brazed carbide tips window. Every key is the text the
// window shows, compared whole and case-sensitively.

#include <cstddef>
#include <string_view>

namespace tips {

// The grade the tip masses are given in.
inline constexpr std::string_view kBaseGrade = "Т15К6";
// The entry of the standards' list that stands for all of them.
inline constexpr std::string_view kAllStandards = "Все ГОСТы";

// Mass of a tip in a grade relative to the same tip in Т15К6.
struct AlloyFactor {
    std::string_view key;   // grade
    double factor;
};
inline constexpr std::size_t kAlloyFactorCount = 19;
extern const AlloyFactor kAlloyFactors[kAlloyFactorCount];

struct Standard {
    std::string_view key;           // "ГОСТ 25395-90"
    double baseFactor;              // applies to the mass of each of its tips
    std::string_view application;   // what its tips are made for
    std::string_view drawing;       // name of its drawing in the drawing store
    std::string_view alloys;        // grades in list order, one blank between them
    std::string_view designations;  // designations in list order, one blank between them
};
inline constexpr std::size_t kStandardCount = 32;
// In the order of the standards' list.
extern const Standard kStandards[kStandardCount];

struct Tip {
    std::string_view key;        // five digits, leading zeros kept
    double mass;                 // grams, one tip in Т15К6 before the base factor
    std::string_view size;       // overall size, mm
    std::string_view execution;  // empty where the standard has none
};
inline constexpr std::size_t kTipCount = 548;
// By standard in list order, ascending within a standard.
extern const Tip kTips[kTipCount];

} // namespace tips
