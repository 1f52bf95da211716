/*
 * Turns outcomes of the adjustment into console records or into stops that end the run. Throwing
 * is left to the caller for a missing fixed station, while the singularity check throws by itself
 * and returns quietly when there is nothing to report.
 */
#include "transform/messages.h"

#include "common/number_forms.h"

#include <string>

namespace vombri::transform {

Stop fixed_station_not_found() {
    return {.records = {bell, "***** PIRMOX Error: Fixed station not found"},
            .pause = "Type CR to exit..."};
}

void stop_if_singular(const std::optional<Singularity>& singularity, const CommonStations& common) {
    if (!singularity) {
        return;
    }
    // Singular normals concern the whole set of stations, so no station is named. In the other
    // case the index points into the common stations, whose order must be that of the adjustment.
    if (singularity->matrix == Singularity::Of::normals) {
        throw fatal_exit({"***** Error: Common stations do not determine the parameters",
                          "      Use at least three stations not on one line, or constraints"});
    }
    throw fatal_exit(
        {"***** Error: Singular covariance matrix of coordinate differences",
         "      Failed at station " + common[singularity->station].cname,
         "      If it is held fixed in both networks, giving it a small variance helps"});
}

void report_iteration(Console& console, const Iteration& iteration, const CommonStations& common) {
    // Passes are numbered from 0, so three passes show as 0, 1 and 2. They are shown before the
    // check below, so a failing run still tells how far it got.
    for (int pass = 0; pass < iteration.iter; ++pass) {
        console.record("  Iteration" + free_form(pass));
    }
    stop_if_singular(iteration.singularity, common);
    const std::string outcome(iteration.converged ? "Solution converged" : not_converged);
    console.record(outcome + ", computing final iteration...");
}

void report_no_degrees_of_freedom(Console& console) {
    for (const std::string_view record : no_degrees_of_freedom) {
        console.record(record);
    }
}

} // namespace vombri::transform
