#pragma once

// What SUBLEK tells the user when a step cannot be done.

#include "common/console.h"
#include "common/stop.h"
#include "difference/chi_square.h"

namespace vombri::difference {

/// The fatal exit for a fixed station that is not a common station.
Stop fixed_station_not_found();

/// Reports each station whose covariance could not be inverted, with a pause after each.
void report_skipped(Console& console, const StationTests& tests);

/// Reports each set whose covariance could not be inverted, with a pause in each report.
void report_skipped(Console& console, const SetTests& tests);

} // namespace vombri::difference
