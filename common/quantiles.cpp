/*
 * Computes normal and chi-square quantiles, and from them the scale factors of a confidence level.
 * The factors come from the table where it has the level, and otherwise from the chi-square
 * approximation, which rests on the normal one.
 */
#include "common/quantiles.h"

#include <algorithm>
#include <cmath>

namespace vombri {

double xnorm(double p) {
    return xnorm(p, 0.0, 1.0);
}

double xnorm(double p, double mean, double sigma) {
    constexpr double c0 = 2.515517;
    constexpr double c1 = 0.802853;
    constexpr double c2 = 0.010328;
    constexpr double d1 = 1.432788;
    constexpr double d2 = 0.189269;
    constexpr double d3 = 0.001308;

    const bool is_probability = p > 0.0 && p < 1.0;
    if (!is_probability) {
        return 0.0;
    }
    // The formula serves one tail, and the other is its mirror image: p = 0.95 has a tail of 0.05,
    // t = 2.448 and z = 1.645.
    const double tail = p < 0.5 ? p : 1.0 - p;
    const double t = std::sqrt(-2.0 * std::log(tail));
    const double z = t - (c0 + c1 * t + c2 * t * t) / (1.0 + d1 * t + d2 * t * t + d3 * t * t * t);
    return mean + sigma * (p < 0.5 ? -z : z);
}

double xchisq(double p, int dof) {
    const double v = 2.0 / (9.0 * dof);
    const double root = 1.0 - v + xnorm(p) * std::sqrt(v);
    // The root can be negative: about -0.32 for p = 0.01 and `dof` = 1.
    return std::max(0.0, dof * (root * root * root));
}

double tabulated_chisq(double conf, int dof) {
    for (const TabulatedLevel& level : chitab) {
        if (level.conf == conf) {
            return level.quantiles.at(dof - 1);
        }
    }
    return xchisq(conf, dof);
}

Confidence make_confidence(double conf) {
    return {.conf = conf,
            .k1d = std::sqrt(tabulated_chisq(conf, 1)),
            .k2d = std::sqrt(tabulated_chisq(conf, 2)),
            .k3d = std::sqrt(tabulated_chisq(conf, 3))};
}

} // namespace vombri
