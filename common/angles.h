#pragma once

namespace vombri {

/// Seconds of arc in a radian.
inline constexpr double rho = 206264.806247097;

/// An angle in degrees, minutes and seconds. A negative angle has its minus on the first part
/// that is not zero: -45 30 0.0, but 0 -30 0.0 and 0 0 -15.0.
struct Dms {
    int degrees = 0;
    int minutes = 0;
    double seconds = 0.0;
};

/// Whether `angle` is negative: by its degrees or, when they are 0, by either other part.
bool is_negative(const Dms& angle);

/// The magnitude of `angle` made negative, with the minus on its first part that is not zero.
Dms made_negative(const Dms& angle);

/// The magnitude of `angle`, with no minus on any part.
Dms made_positive(const Dms& angle);

/// Decimal degrees split into their parts. Nothing is rounded, so the seconds may be a trifle
/// below 60 and print as 60.
Dms split_degrees(double degrees);

/// Degrees, minutes and seconds to radians. The sign is that of `is_negative`.
double dms2rad(const Dms& angle);

/// Radians to degrees, minutes and seconds, as `split_degrees` gives them.
Dms rad2dms(double radians);

/// `to - from` the short way round: within half of `full_circle`, which also sets the unit.
/// A difference that is already within that range is returned exactly.
double longitude_difference(double to, double from, double full_circle);

} // namespace vombri
