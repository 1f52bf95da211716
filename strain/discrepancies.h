#pragma once

#include "strain/networks.h"

namespace vombri::strain {

/// Test minus base at one common station.
struct Discrepancy {
    Position arc; ///< in seconds of arc, which the strain is fitted to
    Local metres; ///< in the local frame at the base position
};

using Discrepancies = Table<Discrepancy, msta>;

/// The discrepancy table: one entry for each of the `common` stations.
Discrepancies stadiff(const Ellipsoid& ellipsoid, const TiedNetwork& base, const TiedNetwork& test,
                      const CommonStations& common);

} // namespace vombri::strain
