/*
 * Reads the two network files in stages, with the position in each stream carrying over from one
 * call to the next. The headings come first and hold the station counts, which the later readers
 * use as loop limits. The test network goes through the base reader and then continues with its
 * ties.
 */
#include "transform/readers.h"

#include "common/number_forms.h"
#include "common/stop.h"

namespace vombri::transform {
namespace {

CountedHeading with_count(InputFile& file, const std::string& header, const std::string& ordinal,
                          const std::string& count_name) {
    CountedHeading counted = read_station_count(file, header);
    // Checked before any station is stored, because the tables hold at most max entries. Exactly
    // 30 stations still pass.
    if (counted.nsta > max) {
        throw fatal_exit(
            {"***** Error: Too many stations in " + ordinal + " network - redimension arrays",
             "             " + count_name + " =" + free_form(counted.nsta),
             "             MAX  =" + free_form(max)});
    }
    return counted;
}

} // namespace

BothHeadings read_headings(const ComparisonFiles& files) {
    const std::string header1 = read_header(files.base);
    const std::string header2 = read_header(files.test);
    return {.base = with_count(files.base, header1, "1st", "NPTS1"),
            .test = with_count(files.test, header2, "2nd", "NPTS2")};
}

NetworkFile rdnet1(InputFile& file, const CountedHeading& heading) {
    NetworkFile result;
    Network& network = result.network;
    network.heading = heading.heading;
    for (int i = 0; i < heading.nsta; ++i) {
        // The second height is demanded because hn is the difference of the two heights; 100.0 and
        // 65.0 give 35.0.
        const StationRecord station = read_station(file, SecondHeight::required);
        // Names, positions and hn are appended together, so one index serves all of them.
        network.stations.push_back({station.name, to_radians(station.position)});
        result.hn.push_back(station.position.ellht - station.ht2);
    }
    read_covariance(
        file, {"***** Error: Incorrect covariance matrix scale factor", "      CSCALE ="}, network);
    return result;
}

NetworkFile rdnet2(InputFile& file, const CountedHeading& heading) {
    // Leaves the stream just after the covariance rows, where the tie count is expected.
    NetworkFile result = rdnet1(file, heading);
    result.nt = read_tie_count(file);
    // The limit is tested before the loop fills a table of ntmax entries.
    if (result.nt > ntmax) {
        throw fatal_exit(
            {"***** Error:  Too many observation ties in 2nd network - redimension arrays",
             "              NT    =" + free_form(result.nt),
             "              NTMAX =" + free_form(ntmax)});
    }
    for (int i = 0; i < result.nt; ++i) {
        result.ties.push_back(std::string(read_tie_text(file)));
    }
    return result;
}

} // namespace vombri::transform
