/*
 * Carries positions between geodetic coordinates and the local north, east, up frame at the fixed
 * station. The way in passes through geocentric coordinates, and xform goes back the same way
 * after adding the misclosures. Coordinates are flat vectors with three values per station, so
 * station order is kept throughout.
 */
#include "transform/topocentric.h"

#include "common/arithmetic.h"

#include <cmath>
#include <numbers>

namespace vombri::transform {

Coordinates geo2top(const Ellipsoid& ellipsoid, const Frame& frame, const Positions& positions) {
    Coordinates coordinates;
    for (const Geodetic& position : positions) {
        for (const double value : components(offset_in(frame, plh2xyz(ellipsoid, position)))) {
            coordinates.push_back(value);
        }
    }
    return coordinates;
}

// Rotates a difference without moving the origin, which the caller adds. At latitude 0 and
// longitude 0, north maps to z, east to y and up to x.
Cartesian lg2ct(const LocalAxes& axes, const Local& difference) {
    const auto& [sin_lat, cos_lat, sin_lon, cos_lon] = axes;
    const auto& [dn, de, du] = difference;
    return {.x = -sin_lat * cos_lon * dn - sin_lon * de + cos_lat * cos_lon * du,
            .y = -sin_lat * sin_lon * dn + cos_lon * de + cos_lat * sin_lon * du,
            .z = cos_lat * dn + sin_lat * du};
}

Geodetic xyz2ell(const Ellipsoid& ellipsoid, const Cartesian& position) {
    constexpr double latitude_tolerance = 1.0e-12;
    constexpr double height_tolerance = 1.0e-5;
    constexpr int pass_limit = 100; // a point near the surface takes about six

    const auto& [x, y, z] = position;
    const double e2 = ellipsoid.e2;
    const double p = std::sqrt(square(y) + square(x));
    // On the axis the longitude is undefined and is set to 0. The sign of z picks the pole, and
    // the height is measured from the semi-minor axis.
    if (p == 0.0) {
        return {std::copysign(std::numbers::pi / 2.0, z), 0.0, std::abs(z) - ellipsoid.b};
    }
    // Within some 60 km of a pole the cosine of the latitude has too few digits for the height.
    const bool near_pole = p < 0.01 * std::abs(z);

    Geodetic result{.lat = std::atan2(z, p / (1.0 - e2)), .lon = std::atan2(y, x), .ellht = 0.0};
    // Each pass takes the height from the previous latitude, then the latitude from that new
    // height. Both must settle before the loop ends; at the pass limit the last values are
    // returned without a signal.
    for (int pass = 0; pass < pass_limit; ++pass) {
        const Geodetic old = result;
        const double rn = prime_vertical_radius(ellipsoid, old.lat);
        // Dividing by the sine near a pole and by the cosine elsewhere keeps the divisor away from
        // zero.
        result.ellht =
            near_pole ? z / std::sin(old.lat) - rn * (1.0 - e2) : p / std::cos(old.lat) - rn;
        result.lat = std::atan2(z, p * (1.0 - e2 * rn / (rn + result.ellht)));
        if (std::abs(result.lat - old.lat) <= latitude_tolerance &&
            std::abs(result.ellht - old.ellht) <= height_tolerance) {
            break;
        }
    }
    return result;
}

Positions xform(const Ellipsoid& ellipsoid, const Frame& frame, const Coordinates& base,
                const Coordinates& miscl) {
    const Cartesian& origin = frame.origin;
    Positions transformed;
    for (int k = 0; k < base.size() / 3; ++k) {
        const Local b = of_station(base, k);
        const Local w = of_station(miscl, k);
        // Base plus misclosure is the transformed position, still relative to the origin: 10.00 m
        // north with a misclosure of 0.02 m gives 10.02 m.
        const Cartesian d = lg2ct(frame.axes, {b.north + w.north, b.east + w.east, b.up + w.up});
        transformed.push_back(xyz2ell(ellipsoid, {d.x + origin.x, d.y + origin.y, d.z + origin.z}));
    }
    return transformed;
}

} // namespace vombri::transform
