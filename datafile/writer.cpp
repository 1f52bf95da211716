/*
 * Writes the network data file from top to bottom in one pass, with the number of stations and the
 * number of ties each ahead of the items they count.
 */
#include "datafile/writer.h"

#include "common/row.h"

namespace vombri::datafile {
namespace {

constexpr StationLayout station_layout{.name = package_name_width,
                                       .gap = 0,
                                       .lat_degrees = 7,
                                       .lon_degrees = 8,
                                       .seconds = 10,
                                       .second_decimals = 6,
                                       .height = 13,
                                       .height_decimals = 4};

} // namespace

void write_network(OutputFile& file, const Heading& heading, const Adjustment& adjustment,
                   const Ties& ties) {
    const int nsta = adjustment.stations.size();
    write_header(file, heading.header);
    file.write(Row().integer({1, 3}, nsta).text({9, 16}, heading.fixsta));
    for (const StationRecord& station : adjustment.stations) {
        write_station(file, station, station_layout);
    }
    file.write(" 1.0");
    // `cov` has room for `msta` stations, so `nsta` has to say how many of them are in use.
    write_covariance(file, adjustment.cov, nsta);
    file.write(Row().integer({1, 3}, ties.size()));
    for (const Tie& tie : ties) {
        // Both name fields are eight columns wide, the full width of a package name, so leading
        // blanks keep their place.
        file.write(Row(" 91").text({9, 16}, tie.tiefrom).text({22, 29}, tie.tieto));
    }
}

} // namespace vombri::datafile
