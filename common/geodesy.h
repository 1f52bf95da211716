#pragma once

#include <array>
#include <string>

namespace vombri {

/// A reference ellipsoid.
struct Ellipsoid {
    std::string ellname; ///< description in the listing header
    double a = 0.0;      ///< semi-major axis, metres
    double rf = 0.0;     ///< inverse flattening
    double b = 0.0;      ///< semi-minor axis, metres
    double e2 = 0.0;     ///< first eccentricity squared
};

/// The ellipsoid of semi-major axis `a` > 0 metres and inverse flattening `rf` > 1.
Ellipsoid make_ellipsoid(std::string ellname, double a, double rf);

Ellipsoid nad27();
Ellipsoid nad83();

/// A position on an ellipsoid.
struct Geodetic {
    double lat = 0.0;   ///< latitude, radians, north positive
    double lon = 0.0;   ///< longitude, radians, east positive
    double ellht = 0.0; ///< ellipsoidal height, metres
};

/// An earth-centred position or difference in metres: x toward latitude 0 and longitude 0,
/// y toward longitude 90 degrees east, z toward the north pole.
struct Cartesian {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

/// A difference in metres in the local frame of a point; up is along the ellipsoid normal.
struct Local {
    double north = 0.0;
    double east = 0.0;
    double up = 0.0;
};

/// North, east and up, in the order of a covariance matrix.
inline std::array<double, 3> components(const Local& difference) {
    return {difference.north, difference.east, difference.up};
}

double horizontal_length(const Local& difference);
double spatial_length(const Local& difference);

/// Radius of curvature in the prime vertical at latitude `lat` (radians), in metres.
double prime_vertical_radius(const Ellipsoid& ellipsoid, double lat);

/// The metres that one radian of latitude and of longitude spans at a point.
struct ArcRadii {
    double rm = 0.0; ///< along the meridian: M + h
    double rp = 0.0; ///< along the parallel: (N + h) cos(lat)
};

ArcRadii arc_radii(const Ellipsoid& ellipsoid, const Geodetic& point);

/// Geodetic to earth-centred coordinates.
Cartesian plh2xyz(const Ellipsoid& ellipsoid, const Geodetic& position);

/// The sines and cosines that turn the earth-centred axes into the local frame of a point.
struct LocalAxes {
    double sin_lat = 0.0;
    double cos_lat = 1.0;
    double sin_lon = 0.0;
    double cos_lon = 1.0;
};

LocalAxes local_axes(const Geodetic& point);

/// Rotates an earth-centred difference into north, east and up.
Local ct2lg(const LocalAxes& axes, const Cartesian& difference);

/// Small differences of latitude, longitude and height to north, east and up metres at `base`.
Local g2lg(const Ellipsoid& ellipsoid, const Geodetic& base, const Geodetic& difference);

/// `to - from`, with the longitudes' difference reduced to within 180 degrees.
Geodetic geodetic_difference(const Geodetic& to, const Geodetic& from);

/// The local north-east-up frame with its origin at one point.
struct Frame {
    Cartesian origin;
    LocalAxes axes;
};

Frame frame_at(const Ellipsoid& ellipsoid, const Geodetic& origin);

/// The straight line from the origin of `frame` to `position`, in that frame.
Local offset_in(const Frame& frame, const Cartesian& position);

} // namespace vombri
