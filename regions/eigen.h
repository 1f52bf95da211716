#pragma once

// Eigenvalues and eigenvectors of a symmetric matrix, and the principal axes that they give.
// This is a library of its own: the strain analysis uses it too.

#include "common/packed.h"

#include <array>
#include <optional>
#include <span>

namespace vombri::regions {

/// What `eigen` is to find.
enum class Mode { values_only, values_and_vectors };

/// The two variants of `eigen`. They find the same axes, but may give an eigenvector opposite
/// signs, and so an azimuth 180 degrees apart.
enum class Variant {
    guarded, ///< fixes the sense of rotations of 45 degrees, and gives up on a roundoff error
    plain,   ///< does neither, and never gives up
};

enum class EigenStatus {
    done,
    roundoff_error, ///< the sine of twice a rotation angle came out above 1; there is no result
};

/// Eigen-decomposition by the cyclic threshold Jacobi method, in place.
///
/// `ap` is the packed symmetric matrix of order `n` >= 1; on return its diagonal holds the
/// eigenvalues, largest first, and the rest has no meaning. `rv` receives the unit eigenvectors
/// as the columns of an `n` by `n` matrix in general storage; it is not touched for
/// `Mode::values_only`.
///
/// It ends on every input. A matrix with an element that is not finite has `no_value` for every
/// eigenvalue.
EigenStatus eigen(std::span<double> ap, std::span<double> rv, int n, Mode mode, Variant variant);

/// An eigenvalue of a north-east-up tensor, and where its eigenvector points.
struct Axis {
    double value = 0.0;
    int iaz = 0; ///< azimuth, whole degrees clockwise from north, 0 to 359; 0 for a vertical axis
    int inc = 0; ///< inclination above the horizontal, whole degrees, -90 to 90
};

/// Largest value first. The third is all zeros for a horizontal tensor.
using Axes = std::array<Axis, 3>;

/// The principal axes of a `tensor` of order 2 (north, east) or 3 (north, east, up); none after
/// a roundoff error.
std::optional<Axes> principal_axes(SymmetricMatrix<3> tensor, Variant variant);

} // namespace vombri::regions
