/*
 * Reduces the discrepancies in three independent ways: mean and spread, largest value, and a test
 * against the accuracy specification. The first two go through `quantities`, so that an index
 * means the same quantity in both results. The tests read the 2D and 3D lengths directly and keep
 * the order of the stations.
 */
#include "difference/statistics.h"

#include "common/arithmetic.h"

#include <cmath>

namespace vombri::difference {

Quantities quantities(const Discrepancy& discrepancy) {
    const Local& dx = discrepancy.dx;
    return {dx.north, dx.east, dx.up, discrepancy.dx2d, discrepancy.dx3d};
}

Means dxmean(const Discrepancies& discrepancies) {
    const int ncom = discrepancies.stations.size();
    Means result;
    for (int q = 0; q < quantity_count; ++q) {
        double sum = 0.0;
        for (const Discrepancy& station : discrepancies.stations) {
            sum += quantities(station)[q];
        }
        result.mean[q] = sum / ncom;

        double squares = 0.0;
        // A second pass is needed because the deviations are taken from the finished mean. For
        // values 1 and 3 the mean is 2, the squares add up to 2, and dividing by 2 - 1 gives a
        // deviation of 1.41.
        for (const Discrepancy& station : discrepancies.stations) {
            squares += square(quantities(station)[q] - result.mean[q]);
        }
        result.standard_deviation[q] = ncom > 1 ? std::sqrt(squares / (ncom - 1)) : no_value;
    }
    // This is not the mean of the 3D lengths. Two stations displaced by +1 and -1 to the north
    // have a mean 3D length of 1, but a mean vector of length 0.
    result.length_of_means = spatial_length({result.mean[0], result.mean[1], result.mean[2]});
    return result;
}

Maxima dxmax(const Discrepancies& discrepancies) {
    Maxima maxima;
    for (int k = 0; k < discrepancies.stations.size(); ++k) {
        const Quantities values = quantities(discrepancies.stations[k]);
        for (int q = 0; q < quantity_count; ++q) {
            // Magnitudes are compared but the signed value is stored: -0.05 replaces 0.03 and is
            // kept as -0.05.
            if (k == 0 || std::abs(values[q]) > std::abs(maxima[q].value)) {
                maxima[q] = {.station = k, .value = values[q]};
            }
        }
    }
    return maxima;
}

SpecificationTests specs(const Discrepancies& discrepancies, const Accuracy& accuracy,
                         const Confidence& confidence) {
    SpecificationTests tests;
    for (const Discrepancy& station : discrepancies.stations) {
        const auto test = [&](double error, double k) {
            // The limit is worked out afresh for each station at its own distance; the 2D and 3D
            // tests differ only in the error and the factor `k`.
            const double limit = allowed_error(accuracy, station.dist, k);
            return LimitTest{error, limit, passes(error, limit)};
        };
        tests.push_back({.dist = station.dist,
                         .horizontal = test(station.dx2d, confidence.k2d),
                         .spatial = test(station.dx3d, confidence.k3d)});
    }
    return tests;
}

} // namespace vombri::difference
