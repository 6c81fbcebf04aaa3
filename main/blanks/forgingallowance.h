#pragma once
// Allowances of forgings: the elongated-forging table (allowance on each
// cross-section dimension by total length and width or diameter; the length
// allowance is 2.5 times it) and the short-forging table (allowances on the
// plan and on the height by plan size and height). A size outside a table or
// in one of its empty cells has no allowance.

#include <optional>

namespace forging {

// Allowance on each cross-section dimension of an elongated forging of total
// length `ln` and width or diameter `b`.
std::optional<double> elongated(double ln, double b);

struct ShortAllowance {
    double plan;   // on the diameter, or on the width and the length
    double height; // on the height
};
// Allowances of a short forging of plan size `dd` and height `x`.
std::optional<ShortAllowance> shortForging(double dd, double x);

} // namespace forging
