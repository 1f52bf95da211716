/*
 * Converts angles between radians, decimal degrees and signed parts. Conversions work on
 * magnitudes and put the sign back at the end, so the parts never mix signs on output. Where the
 * degrees are 0, the sign has to travel on the minutes or seconds.
 */
#include "common/angles.h"

#include "common/arithmetic.h"

#include <cmath>
#include <numbers>

namespace vombri {

bool is_negative(const Dms& angle) {
    if (angle.degrees != 0) {
        return angle.degrees < 0;
    }
    return angle.minutes < 0 || angle.seconds < 0.0;
}

Dms made_positive(const Dms& angle) {
    return {std::abs(angle.degrees), std::abs(angle.minutes), std::abs(angle.seconds)};
}

Dms made_negative(const Dms& angle) {
    Dms result = made_positive(angle);
    if (result.degrees != 0) {
        result.degrees = -result.degrees;
    } else if (result.minutes != 0) {
        result.minutes = -result.minutes;
    } else {
        result.seconds = -result.seconds;
    }
    return result;
}

// For -45.5125 the parts are 45, then 30 from 30.75 minutes, then 45 seconds, and the minus goes
// on the 45 degrees.
Dms split_degrees(double degrees) {
    Dms parts;
    parts.degrees = truncated(std::abs(degrees));
    const double minutes = (std::abs(degrees) - parts.degrees) * 60.0;
    parts.minutes = truncated(minutes);
    parts.seconds = (minutes - parts.minutes) * 60.0;
    return degrees < 0.0 ? made_negative(parts) : parts;
}

double dms2rad(const Dms& angle) {
    const Dms parts = made_positive(angle);
    const double degrees = parts.degrees + parts.minutes / 60.0 + parts.seconds / 3600.0;
    return (is_negative(angle) ? -degrees : degrees) * (std::numbers::pi / 180.0);
}

Dms rad2dms(double radians) {
    return split_degrees(radians * 180.0 * std::numbers::inv_pi);
}

// With a full circle of 360, 350 - 10 = 340 comes back as -20.
double longitude_difference(double to, double from, double full_circle) {
    return std::remainder(to - from, full_circle);
}

} // namespace vombri
