#pragma once

// Into the topocentric frame, which is the local frame at the fixed station's base position, and
// back out of it.

#include "transform/common_data.h"

namespace vombri::transform {

/// North, east and up of each of `positions` in the one `frame`, metres.
Coordinates geo2top(const Ellipsoid& ellipsoid, const Frame& frame, const Positions& positions);

/// The three values of one station.
inline Local of_station(const Coordinates& values, int station) {
    return {values[coordinate(station, 0)],
            values[coordinate(station, 1)],
            values[coordinate(station, 2)]};
}

/// Rotates a north-east-up difference into an earth-centred one; the inverse of `ct2lg`.
Cartesian lg2ct(const LocalAxes& axes, const Local& difference);

/// Earth-centred to geodetic coordinates, by iteration to 1e-12 radians and 1e-5 metres. The
/// longitude lies within 180 degrees either way. It ends on every input, and holds at the poles.
Geodetic xyz2ell(const Ellipsoid& ellipsoid, const Cartesian& position);

/// The transformed test positions: the `base` coordinates in `frame` plus the misclosures `miscl`.
Positions xform(const Ellipsoid& ellipsoid, const Frame& frame, const Coordinates& base,
                const Coordinates& miscl);

} // namespace vombri::transform
