/*
 * Converts the user's constraints into starting values and weights in radians, metres and a plain
 * scale factor.
 */
#include "transform/parameters.h"

#include "common/arithmetic.h"

namespace vombri::transform {
namespace {

/// The standard deviation that the two special answers stand for.
double effective(double sdpar) {
    // A weight is one over the squared deviation, so a literal 0 would divide by zero.
    if (sdpar == 0.0) {
        return 1.0e-33;
    }
    return sdpar == 999.0 ? 1.0e33 : sdpar;
}

} // namespace

double user_units(int k, double seconds_per_radian) {
    if (k < first_translation) {
        return seconds_per_radian;
    }
    return k == scale_factor ? 1.0e6 : 1.0;
}

APriori a_priori(const std::optional<Constraints>& constraints) {
    APriori result;
    for (int k = 0; k < parameter_count; ++k) {
        result.param.push_back(neutral_value(k));
        if (constraints) {
            const auto& [value, sdpar] = (*constraints)[k];
            const double units = user_units(k, exact_seconds_per_radian);
            // The typed value is an offset from neutral: a scale error of 2 ppm gives 1 + 2 /
            // 1.0e6 = 1.000002.
            result.param[k] += value / units;
            result.pmat(k, k) = 1.0 / square(effective(sdpar) / units);
        }
    }
    return result;
}

} // namespace vombri::transform
