#pragma once

#include "common/matrix.h"

namespace vombri::transform {

/// The most stations in each network data file.
inline constexpr int max = 30;

/// The most observation ties in the test network's file.
inline constexpr int ntmax = 300;

/// Three values for each common station: north, east and up.
using Coordinates = Vector<3 * max>;

/// A matrix with the rows and the columns of `Coordinates`.
using CoordinateMatrix = Matrix<3 * max>;

} // namespace vombri::transform
