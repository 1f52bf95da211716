/*
 * Cuts two networks down to their common stations, pairing positions and covariances in the order
 * `sortnet` gives, so that row 3k + c belongs to station k throughout.
 */
#include "transform/common_data.h"

namespace vombri::transform {

CommonData sortdata(const Network& base, const Network& test) {
    const CommonStations stations = sortnet(base.stations, test.stations);
    const int n3 = 3 * stations.size();
    CommonData common{.stations = stations, .test = {}, .base = {}, .ct = {n3, n3}, .cb = {n3, n3}};
    for (const CommonStation& station : stations) {
        common.test.push_back(test.stations[station.ind2].position);
        common.base.push_back(base.stations[station.ind1].position);
    }
    for (int i = 0; i < n3; ++i) {
        // One lookup fills both (i, j) and (j, i), so `common_covariance` is asked for j <= i
        // only.
        for (int j = 0; j <= i; ++j) {
            const CovariancePair cov = common_covariance(base, test, stations, i, j);
            common.ct(i, j) = common.ct(j, i) = cov.test;
            common.cb(i, j) = common.cb(j, i) = cov.base;
        }
    }
    return common;
}

} // namespace vombri::transform
