/*
 * Derives the listed statistics from the final pass. The variance test comes first, since its
 * outcome decides whether the standard deviations are scaled; correlations and station tests do
 * not use that factor.
 */
#include "transform/statistics.h"

#include "common/arithmetic.h"
#include "transform/topocentric.h"

#include <cmath>

namespace vombri::transform {
namespace {

/// The listing converts rotations with this rounded figure.
constexpr double listed_seconds_per_radian = 206265.0;

std::array<Estimate, parameter_count> estimates_of(const Parameters& param,
                                                   const ParameterMatrix& qpar,
                                                   double variance_factor, double k1d) {
    std::array<Estimate, parameter_count> estimates;
    for (int k = 0; k < parameter_count; ++k) {
        const double units = user_units(k, listed_seconds_per_radian);
        // The cofactor is a variance in internal units, so its root is taken before the
        // conversion. A variance factor of 4 doubles the result.
        const double sigma = units * std::sqrt(variance_factor * qpar(k, k));
        // Subtracting the neutral value turns a scale of 1.000002 into an error of 2 ppm; for the
        // other parameters it subtracts 0.
        estimates[k] = {(param[k] - neutral_value(k)) * units, sigma, k1d * sigma};
    }
    return estimates;
}

/// Taken from the unscaled cofactors, so that a variance factor of 0 leaves them defined.
ParameterMatrix correlations_of(const ParameterMatrix& qpar) {
    ParameterMatrix correlations;
    for (int i = 0; i < parameter_count; ++i) {
        for (int j = 0; j < parameter_count; ++j) {
            correlations(i, j) = qpar(i, j) / (std::sqrt(qpar(i, i)) * std::sqrt(qpar(j, j)));
        }
    }
    return correlations;
}

} // namespace

std::optional<VarianceTest> var(double weighted_squares, int ncom, double conf) {
    // Three coordinates per station less seven parameters: four stations give 5, three give 2, and
    // two give -1, hence no test.
    const int df = 3 * ncom - parameter_count;
    if (df < 1) {
        return std::nullopt;
    }
    // The probability left over is split evenly, so a level of 0.95 puts 0.025 in each tail.
    const double tail = (1.0 - conf) / 2.0;
    const double vf = weighted_squares / df;
    const double lower = chisq(tail, df) / df;
    const double upper = chisq(1.0 - tail, df) / df;
    return VarianceTest{vf, lower, upper, lower < vf && vf < upper};
}

Misclosures coorddiff(const Coordinates& miscl, const CoordinateMatrix& mmat, double k3d) {
    const double crit = square(k3d);
    Misclosures misclosures;
    for (int k = 0; k < miscl.size() / 3; ++k) {
        double chi_square = 0.0;
        // Both loops cover the station's own north, east and up, so just its 3 by 3 diagonal block
        // of the weight matrix takes part. Correlations with other stations enter through the
        // inversion alone.
        for (int a = coordinate(k, 0); a <= coordinate(k, 2); ++a) {
            for (int b = coordinate(k, 0); b <= coordinate(k, 2); ++b) {
                chi_square += miscl[a] * mmat(a, b) * miscl[b];
            }
        }
        const Local difference = of_station(miscl, k);
        misclosures.push_back(
            {difference, spatial_length(difference), chi_square, crit, passes(chi_square, crit)});
    }
    return misclosures;
}

Statistics statistics_of(const Iteration& iteration, const Conditions& conditions,
                         const Correction& correction, const Confidence& confidence) {
    const std::optional<VarianceTest> variance =
        var(iteration.residuals.weighted_squares, conditions.miscl.size() / 3, confidence.conf);
    // A missing test counts like a passed one: the factor stays 1 and the a priori covariances
    // stand.
    const double variance_factor = variance && !variance->passed ? variance->vf : 1.0;
    return {.variance = variance,
            .estimates =
                estimates_of(iteration.param, correction.qpar, variance_factor, confidence.k1d),
            .correlations = correlations_of(correction.qpar),
            .misclosures = coorddiff(conditions.miscl, correction.mmat, confidence.k3d)};
}

} // namespace vombri::transform
