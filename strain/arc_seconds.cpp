/*
 * Converts angles and positions between seconds of arc and degrees, radians or metres.
 */
#include "strain/arc_seconds.h"

namespace vombri::strain {

double dms2sec(const Dms& angle) {
    // The signs come off first: -1 30 0 gives 3600 + 1800 = 5400, then -5400. Signed parts would
    // add up to -1800.
    const Dms parts = made_positive(angle);
    const double seconds = 3600.0 * parts.degrees + 60.0 * parts.minutes + parts.seconds;
    const bool has_minus = angle.degrees < 0 || angle.minutes < 0 || angle.seconds < 0.0;
    return has_minus ? -seconds : seconds;
}

Dms sec2dms(double seconds) {
    return split_degrees(seconds / 3600.0);
}

Geodetic in_radians(const Position& position) {
    return {position.lat / rho, position.lon / rho, position.ellht};
}

Position position_difference(const Position& to, const Position& from) {
    // From 179.5 to -179.5 degrees the raw difference of -359 degrees becomes +1, or 3600 seconds.
    return {.lat = to.lat - from.lat,
            .lon = longitude_difference(to.lon, from.lon, 360.0 * 3600.0),
            .ellht = to.ellht - from.ellht};
}

Position lg2g(const Ellipsoid& ellipsoid, const Position& base, const Local& difference) {
    const ArcRadii radii = arc_radii(ellipsoid, in_radians(base));
    return {difference.north / radii.rm * rho, difference.east / radii.rp * rho, difference.up};
}

} // namespace vombri::strain
