/*
 * Fits one polynomial for each displacement component through all common stations and takes its
 * gradient at each station as the strain. Positions become offsets from the first station, are
 * centred and scaled, and enter the normals as monomials. After the solution the gradient is taken
 * at the same scaled points, then freed of the scale and of seconds of arc. One list of monomials
 * must serve both the normals and the gradient, since its order is that of the coefficients.
 */
#include "strain/polynomial.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vombri::strain {
namespace {

using Monomials = Table<Exponents, most_coefficients>;

/// The monomials of `model`, with the last exponent running fastest.
Monomials monomials_of(const Model& model) {
    const auto [lat, lon, height] = model.ndeg;
    const std::array<Exponents, 3> by_dimension{
        {{height, 0, 0}, {lat, lon, 0}, {lat, lon, height}}};
    // In dimension 1 the height's degree moves to the first place, to match `model_coordinates`.
    // An `ndim` outside 1 to 3 throws here.
    const Exponents& highest = by_dimension.at(model.ndim - 1);
    Monomials monomials;
    for (int l = 0; l <= highest[0]; ++l) {
        for (int m = 0; m <= highest[1]; ++m) {
            for (int n = 0; n <= highest[2]; ++n) {
                monomials.push_back({l, m, n});
            }
        }
    }
    return monomials;
}

/// The stations' coordinates, counted from the first so that they may span the 180th meridian.
Points points_of(const Match& match, int ndim) {
    Points points;
    for (const Position& position : match.cpos) {
        points.push_back(model_coordinates(position_difference(position, match.cpos[0]), ndim));
    }
    return points;
}

Points scaled(Points points, const Scaling& scaling) {
    for (Vector<3>& x : points) {
        for (int d = 0; d < x.size(); ++d) {
            x[d] = (x[d] - scaling.xmedian[d]) / scaling.scale;
        }
    }
    return points;
}

/// Adds the equations of the station at `x` to the normals.
void polynor(Normals& normals, const Monomials& monomials, const Vector<3>& x,
             const Discrepancy& discrepancy) {
    Vector<4> a;
    for (const Exponents& monomial : monomials) {
        a.push_back(base(x, monomial));
    }
    add_equation(normals, a, model_coordinates(discrepancy.arc, x.size()));
}

/// The gradient at `x` of the polynomials whose coefficients are the columns of `c`.
Strain polystr(const SmallMatrix& c, const Monomials& monomials, const Vector<3>& x) {
    Strain strain;
    for (int j = 0; j < monomials.size(); ++j) {
        const Vector<3> gradient = gbase(x, monomials[j]);
        for (int k = 0; k < x.size(); ++k) {
            for (int d = 0; d < x.size(); ++d) {
                // Column k of `c` belongs to displacement component k, and d is the direction of
                // the derivative.
                strain.e(k, d) += c(j, k) * gradient[d];
            }
        }
    }
    return strain;
}

/// Turns a gradient by scaled coordinates into one by the coordinates themselves.
Strain escale(Strain strain, double scale) {
    // By the chain rule: a scaled coordinate changes by 1 / scale for each unit of the original
    // one.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            strain.e(i, j) /= scale;
        }
    }
    return strain;
}

// Also serves when a coordinate has no range and no normals were formed, so both cases carry the
// same outcome.
Strains all_undefined(int ncom) {
    Strains strains(ncom);
    std::ranges::fill(strains, undefined_strain(Outcome::singular_normals));
    return strains;
}

} // namespace

double pwr(double x, int n) {
    // Zero must be caught before the logarithm. The product is the decimal exponent of the result:
    // 1e-10 to the power 4 gives -40, below -38, and so 0.
    if (x == 0.0 || n < 0 || n * std::log10(std::abs(x)) < -38.0) {
        return 0.0;
    }
    double power = 1.0;
    // Squares repeatedly, taking x in whenever n is odd. For n = 5 the power becomes x, stays so
    // while n is 2, and takes in the fourth power when n is 1.
    for (; n > 0; n /= 2) {
        power *= n % 2 == 1 ? x : 1.0;
        x *= x;
    }
    return power;
}

double base(const Vector<3>& x, const Exponents& exponents) {
    double product = 1.0;
    for (int d = 0; d < x.size(); ++d) {
        // `pwr` gives 0 for x = 0 even when n is 0, so without this test a constant would vanish
        // wherever a coordinate is zero.
        if (exponents[d] != 0) {
            product *= pwr(x[d], exponents[d]);
        }
    }
    return product;
}

Vector<3> gbase(const Vector<3>& x, const Exponents& exponents) {
    Vector<3> gradient(x.size());
    for (int d = 0; d < x.size(); ++d) {
        if (exponents[d] != 0) {
            Exponents lowered = exponents;
            --lowered[d];
            // For exponents 2, 1 at the point (3, 5) the gradient is 2 * 3 * 5 = 30 and 3 * 3 = 9.
            gradient[d] = exponents[d] * base(x, lowered);
        }
    }
    return gradient;
}

Scaling trans(const Points& points) {
    Scaling scaling{.xmedian = {}, .scale = std::numeric_limits<double>::infinity()};
    for (int d = 0; d < points[0].size(); ++d) {
        const auto [lowest, highest] =
            std::ranges::minmax(points, {}, [d](const Vector<3>& x) { return x[d]; });
        scaling.xmedian.push_back((lowest[d] + highest[d]) * 0.5);
        // One scale serves all coordinates, which keeps their proportions: ranges of 10 and 40
        // give a scale of 5, and scaled values from -1 to 1 and from -4 to 4.
        scaling.scale = std::min(scaling.scale, 0.5 * (highest[d] - lowest[d]));
    }
    return scaling;
}

std::optional<Strains> poly(const Ellipsoid& ellipsoid, const Model& model, const Match& match,
                            const Discrepancies& disc) {
    const int ncom = match.common.size();
    // All three degrees count here, whatever the dimension.
    const int ncoef = (model.ndeg[0] + 1) * (model.ndeg[1] + 1) * (model.ndeg[2] + 1);
    // Degrees 0, 0, 0 give 1 coefficient, and 1, 0, 0 give 2, already past the limit. As the count
    // is at least 1, an empty set of stations also ends here, before `trans` reads the first
    // point.
    if (ncoef > most_coefficients || ncoef > ncom) {
        return std::nullopt;
    }
    const Points unscaled = points_of(match, model.ndim);
    const Scaling scaling = trans(unscaled);
    // Scaling would divide by this zero. A single station always ends here, for its ranges are
    // nil.
    if (scaling.scale == 0.0) {
        return all_undefined(ncom);
    }

    const Points points = scaled(unscaled, scaling);
    const Monomials monomials = monomials_of(model);
    Normals normals = empty_normals(monomials.size(), model.ndim);
    for (int i = 0; i < ncom; ++i) {
        polynor(normals, monomials, points[i], disc[i]);
    }
    const std::optional<SmallMatrix> coefficients = solve(normals);
    if (!coefficients) {
        return all_undefined(ncom);
    }

    Strains strains;
    for (int i = 0; i < ncom; ++i) {
        const Strain in_seconds =
            escale(polystr(*coefficients, monomials, points[i]), scaling.scale);
        // The conversion needs the station's true position, not the scaled point at which the
        // gradient was taken.
        strains.push_back(strlg(ellipsoid, match.cpos[i], model.ndim, in_seconds));
    }
    return strains;
}

} // namespace vombri::strain
