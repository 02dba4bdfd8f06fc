#pragma once

// Rounding to the nearest whole number with halves going to the even
// neighbour (12.5 -> 12, 13.5 -> 14, -2.5 -> -2), the rounding that
// positions in worksheet files and numeric conversions use.

#include <cmath>
#include <cstdint>
#include <limits>

// The whole number nearest to value, halves to even; NaN and infinities
// come back unchanged. Independent of the floating-point rounding mode.
inline double RoundHalfEvenToWhole(double value)
{
    if (!std::isfinite(value))
        return value;
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0))
        return lower + 1.0;
    return lower;
}

// As above, clamped to the 32-bit range; NaN gives 0.
inline int32_t RoundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = RoundHalfEvenToWhole(value);
    if (rounded >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (rounded <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return int32_t(rounded);
}
