/*
 * Checked double arithmetic that throws instead of returning a special value. Each function
 * rejects arguments outside its domain through fail, which throws DataError, and most also pass
 * their arguments and result through finite, so an infinity or NaN also ends in a DataError.
 */
#include "checked.h"

#include <cmath>

namespace chk {

void fail(const char *what)
{
    throw DataError(what);
}

// The one check that turns an overflowed or undefined result into an error; for example,
// mul(1e200, 1e200) gives infinity and throws "overflow".
double finite(double v)
{
    if (!std::isfinite(v))
        fail("overflow");
    return v;
}

double div(double a, double b)
{
    if (b == 0.0)
        fail("division by zero");
    return finite(a / b);
}

double mul(double a, double b) { return finite(finite(a) * finite(b)); }
double add(double a, double b) { return finite(finite(a) + finite(b)); }
double sub(double a, double b) { return finite(finite(a) - finite(b)); }

double sqrt(double x)
{
    // Written as a negated comparison so a NaN argument also fails, since every comparison with
    // NaN is false.
    if (!(x >= 0.0))
        fail("square root of a negative number");
    return finite(std::sqrt(x));
}

double cbrt(double x) { return finite(std::cbrt(finite(x))); }

double log(double x)
{
    if (!(x > 0.0))
        fail("logarithm of a non-positive number");
    return finite(std::log(finite(x)));
}

double log10(double x)
{
    if (!(x > 0.0))
        fail("logarithm of a non-positive number");
    return finite(std::log10(finite(x)));
}

double pow(double a, double b)
{
    finite(a);
    finite(b);
    // These two cases are caught before calling std::pow, so each gets its own message: pow(0, -1)
    // would be infinite and pow(-8, 0.5) NaN; pow(-8, 1.0/3) also throws, while cbrt(-8) gives -2.
    if (a == 0.0 && b < 0.0)
        fail("division by zero");
    if (a < 0.0 && b != std::trunc(b))
        fail("invalid power");
    return finite(std::pow(a, b));
}

double asin(double x)
{
    if (!(x >= -1.0 && x <= 1.0))
        fail("invalid argument");
    return std::asin(x);
}

double acos(double x)
{
    if (!(x >= -1.0 && x <= 1.0))
        fail("invalid argument");
    return std::acos(x);
}

double atan(double x) { return std::atan(finite(x)); }
double sin(double x) { return finite(std::sin(finite(x))); }
double cos(double x) { return finite(std::cos(finite(x))); }
double tan(double x) { return finite(std::tan(finite(x))); }
double atan2(double y, double x) { return finite(std::atan2(finite(y), finite(x))); }

} // namespace chk
