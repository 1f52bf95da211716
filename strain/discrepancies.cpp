/*
 * Subtracts the base from the test position at each common station, keeping both the seconds of
 * arc and the metres.
 */
#include "strain/discrepancies.h"

namespace vombri::strain {

Discrepancies stadiff(const Ellipsoid& ellipsoid, const TiedNetwork& base, const TiedNetwork& test,
                      const CommonStations& common) {
    Discrepancies disc;
    for (const CommonStation& station : common) {
        const Position& from = base.stations[station.ind1].pos;
        const Position arc = position_difference(test.stations[station.ind2].pos, from);
        // Entry k belongs to `common[k]`; the listing relies on it.
        disc.push_back({arc, g2lg(ellipsoid, in_radians(from), in_radians(arc))});
    }
    return disc;
}

} // namespace vombri::strain
