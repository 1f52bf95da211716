#pragma once

#include "common/matrix.h"

namespace vombri::strain {

/// Large enough for the normals of a constant and three gradients.
using SmallMatrix = Matrix<4>;

enum class MinvStatus {
    inverted = 0,
    no_order = 1,              ///< the matrix has no rows
    not_positive_definite = 2, ///< the matrix is left partly overwritten
    nearly_singular = 3, ///< the product of the pivots is below 1e-20; the inverse is complete
};

struct MinvResult {
    MinvStatus status = MinvStatus::inverted;

    /// Whether the inverse can be relied on: the status is `inverted`, and the matrix is not
    /// singular by the test of `Inversion` either. The status alone rests on an absolute threshold,
    /// which lets a third of all groups of stations on a slanting line through.
    bool regular = false;
};

/// Inverts a symmetric positive-definite matrix in place. Only the upper triangle is read; both
/// hold the inverse.
MinvResult minv(SmallMatrix& a);

/// A B. Sizes that do not match are a fault of the caller, and stop the run.
SmallMatrix mmul(const SmallMatrix& a, const SmallMatrix& b);

/// A' B. Sizes that do not match are a fault of the caller, and stop the run.
SmallMatrix mtmul(const SmallMatrix& a, const SmallMatrix& b);

} // namespace vombri::strain
