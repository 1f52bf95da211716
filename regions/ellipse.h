#pragma once

#include "common/packed.h"

#include <array>
#include <optional>

namespace vombri::regions {

/// The covariance of one position or of one difference of positions.
struct Block {
    SymmetricMatrix<3> cp{3}; ///< north, east, up; square metres

    /// The largest variance that went into `cp`. It tells how much of `cp` may be rounding.
    double largest_variance = 0.0;
};

/// The root of a `variance` that was derived from `block`. One that is negative only by rounding,
/// by no more than 1e-9 of the block's largest variance, counts as 0; one that is truly negative
/// gives `no_value`.
double standard_deviation(double variance, const Block& block);

struct SemiAxis {
    double semi = 0.0; ///< length, metres; `no_value` where the block is no covariance
    int iaz = 0;       ///< azimuth, whole degrees clockwise from north, 0 to 359
    int inc = 0;       ///< inclination above the horizontal, whole degrees, -90 to 90
};

/// Longest first. The third is all zeros for an ellipse.
using SemiAxes = std::array<SemiAxis, 3>;

/// The one-sigma error ellipsoid of `block` for `n` = 3, or its horizontal ellipse for `n` = 2.
/// None after a roundoff error in the eigen-decomposition.
std::optional<SemiAxes> ellipse(const Block& block, int n);

} // namespace vombri::regions
