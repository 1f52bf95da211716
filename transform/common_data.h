#pragma once

#include "common/network.h"
#include "transform/sizes.h"

namespace vombri::transform {

/// One position for each common station.
using Positions = Table<Geodetic, max>;

/// What both networks say of their common stations, in the order of the base network.
struct CommonData {
    CommonStations stations;
    Positions test;
    Positions base;
    CoordinateMatrix ct; ///< covariance of the test network's positions, square metres
    CoordinateMatrix cb; ///< covariance of the base network's positions, square metres
};

/// Gathers the common stations of two networks of at most `max` stations each.
CommonData sortdata(const Network& base, const Network& test);

} // namespace vombri::transform
