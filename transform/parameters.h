#pragma once

// The seven parameters that carry the test network onto the base network. Their axes x, y and z
// are north, east and up at the fixed station.

#include "common/matrix.h"

#include <array>
#include <numbers>
#include <optional>

namespace vombri::transform {

inline constexpr int parameter_count = 7;

/// Rotations about x, y and z in radians, translations in x, y and z in metres, the scale factor.
using Parameters = Vector<parameter_count>;
using ParameterMatrix = Matrix<parameter_count>;

inline constexpr int first_translation = 3;
inline constexpr int scale_factor = 6;

inline constexpr double exact_seconds_per_radian = 3600.0 * 180.0 / std::numbers::pi;

/// The user sees rotations in seconds of arc, translations in metres and the scale as its error in
/// ppm. This is how many of those make one unit of parameter `k`.
double user_units(int k, double seconds_per_radian);

/// The value that parameter `k` has when it changes nothing.
constexpr double neutral_value(int k) {
    return k == scale_factor ? 1.0 : 0.0;
}

/// What the user knows of one parameter beforehand, in the user's units.
struct Constraint {
    double value = 0.0;
    double sdpar = 0.0; ///< its standard deviation; 0 holds it fixed and 999 leaves it free
};

using Constraints = std::array<Constraint, parameter_count>;

/// The same knowledge as the adjustment takes it.
struct APriori {
    Parameters param;     ///< a-priori values, at which the iteration also starts
    ParameterMatrix pmat; ///< their weights, on the diagonal
};

/// Without constraints: the neutral values, with no weight.
APriori a_priori(const std::optional<Constraints>& constraints);

} // namespace vombri::transform
