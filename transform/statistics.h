#pragma once

#include "common/geodesy.h"
#include "common/quantiles.h"
#include "transform/adjustment.h"

#include <array>
#include <optional>

namespace vombri::transform {

/// Chi-square quantile of the variance test; see `xchisq`.
inline double chisq(double p, int dof) {
    return xchisq(p, dof);
}

/// The two-tailed chi-square test of the variance factor.
struct VarianceTest {
    double vf = 0.0;     ///< the variance factor
    double lower = 0.0;  ///< the bounds that it lies between, with the confidence level's
    double upper = 0.0;  ///< probability, when the covariances are right
    bool passed = false; ///< strictly between them
};

/// Tests the variance factor of `ncom` common stations at the level `conf`. The degrees of freedom
/// are 3 `ncom` - 7, whatever the constraints; with fewer than one there is no test.
std::optional<VarianceTest> var(double weighted_squares, int ncom, double conf);

/// One parameter, in seconds of arc, metres or ppm.
struct Estimate {
    double value = 0.0;
    double sigma = 0.0;    ///< includes the variance factor when its test failed
    double interval = 0.0; ///< half the width of the confidence interval
};

/// One station after the transformation.
struct Misclosure {
    Local difference;        ///< transformed minus base, metres
    double length = 0.0;     ///< of `difference`
    double chi_square = 0.0; ///< weighted by the station's block of the inverse of the whole M
    double crit = 0.0;       ///< the critical value
    bool passed = false;
};

using Misclosures = Table<Misclosure, max>;

/// Tests each station's part of `miscl`; `mmat` is the inverse of their covariance.
Misclosures coorddiff(const Coordinates& miscl, const CoordinateMatrix& mmat, double k3d);

/// All that the listing says of the solution.
struct Statistics {
    std::optional<VarianceTest> variance;
    std::array<Estimate, parameter_count> estimates;
    ParameterMatrix correlations;
    Misclosures misclosures;
};

/// The statistics of `iteration`, whose final pass gave `conditions` and `correction`.
Statistics statistics_of(const Iteration& iteration, const Conditions& conditions,
                         const Correction& correction, const Confidence& confidence);

} // namespace vombri::transform
