#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace vombri {

/// A quantity that has no value. It prints as asterisks and passes no test.
inline constexpr double no_value = std::numeric_limits<double>::quiet_NaN();

constexpr double square(double x) {
    return x * x;
}

/// `x` truncated toward zero. What an int cannot hold, `no_value` included, gives an int of the
/// largest magnitude, which fits no field of a listing.
inline int truncated(double x) {
    constexpr double largest = std::numeric_limits<int>::max();
    return static_cast<int>(std::isnan(x) ? largest : std::clamp(x, -largest, largest));
}

/// `x` rounded to a 4-byte real; infinite when it is too large for one.
inline float single_precision(double x) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    if (std::abs(x) > std::numeric_limits<float>::max()) {
        return x < 0.0 ? -infinity : infinity;
    }
    return static_cast<float>(x);
}

/// The rule behind every Pass: `value` is not greater than `limit`, and both are finite.
inline bool passes(double value, double limit) {
    return std::isfinite(value) && std::isfinite(limit) && value <= limit;
}

} // namespace vombri
