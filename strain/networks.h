#pragma once

#include "common/network_file.h"
#include "strain/arc_seconds.h"

#include <optional>
#include <string>

namespace vombri::strain {

struct ArcStation {
    std::string name;
    Position pos; ///< in seconds of arc
};

/// What the strain analysis needs of a network: its ties, but no covariance.
struct TiedNetwork {
    Heading heading;
    Table<ArcStation, msta> stations;
    Table<TieRecord, mobs> ties;
};

/// Reads a whole network data file, passing over its scale record and covariance rows. More than
/// `msta` stations or `mobs` ties are a fatal exit.
TiedNetwork rdnet(InputFile& file);

/// An observation tie. Each end is a position in the base network, which need not be a common
/// station; none for a name that the base network lacks.
struct Tie {
    int type = 0;
    std::optional<int> from;
    std::optional<int> to;
};

/// The two networks brought together.
struct Match {
    CommonStations common;
    Table<Position, msta> cpos; ///< base position of each common station
    Table<Tie, 2 * mobs> itie;  ///< the tie table: the base network's ties, then the test network's
};

/// Finds the common stations and builds the tie table.
Match sortnet(const TiedNetwork& base, const TiedNetwork& test);

/// The number by which GLAVUP's outputs know a station: its place in the base file, from 1.
inline int station_number(const CommonStation& station) {
    return station.ind1 + 1;
}

} // namespace vombri::strain
