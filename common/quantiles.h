#pragma once

#include <array>

namespace vombri {

/// The 95 % quantiles of chi-square for 1, 2 and 3 degrees of freedom.
inline constexpr std::array<double, 3> chi95{3.84146, 5.99147, 7.81473};

/// One confidence level with its exact quantiles for 1, 2 and 3 degrees of freedom.
struct TabulatedLevel {
    double conf = 0.0;
    std::array<double, 3> quantiles{};
};

/// The confidence levels whose chi-square quantiles are looked up, not approximated.
inline constexpr std::array<TabulatedLevel, 4> chitab{{
    {0.5, {0.454937, 1.38629, 2.36597}},
    {0.9, {2.70554, 4.60517, 6.25139}},
    {0.95, chi95},
    {0.99, {6.6349, 9.21034, 11.3449}},
}};

/// Standard normal quantile by Abramowitz and Stegun, 26.2.23; the error is below 4.5e-4.
/// 0 unless 0 < p < 1.
double xnorm(double p);

/// Quantile of the normal distribution of that `mean` and `sigma`; 0 unless 0 < p < 1.
double xnorm(double p, double mean, double sigma);

/// Chi-square quantile by Wilson and Hilferty (1931) for `dof` >= 1; never negative.
/// 2.4 % low at p = 0.95 for one degree of freedom, and closer as `dof` grows.
double xchisq(double p, int dof);

/// Chi-square quantile for 1, 2 or 3 degrees of freedom: from `chitab` when `conf` is exactly
/// one of its levels, from `xchisq` otherwise.
double tabulated_chisq(double conf, int dof);

/// The confidence level of the statistical tests, and the scale factors that blow a one-sigma
/// interval, ellipse and ellipsoid up to that level.
struct Confidence {
    double conf = 0.0; ///< the level as a probability
    double k1d = 0.0;  ///< 1-d scale factor
    double k2d = 0.0;  ///< 2-d scale factor
    double k3d = 0.0;  ///< 3-d scale factor
};

/// The scale factors of the probability 0 < `conf` < 1.
Confidence make_confidence(double conf);

} // namespace vombri
