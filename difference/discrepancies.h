#pragma once

#include "common/network.h"

namespace vombri::difference {

/// Where the test network puts one station, seen from where the base network puts it. In metres.
struct Discrepancy {
    Local dx;          ///< test minus base, in the local frame at the base position
    Local sigma;       ///< standard deviations of `dx`; `no_value` for a negative variance
    double dx2d = 0.0; ///< horizontal length of `dx`
    double dx3d = 0.0; ///< spatial length of `dx`
    double dist = 0.0; ///< straight-line distance from the fixed station, in the base network
};

struct Discrepancies {
    Table<Discrepancy, msta> stations; ///< in the order of the common stations
    Covariance covdx; ///< covariance of all `dx`: the sum of both networks', taken as uncorrelated
};

/// The discrepancies of the `common` stations, of which the one at `ifix` is the fixed station.
Discrepancies xdiff(const Ellipsoid& ellipsoid, const Network& base, const Network& test,
                    const CommonStations& common, int ifix);

} // namespace vombri::difference
