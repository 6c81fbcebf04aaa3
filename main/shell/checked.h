#pragma once
// Checked arithmetic. Doubles do not trap by themselves: every step of a
// computation that could divide by zero, overflow or leave its domain goes
// through these, and they throw the one error type that a window's error
// trap catches.

#include <stdexcept>

namespace chk {

struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const char *what = "data error");

// Throws when v is infinite or NaN, else returns v.
double finite(double v);

double div(double a, double b);   // a / b, b == 0 throws
double mul(double a, double b);
double add(double a, double b);
double sub(double a, double b);
double sqrt(double x);            // x < 0 throws
double cbrt(double x);
double log(double x);             // natural, x <= 0 throws
double log10(double x);           // x <= 0 throws
double pow(double a, double b);   // domain errors and overflow throw
double asin(double x);            // |x| > 1 throws
double acos(double x);
double atan(double x);
double sin(double x);
double cos(double x);
double tan(double x);
double atan2(double y, double x);

// pi as the program uses it everywhere
inline constexpr double PI = 3.14159265358979;

} // namespace chk
