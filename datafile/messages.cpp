/*
 * Compares the stations that the matrix covers with those that were read, and warns without ending
 * the run.
 */
#include "datafile/messages.h"

#include "common/text.h"

namespace vombri::datafile {

void warn_of_doubtful_covariance(Console& console, const Adjustment& adjustment) {
    const std::optional<int> covered = adjustment.matrix_stations;
    if (!covered) {
        console.record("***** Warning: No covariance matrix found, zeros written");
    } else if (*covered < adjustment.stations.size()) {
        // The count serves as a zero-based index: with 3 stations covered, `stations[3]` is the
        // first one left out.
        const std::string name(trimmed(adjustment.stations[*covered].name));
        console.record("***** Warning: No covariance from station " + name + " on, zeros written");
    } else if (adjustment.has_surplus_lines) {
        console.record("***** Warning: Cov. matrix larger than the station list, check both");
    }
}

} // namespace vombri::datafile
