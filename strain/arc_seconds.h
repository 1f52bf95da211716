#pragma once

// The strain analysis keeps latitudes and longitudes in seconds of arc.

#include "common/angles.h"
#include "common/geodesy.h"

namespace vombri::strain {

/// A position, or the difference of two.
struct Position {
    double lat = 0.0;   ///< latitude, seconds of arc, north positive
    double lon = 0.0;   ///< longitude, seconds of arc, east positive
    double ellht = 0.0; ///< ellipsoidal height, metres
};

/// Degrees, minutes and seconds to seconds of arc; a minus on any part makes the angle negative.
double dms2sec(const Dms& angle);

/// Seconds of arc to degrees, minutes and seconds, as `split_degrees` gives them.
Dms sec2dms(double seconds);

Geodetic in_radians(const Position& position);

/// `to - from`, with the longitudes' difference reduced to within 180 degrees.
Position position_difference(const Position& to, const Position& from);

/// North, east and up metres at `base` to a difference of positions; the inverse of `g2lg`.
Position lg2g(const Ellipsoid& ellipsoid, const Position& base, const Local& difference);

} // namespace vombri::strain
