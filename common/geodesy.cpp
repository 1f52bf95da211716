/*
 * Computes ellipsoid shapes, radii of curvature and changes of coordinates. There are two ways to
 * a local north, east and up difference. One scales small differences of latitude and longitude by
 * the radii at a base point, through g2lg. The other turns both points into earth-centred
 * coordinates and rotates their difference, through frame_at and offset_in. Angles are in radians
 * throughout.
 */
#include "common/geodesy.h"

#include "common/angles.h"
#include "common/arithmetic.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace vombri {

// The flattening is 1 / rf, so b is a * (1 - 1 / rf): with a = 1 and rf = 2, b is 0.5 and e2 is
// 0.75. A zero rf would divide by zero.
Ellipsoid make_ellipsoid(std::string ellname, double a, double rf) {
    const double b = a * (rf - 1.0) / rf;
    return {.ellname = std::move(ellname), .a = a, .rf = rf, .b = b, .e2 = 1.0 - square(b / a)};
}

Ellipsoid nad27() {
    return make_ellipsoid("NAD27 (Clarke 1886)", 6378206.4, 294.9786982);
}

Ellipsoid nad83() {
    return make_ellipsoid("NAD83 (GRS80,WGS84)", 6378137.0, 298.257222101);
}

double horizontal_length(const Local& difference) {
    return std::sqrt(square(difference.north) + square(difference.east));
}

double spatial_length(const Local& difference) {
    return std::sqrt(square(difference.north) + square(difference.east) + square(difference.up));
}

double prime_vertical_radius(const Ellipsoid& ellipsoid, double lat) {
    return ellipsoid.a / std::sqrt(1.0 - ellipsoid.e2 * square(std::sin(lat)));
}

ArcRadii arc_radii(const Ellipsoid& ellipsoid, const Geodetic& point) {
    const double n = prime_vertical_radius(ellipsoid, point.lat);
    // The meridian radius is a (1 - e2) / (1 - e2 sin² lat)^1.5; n already holds the power 0.5, so
    // one more division completes it.
    const double m = n * (1.0 - ellipsoid.e2) / (1.0 - ellipsoid.e2 * square(std::sin(point.lat)));
    return {.rm = m + point.ellht, .rp = (n + point.ellht) * std::cos(point.lat)};
}

Cartesian plh2xyz(const Ellipsoid& ellipsoid, const Geodetic& position) {
    const auto& [lat, lon, h] = position;
    const double n = prime_vertical_radius(ellipsoid, lat);
    return {.x = (n + h) * std::cos(lat) * std::cos(lon),
            .y = (n + h) * std::cos(lat) * std::sin(lon),
            .z = (n * (1.0 - ellipsoid.e2) + h) * std::sin(lat)};
}

LocalAxes local_axes(const Geodetic& point) {
    return {std::sin(point.lat), std::cos(point.lat), std::sin(point.lon), std::cos(point.lon)};
}

Local ct2lg(const LocalAxes& axes, const Cartesian& difference) {
    // These names bind by position and must follow the order of the members. At latitude 0 and
    // longitude 0 the result is north = dz, east = dy and up = dx.
    const auto& [sin_lat, cos_lat, sin_lon, cos_lon] = axes;
    const auto& [dx, dy, dz] = difference;
    return {.north = -sin_lat * cos_lon * dx - sin_lat * sin_lon * dy + cos_lat * dz,
            .east = -sin_lon * dx + cos_lon * dy,
            .up = cos_lat * cos_lon * dx + cos_lat * sin_lon * dy + sin_lat * dz};
}

Local g2lg(const Ellipsoid& ellipsoid, const Geodetic& base, const Geodetic& difference) {
    // The radii at the base serve for the whole difference, which is why it has to be small.
    const ArcRadii radii = arc_radii(ellipsoid, base);
    return {.north = radii.rm * difference.lat,
            .east = radii.rp * difference.lon,
            .up = difference.ellht};
}

Geodetic geodetic_difference(const Geodetic& to, const Geodetic& from) {
    return {.lat = to.lat - from.lat,
            .lon = longitude_difference(to.lon, from.lon, 2.0 * std::numbers::pi),
            .ellht = to.ellht - from.ellht};
}

Frame frame_at(const Ellipsoid& ellipsoid, const Geodetic& origin) {
    return {.origin = plh2xyz(ellipsoid, origin), .axes = local_axes(origin)};
}

// A chord, not a path over the surface: a distant point at the origin's own height comes out with
// a negative up.
Local offset_in(const Frame& frame, const Cartesian& position) {
    const Cartesian& origin = frame.origin;
    return ct2lg(frame.axes, {position.x - origin.x, position.y - origin.y, position.z - origin.z});
}

} // namespace vombri
