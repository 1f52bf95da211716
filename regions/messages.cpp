/*
 * Builds the error messages that end a run as `Stop` values; it throws nothing itself, so callers
 * must write `throw` before the call.
 */
#include "regions/messages.h"

#include "common/network.h"
#include "common/text.h"

namespace vombri::regions {

Stop fixed_station_not_found(std::string_view fixsta) {
    return fatal_exit({"***** Error: Fixed station not found",
                       "      Input fixed station: " + padded(fixsta, name_width)});
}

Stop roundoff_stop() {
    return {.records = {"***** Error: Roundoff error in EIGEN -- 1.d0-Y*Y < 0", ""},
            .pause = exit_pause};
}

} // namespace vombri::regions
