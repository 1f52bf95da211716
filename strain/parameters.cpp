/*
 * Splits each station's strain matrix into an antisymmetric part, which gives the rotations, and a
 * symmetric part, whose axes give the principal strains. The horizontal values are then scaled to
 * millionths and held against a limit.
 */
#include "strain/parameters.h"

#include "common/arithmetic.h"
#include "regions/eigen.h"

#include <cmath>

namespace vombri::strain {
namespace {

StrainTest test_of(const Strain& strain, const StrainParameters& horizontal, double spec2d) {
    const PrincipalStrain& first = horizontal.principal[0];
    const PrincipalStrain& second = horizontal.principal[1];
    // Magnitude decides here, not the algebraic order in which the strains arrive: with 2e-6 first
    // and -5e-6 second, the major strain is -5 ppm and the minor 2 ppm.
    const bool first_is_major = std::abs(first.ps) >= std::abs(second.ps);

    StrainTest test{.spec2d = spec2d,
                    .rotation = horizontal.rot[0] * million,
                    .major = (first_is_major ? first : second).ps * million,
                    .minor = (first_is_major ? second : first).ps * million,
                    .azimuth = (first_is_major ? first : second).iaz};
    // An undefined strain carries only markers, which are no values to test, so its marks stay
    // `not_applicable`.
    if (is_defined(strain)) {
        test.rotation_mark = passes(std::abs(test.rotation), spec2d) ? Mark::pass : Mark::fail;
        test.major_mark = passes(std::abs(test.major), spec2d) ? Mark::pass : Mark::fail;
    }
    return test;
}

} // namespace

PrincipalStrains strnell(const SymmetricMatrix<3>& symmetric) {
    // The plain variant always has a result.
    const regions::Axes axes = regions::principal_axes(symmetric, regions::Variant::plain).value();
    PrincipalStrains principal;
    for (int k = 0; k < 3; ++k) {
        principal[k] = {axes[k].value, axes[k].iaz, axes[k].inc};
    }
    return principal;
}

StrainParameters strnprm(int ndim, const Strain& strain) {
    StrainParameters parameters;
    if (!is_defined(strain)) {
        parameters.rot.fill(undefined_marker);
        parameters.principal.fill({.ps = undefined_marker});
        return parameters;
    }
    // This must return before `strnell`, which takes only orders 2 and 3.
    if (ndim == 1) {
        return parameters;
    }

    const Matrix<3>& e = strain.e;
    // With e(0, 1) = 3e-6 and e(1, 0) = 1e-6 the rotation is 1e-6, and the symmetric element
    // formed below is 2e-6.
    const auto antisymmetric = [&e](int i, int j) { return 0.5 * (e(i, j) - e(j, i)); };
    if (ndim == 2) {
        parameters.rot = {antisymmetric(0, 1), 0.0, 0.0};
    } else {
        parameters.rot = {antisymmetric(1, 2), antisymmetric(2, 0), antisymmetric(0, 1)};
    }

    SymmetricMatrix<3> symmetric(ndim);
    for (int i = 0; i < ndim; ++i) {
        for (int j = 0; j <= i; ++j) {
            symmetric(i, j) = 0.5 * (e(i, j) + e(j, i));
        }
    }
    parameters.principal = strnell(symmetric);
    return parameters;
}

Results evaluate(const Strains& strains, int ndim, double spec2d) {
    Results results;
    for (const Strain& strain : strains) {
        const StrainParameters parameters = strnprm(ndim, strain);
        // The axes of a full three-dimensional strain may be tilted, so its north and east part is
        // analysed afresh for the horizontal test.
        const StrainParameters horizontal = ndim == 3 ? strnprm(2, strain) : parameters;
        results.push_back({strain, parameters, horizontal, test_of(strain, horizontal, spec2d)});
    }
    return results;
}

} // namespace vombri::strain
