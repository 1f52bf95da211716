#pragma once

#include "strain/discrepancies.h"
#include "strain/model.h"
#include "strain/strain_matrix.h"

#include <array>
#include <optional>

namespace vombri::strain {

/// The most coefficients that the polynomial may have.
inline constexpr int most_coefficients = 1;

/// The exponents of a monomial, in the order of `model_coordinates`.
using Exponents = std::array<int, 3>;

/// `x` to the power `n`; 0 for `x` = 0, for `n` < 0 and for a result below 1e-38.
double pwr(double x, int n);

/// The monomial with these `exponents` at the point `x`. A zero exponent gives a factor of 1.
double base(const Vector<3>& x, const Exponents& exponents);

/// The gradient of that monomial at `x`.
Vector<3> gbase(const Vector<3>& x, const Exponents& exponents);

/// How coordinates are centred and scaled before they enter the monomials.
struct Scaling {
    Vector<3> xmedian;  ///< the midpoint of each coordinate's range
    double scale = 0.0; ///< half the smallest of those ranges
};

using Points = Table<Vector<3>, msta>;

/// The scaling of one point or more.
Scaling trans(const Points& points);

/// Polynomial strain. Each component of the discrepancies `disc` is fitted by one polynomial over
/// all common stations, all of equal weight; its gradient at a station is the strain there.
///
/// Singular normals, or a coordinate in which the stations do not differ, leave every station
/// undefined. None when the degrees ask for more than `most_coefficients`, or for more
/// coefficients than there are stations.
std::optional<Strains> poly(const Ellipsoid& ellipsoid, const Model& model, const Match& match,
                            const Discrepancies& disc);

} // namespace vombri::strain
