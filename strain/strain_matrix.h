#pragma once

// What the two strain methods share: the least-squares fit, and the strain matrix that it gives.

#include "common/network.h"
#include "strain/arc_seconds.h"
#include "strain/small_matrices.h"

#include <optional>

namespace vombri::strain {

/// The values of `position` that take part in a strain of dimension `ndim`: the height; latitude
/// and longitude; or all three.
Vector<3> model_coordinates(const Position& position, int ndim);

/// The normal equations of an unweighted fit, for all components of the displacement at once.
struct Normals {
    SmallMatrix rn; ///< the normal matrix
    SmallMatrix ru; ///< the right-hand sides, a column for each component
};

/// Normals of `npar` unknowns for each of `ndim` components, as yet without an equation.
Normals empty_normals(int npar, int ndim);

/// Adds, for each component of `displacement`, the equation with the coefficients `a`.
void add_equation(Normals& normals, const Vector<4>& a, const Vector<3>& displacement);

/// The unknowns, a column for each component; none when the normals are singular.
std::optional<SmallMatrix> solve(Normals normals);

/// What the outputs hold in place of a value of a station that has no strain.
inline constexpr double undefined_marker = 999999.0;

enum class Outcome { defined, insufficient_ties, singular_normals };

/// The strain matrix of one station.
struct Strain {
    /// The displacement gradient: e(i, j) is the change of component i along direction j, both in
    /// the order of `model_coordinates`. Rows and columns past the strain dimension are 0.
    Matrix<3> e;

    Outcome outcome = Outcome::defined;
};

inline bool is_defined(const Strain& strain) {
    return strain.outcome == Outcome::defined;
}

/// The strain of a station that has none, for that `reason`: every element is the marker.
Strain undefined_strain(Outcome reason);

/// The strain table: one entry for each common station.
using Strains = Table<Strain, msta>;

/// Turns a strain in seconds of arc at `position` into metres per metre along north, east and up.
/// An undefined strain stays as it is.
Strain strlg(const Ellipsoid& ellipsoid, const Position& position, int ndim, Strain strain);

} // namespace vombri::strain
