/*
 * Subtracts base from test positions station by station, and adds the two networks' covariances
 * into one matrix for all the differences. The matrix is filled first, because each station's
 * standard deviations are read from its diagonal.
 */
#include "difference/discrepancies.h"

#include <cmath>

namespace vombri::difference {
namespace {

Local standard_deviations(const Covariance& cov, int station) {
    const auto sigma = [&](int component) {
        const int i = coordinate(station, component);
        return std::sqrt(cov(i, i));
    };
    return {sigma(0), sigma(1), sigma(2)};
}

} // namespace

Discrepancies xdiff(const Ellipsoid& ellipsoid, const Network& base, const Network& test,
                    const CommonStations& common, int ifix) {
    Discrepancies result;
    // Three components for each station, so 4 common stations give order 12.
    result.covdx.resize(3 * common.size());
    for (int i = 0; i < result.covdx.order(); ++i) {
        for (int j = 0; j <= i; ++j) {
            const CovariancePair cov = common_covariance(base, test, common, i, j);
            result.covdx(i, j) = cov.base + cov.test;
        }
    }

    // `ifix` counts among the common stations, so `ind1` turns it into a base station. Distances
    // therefore rest on base positions alone.
    const Frame fixed = frame_at(ellipsoid, base.stations[common[ifix].ind1].position);
    for (int k = 0; k < common.size(); ++k) {
        const Geodetic& from = base.stations[common[k].ind1].position;
        const Geodetic& to = test.stations[common[k].ind2].position;
        const Local dx = g2lg(ellipsoid, from, geodetic_difference(to, from));
        result.stations.push_back(
            {.dx = dx,
             .sigma = standard_deviations(result.covdx, k),
             .dx2d = horizontal_length(dx),
             .dx3d = spatial_length(dx),
             .dist = spatial_length(offset_in(fixed, plh2xyz(ellipsoid, from)))});
    }
    return result;
}

} // namespace vombri::difference
