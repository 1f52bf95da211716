#pragma once

// From a strain matrix to its rotation and principal strains, and their tests.

#include "common/packed.h"
#include "strain/strain_matrix.h"

#include <array>

namespace vombri::strain {

/// Strains and rotations are listed and tested in millionths: ppm and microradians.
inline constexpr double million = 1.0e6;

struct PrincipalStrain {
    double ps = 0.0; ///< the strain: an extension is positive, a contraction negative
    int iaz = 0;     ///< azimuth of its axis, whole degrees clockwise from north, 0 to 359
    int inc = 0;     ///< inclination of its axis, whole degrees, -90 to 90
};

/// Algebraically largest first. In two dimensions the third is all zeros.
using PrincipalStrains = std::array<PrincipalStrain, 3>;

/// The principal strains of the `symmetric` part of a strain matrix, of order 2 or 3.
PrincipalStrains strnell(const SymmetricMatrix<3>& symmetric);

struct StrainParameters {
    /// Differential rotations in radians. In two dimensions (exy - eyx) / 2 and two zeros; in three
    /// (eyz - ezy) / 2, (ezx - exz) / 2 and (exy - eyx) / 2.
    std::array<double, 3> rot{};

    PrincipalStrains principal{};
};

/// The parameters of the leading `ndim` by `ndim` part of `strain`; zeros for `ndim` = 1. For an
/// undefined strain the rotations and principal strains are the marker, and the angles 0.
StrainParameters strnprm(int ndim, const Strain& strain);

enum class Mark { pass, fail, not_applicable };

/// A horizontal strain held against the accuracy specification.
struct StrainTest {
    double spec2d = 0.0;   ///< the limit of both magnitudes, ppm
    double rotation = 0.0; ///< microradians
    double major = 0.0;    ///< the principal strain of larger magnitude, the first on a tie; ppm
    double minor = 0.0;    ///< the other, ppm
    int azimuth = 0;       ///< of the major axis
    Mark rotation_mark = Mark::not_applicable;
    Mark major_mark = Mark::not_applicable;
};

/// All that the outputs say of one station's strain.
struct StationResult {
    Strain strain;
    StrainParameters parameters; ///< in the dimension of the strain
    StrainParameters horizontal; ///< of its north and east part
    StrainTest test;             ///< of `horizontal`
};

using Results = Table<StationResult, msta>;

/// The parameters and tests of `strains` of dimension `ndim`, against `spec2d` ppm.
Results evaluate(const Strains& strains, int ndim, double spec2d);

} // namespace vombri::strain
