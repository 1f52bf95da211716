/*
 * Words two kinds of failure. A missing fixed station ends the run, and its message is returned as
 * a `Stop` for the caller to throw. A covariance that cannot be inverted costs one test only, so
 * it is reported on the console and the loop goes on with the next.
 */
#include "difference/messages.h"

#include "common/number_forms.h"

#include <string>

namespace vombri::difference {
namespace {

void report_inversion_error(Console& console, int code) {
    console.record(bell);
    console.record("***** Error inverting covariance matrix in subroutine CHISTAT");
    console.record("      DSINV error code =" + free_form(code));
    console.record();
    // The answer is not used; the question only holds the message until the user has seen it.
    console.ask("Press CR to continue...");
}

} // namespace

Stop fixed_station_not_found() {
    return fatal_exit({"***** Error: Fixed station specified in 2nd (test) network not found",
                       "      in 1st (base) network"});
}

void report_skipped(Console& console, const StationTests& tests) {
    for (const ChiSquareTest& test : tests) {
        if (!was_made(test)) {
            report_inversion_error(console, test.form.code);
        }
    }
}

void report_skipped(Console& console, const SetTests& tests) {
    for (const auto& [set, test] : tests) {
        if (was_made(test)) {
            continue;
        }
        // A set of dimension 2 is named "2D" in both lines of the warning, which follow the pause.
        const std::string dimension = std::to_string(set.dimension) + "D";
        report_inversion_error(console, test.form.code);
        console.record("***** WARNING: Unable to invert " + dimension +
                       " covariance matrix in CHISTAT" + bell);
        console.record("               No " + dimension + " coordinate set test done for " +
                       std::string(set.label));
    }
}

} // namespace vombri::difference
