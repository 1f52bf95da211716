/*
 * Words the warnings and fatal stops of a strain run. A warning goes straight to the console and
 * control returns, so the run can go on. A stop is only built here and handed back as a value,
 * leaving it to the caller to end the run.
 */
#include "strain/messages.h"

#include "common/number_forms.h"

#include <algorithm>

namespace vombri::strain {

void warn_if_untied(Console& console, const TiedNetwork& network) {
    if (network.ties.empty()) {
        console.record("***** Warning: No station ties input for network");
    }
}

Stop no_ties() {
    return {.records = {bell, "*** Error: No station ties input - Unable to compute strain!!", ""},
            .says_terminated = true};
}

void warn_of_undefined_stations(Console& console, const CommonStations& common,
                                const Strains& strains) {
    // Entry k of `strains` must belong to entry k of `common`. A station with index 4 in the base
    // network is reported as 5.
    for (int k = 0; k < common.size(); ++k) {
        const std::string number = free_form(station_number(common[k]));
        if (strains[k].outcome == Outcome::insufficient_ties) {
            console.record("*** Warning: PWL: Insufficient ties for strain at station" + number);
        } else if (strains[k].outcome == Outcome::singular_normals) {
            console.record("*** Warning: PWL: Singular normals for strain at station" + number);
        }
    }
}

void warn_if_polynomial_undefined(Console& console, const Strains& strains) {
    // The test holds for an empty table too, so no stations means no warning.
    if (!std::ranges::all_of(strains, is_defined)) {
        console.record("*** Warning: POLY: Singular normals for strain");
    }
}

Stop too_many_coefficients() {
    return {.records = {"",
                        "*** Error *** POLY: Too many polynomial coefficients",
                        "              Specify lower polynomial degrees",
                        "",
                        "Terminated due to ERROR"}};
}

} // namespace vombri::strain
