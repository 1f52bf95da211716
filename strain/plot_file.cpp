/*
 * Writes the plot data in free form: both headers, a record of counts, a block for each common
 * station and a record for each tie. Positions, discrepancies and results are all read by the
 * index of the common station, so they must be in the same order.
 */
#include "strain/plot_file.h"

#include "common/arithmetic.h"
#include "common/number_forms.h"

#include <string>

namespace vombri::strain {
namespace {

/// `values` as 4-byte reals in free form.
std::string singles(std::initializer_list<double> values) {
    std::string text;
    for (const double value : values) {
        text += free_form(single_precision(value));
    }
    return text;
}

// Adds one, two or three records for dimension 1, 2 or 3, so that a station's whole block has 4, 5
// or 6. The dimension in the count record tells a reader which to expect.
void write_strain(OutputFile& file, int ndim, const StationResult& result) {
    if (ndim == 1) {
        file.write(singles({result.strain.e(0, 0)}));
        return;
    }
    const std::array<double, 3>& rot = result.parameters.rot;
    file.write(ndim == 2 ? singles({rot[0]}) : singles({rot[0], rot[1], rot[2]}));

    const PrincipalStrains& principal = result.horizontal.principal;
    // The angles of an undefined strain are 0, which would read as an axis due north, so the
    // marker is written instead.
    const int azimuth = is_defined(result.strain) ? principal[0].iaz : truncated(undefined_marker);
    file.write(singles({principal[0].ps, principal[1].ps}) + free_form(azimuth));
    if (ndim == 3) {
        file.write(singles({result.strain.e(2, 2)}));
    }
}

/// The station number of a tie's end; 0 for a station that the base network lacks.
std::string number_of(const std::optional<int>& end) {
    // Indices count from 0 and station numbers from 1: index 0 is written as 1, which leaves 0
    // free for a missing station.
    return free_form(end ? *end + 1 : 0);
}

} // namespace

void strnplt(OutputFile& file, int ndim, const Heading& base, const Heading& test,
             const Match& match, const Discrepancies& disc, const Results& results) {
    const int ncom = match.common.size();
    const int nties = match.itie.size();
    write_header(file, base.header);
    write_header(file, test.header);
    file.write(free_form(ncom) + free_form(ndim) + free_form(nties));
    for (int k = 0; k < ncom; ++k) {
        const auto& [lat, lon, ellht] = match.cpos[k];
        const auto& [north, east, up] = disc[k].metres;
        file.write(free_form(station_number(match.common[k])));
        // Seconds of arc become degrees: 162000 is written as 45.
        file.write(free_form(lat / 3600.0) + free_form(lon / 3600.0) + free_form(ellht));
        file.write(singles({north, east, up}));
        write_strain(file, ndim, results[k]);
    }
    for (const Tie& tie : match.itie) {
        file.write(free_form(tie.type) + number_of(tie.from) + number_of(tie.to));
    }
}

} // namespace vombri::strain
