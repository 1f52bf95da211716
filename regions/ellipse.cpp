/*
 * Turns the principal axes of a covariance into axis lengths by taking the root of each variance.
 */
#include "regions/ellipse.h"

#include "common/arithmetic.h"
#include "regions/eigen.h"

#include <cmath>

namespace vombri::regions {

double standard_deviation(double variance, const Block& block) {
    constexpr double relative_rounding = 1.0e-9;
    if (variance >= 0.0) {
        return std::sqrt(variance);
    }
    // With a largest variance of 4.0 the allowance is 4e-9: -3e-9 gives 0, -5e-9 gives `no_value`.
    return passes(-variance, relative_rounding * block.largest_variance) ? 0.0 : no_value;
}

std::optional<SemiAxes> ellipse(const Block& block, int n) {
    SymmetricMatrix<3> cp = block.cp;
    cp.resize(n);
    const std::optional<Axes> axes = principal_axes(cp, Variant::guarded);
    if (!axes) {
        return std::nullopt;
    }
    // For `n` = 2 the third axis keeps these initial zeros.
    SemiAxes semi_axes;
    for (int k = 0; k < n; ++k) {
        const auto& [variance, iaz, inc] = (*axes)[k];
        semi_axes[k] = {standard_deviation(variance, block), iaz, inc};
    }
    return semi_axes;
}

} // namespace vombri::regions
