#pragma once

// The combined least-squares adjustment. Both networks' coordinates are observations, and each
// common station gives the condition
//
//     R (x_test + v_test) + T - (x_base + v_base) = 0,
//
// or, linearised at the current parameters,  A dparam + B resid + miscl = 0.

#include "transform/parameters.h"
#include "transform/sizes.h"

#include <optional>

namespace vombri::transform {

/// A vector over all observations, in its two halves.
struct BothNetworks {
    Coordinates test;
    Coordinates base;
};

/// What is to be adjusted.
struct Problem {
    BothNetworks coord;         ///< the observed coordinates in the topocentric frame, metres
    const CoordinateMatrix& ct; ///< covariance of the test half
    const CoordinateMatrix& cb; ///< covariance of the base half
    APriori a_priori;
};

using DesignMatrix = Matrix<3 * max, parameter_count>;

struct Design {
    DesignMatrix amat; ///< A: derivatives of the misclosures by the parameters
    Matrix<3> rmat;    ///< R: the small-angle rotations, with the scale factor on the diagonal
};

/// A and R at the parameters `param` and the `test` coordinates.
Design a_matrix(const Parameters& param, const Coordinates& test);

/// B: derivatives of the misclosures by the observations. It is R down the diagonal of the test
/// half and minus the identity over the base half, so R is all that is stored.
struct ConditionMatrix {
    Matrix<3> rmat;
    int n3 = 0; ///< three times the number of common stations

    int rows() const { return n3; }
    int columns() const { return 2 * n3; }
    double operator()(int i, int j) const;
};

/// B for `ncom` common stations.
ConditionMatrix b_matrix(const Matrix<3>& rmat, int ncom);

/// The misclosures R x_test + T - x_base, metres.
Coordinates w_vector(const Matrix<3>& rmat, const Parameters& param, const BothNetworks& coord);

/// The conditions, linearised at one set of parameters.
struct Conditions {
    Parameters param;     ///< those parameters
    DesignMatrix amat;    ///< A
    ConditionMatrix bmat; ///< B
    Coordinates miscl;    ///< the misclosures
};

Conditions linearise(const Problem& problem, const Parameters& param);

/// Why there is no solution.
struct Singularity {
    enum class Of { misclosure_covariance, normals };
    Of matrix = Of::normals;
    int station = 0; ///< for the misclosure covariance: the common station at which it failed
};

/// The solution of the linearised conditions; it has no meaning when there is a `singularity`.
struct Correction {
    CoordinateMatrix mmat;  ///< inverse of the misclosure covariance M = cb + B_test ct B_test'
    ParameterMatrix qpar{}; ///< cofactors of the parameters, (A' M^-1 A + pmat)^-1
    Parameters dparam{};    ///< -qpar (A' M^-1 miscl + pmat (param - a-priori values))
    std::optional<Singularity> singularity{};
};

/// The corrections to the parameters at which `conditions` were linearised.
Correction d_vector(const Problem& problem, const Conditions& conditions);

struct Residuals {
    BothNetworks resid; ///< -C B' M^-1 r with r = A dparam + miscl, metres

    /// resid' C^-1 resid, found as r' M^-1 r. That form needs no inverse of either network's
    /// covariance, which does not exist when the network holds a station fixed.
    double weighted_squares = 0.0;
};

/// The residuals that go with `correction`.
Residuals residuals(const Problem& problem, const Conditions& conditions,
                    const Correction& correction);

/// The iteration ends when the norm of a pass's corrections, in their mixed units, is below this.
inline constexpr double tol = 1.0e-5;

inline constexpr int most_passes = 4;

struct Iteration {
    Parameters param;       ///< after the last pass
    int iter = 0;           ///< number of passes begun
    bool converged = false; ///< whether `tol` ended the iteration, and not `most_passes`
    Residuals residuals{};  ///< of the last pass
    std::optional<Singularity> singularity{}; ///< what ended the last pass early, if anything
};

/// Iterates from the a-priori values. The observed coordinates stay as they are throughout.
Iteration iterate(const Problem& problem);

} // namespace vombri::transform
