/*
 * Reads networks with their observation ties and brings two of them together. Reading runs
 * strictly forward through the heading, stations, covariance, tie count and ties. Matching then
 * keeps the base position of each common station and puts the ties of both networks into one
 * table.
 */
#include "strain/networks.h"

#include "common/stop.h"

namespace vombri::strain {

TiedNetwork rdnet(InputFile& file) {
    const auto [heading, nsta] = read_heading(file);
    TiedNetwork network;
    network.heading = heading;
    for (int i = 0; i < nsta; ++i) {
        const StationRecord station = read_station(file, SecondHeight::ignored);
        const auto& [lat, lon, ellht] = station.position;
        network.stations.push_back({station.name, {dms2sec(lat), dms2sec(lon), ellht}});
    }
    // Nothing of the covariance is kept, but the tie count lies behind it, and the number of
    // stations tells how much to pass over.
    skip_covariance(file, network.stations.size());

    const int nt = read_tie_count(file);
    if (nt > mobs) {
        throw too_many_observations(nt, mobs);
    }
    for (int i = 0; i < nt; ++i) {
        network.ties.push_back(read_tie(file));
    }
    return network;
}

Match sortnet(const TiedNetwork& base, const TiedNetwork& test) {
    Match match;
    match.common = vombri::sortnet(base.stations, test.stations);
    for (const CommonStation& station : match.common) {
        match.cpos.push_back(base.stations[station.ind1].pos);
    }
    // Test ties are looked up among the base stations as well, because neighbours are found by
    // comparing tie ends with `ind1`.
    for (const TiedNetwork* network : {&base, &test}) {
        for (const TieRecord& tie : network->ties) {
            match.itie.push_back({.type = tie.tietyp,
                                  .from = find_station(base.stations, tie.tiefrom),
                                  .to = find_station(base.stations, tie.tieto)});
        }
    }
    return match;
}

} // namespace vombri::strain
