#include "common/accuracy.h"

#include "common/quantiles.h"

#include <cmath>

namespace vombri {
namespace {

/// How many sigmas a 95 % limit of that dimension is.
double k95(int dimension) {
    return std::sqrt(chi95.at(dimension - 1));
}

} // namespace

double sigc(const Accuracy& accuracy) {
    return accuracy.const95.value_or(0.0) / k95(accuracy.etype);
}

double sigv(const Accuracy& accuracy) {
    return accuracy.varppm95 / k95(accuracy.etype);
}

double spec2d(const Accuracy& accuracy) {
    // A 2D limit must come back exactly: the listing truncates it to whole ppm.
    if (accuracy.etype == 2) {
        return accuracy.varppm95;
    }
    return accuracy.varppm95 * k95(2) / k95(accuracy.etype);
}

double allowed_error(const Accuracy& accuracy, double distance, double k) {
    return k * (sigc(accuracy) + sigv(accuracy) * 1.0e-6 * distance);
}

} // namespace vombri
