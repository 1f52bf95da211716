#pragma once

#include "common/cholesky.h"

#include <cmath>
#include <optional>

namespace vombri::transform {

struct SpinResult {
    /// Where the matrix proved singular, as `Inversion` says; it then holds nothing of use.
    std::optional<int> singular_row;

    double det = 1.0; ///< mantissa of the determinant, between 0.1 and 10
    int iexp = 0;     ///< its decimal exponent
};

/// Inverts a symmetric positive-definite matrix in place. Only the upper triangle is read; both
/// hold the inverse.
template <int MaxOrder>
SpinResult spin(Matrix<MaxOrder>& a) {
    const Inversion<MaxOrder> inversion = cholesky_inverse(a);
    double log_determinant = 0.0;
    for (const double pivot : inversion.pivots) {
        log_determinant += std::log10(pivot);
    }
    const int iexp = truncated(log_determinant);
    return {inversion.singular_row, std::pow(10.0, log_determinant - iexp), iexp};
}

} // namespace vombri::transform
