/*
 * Carries the least-squares fit from empty normals to its solution, and turns the gradient taken
 * from it into a strain without units. Unknowns run along the rows and displacement components
 * along the columns.
 */
#include "strain/strain_matrix.h"

namespace vombri::strain {

Vector<3> model_coordinates(const Position& position, int ndim) {
    if (ndim == 1) {
        return {position.ellht};
    }
    if (ndim == 2) {
        return {position.lat, position.lon};
    }
    return {position.lat, position.lon, position.ellht};
}

Normals empty_normals(int npar, int ndim) {
    return {.rn = {npar, npar}, .ru = {npar, ndim}};
}

void add_equation(Normals& normals, const Vector<4>& a, const Vector<3>& displacement) {
    for (int l = 0; l < a.size(); ++l) {
        for (int m = 0; m < a.size(); ++m) {
            // The normal matrix is shared, since each component has the same coefficients: a = (1,
            // 2) adds 1, 2, 2 and 4.
            normals.rn(l, m) += a[l] * a[m];
        }
        for (int k = 0; k < displacement.size(); ++k) {
            normals.ru(l, k) += a[l] * displacement[k];
        }
    }
}

std::optional<SmallMatrix> solve(Normals normals) {
    // The inversion overwrites `rn`, which is why the normals are taken by value.
    if (!minv(normals.rn).regular) {
        return std::nullopt;
    }
    return mmul(normals.rn, normals.ru);
}

Strain undefined_strain(Outcome reason) {
    Strain strain{.e = {}, .outcome = reason};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            strain.e(i, j) = undefined_marker;
        }
    }
    return strain;
}

Strain strlg(const Ellipsoid& ellipsoid, const Position& position, int ndim, Strain strain) {
    if (!is_defined(strain)) {
        return strain;
    }
    const ArcRadii radii = arc_radii(ellipsoid, in_radians(position));
    const Vector<3> metres_per_unit =
        model_coordinates({radii.rm / rho, radii.rp / rho, 1.0}, ndim);
    for (int i = 0; i < ndim; ++i) {
        for (int j = 0; j < ndim; ++j) {
            // Component i goes to metres and direction j is divided out. At 30 metres to a second
            // of latitude and 20 to one of longitude, e(0, 1) grows by 1.5, while the diagonal
            // keeps its values.
            strain.e(i, j) *= metres_per_unit[i] / metres_per_unit[j];
        }
    }
    return strain;
}

} // namespace vombri::strain
