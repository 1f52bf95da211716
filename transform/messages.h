#pragma once

// What PIRMOX tells the user of its adjustment, and when a step cannot be done.

#include "common/console.h"
#include "common/network.h"
#include "common/stop.h"
#include "transform/adjustment.h"

#include <array>
#include <string_view>

namespace vombri::transform {

/// Goes to the console and to the listing when the pass limit ended the iteration.
inline constexpr std::string_view not_converged = "***** Warning: Solution did not converge";

/// Goes to the console and to the listing when there is no variance factor to test.
inline constexpr std::array<std::string_view, 4> no_degrees_of_freedom{
    "", "***** Degrees of Freedom < 1 *****", "Unable to compute variance factor", ""};

/// The stop for a fixed station that is not a common station.
Stop fixed_station_not_found();

/// Takes the fatal exit that explains `singularity`, if there is one.
void stop_if_singular(const std::optional<Singularity>& singularity, const CommonStations& common);

/// Shows the passes of `iteration` and how it ended; a singular matrix stops the run.
void report_iteration(Console& console, const Iteration& iteration, const CommonStations& common);

void report_no_degrees_of_freedom(Console& console);

} // namespace vombri::transform
