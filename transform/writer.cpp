/*
 * Writes the transformed network in one sequential pass: heading, station count, station rows,
 * covariances and ties. The caller's open file is finished and closed here.
 */
#include "transform/writer.h"

#include "common/number_forms.h"

namespace vombri::transform {
namespace {

// Longitude gets one place more than latitude, as -180 takes four characters and -90 three.
constexpr StationLayout station_layout{.name = name_width,
                                       .gap = 3,
                                       .lat_degrees = 3,
                                       .lon_degrees = 4,
                                       .seconds = 9,
                                       .second_decimals = 5,
                                       .height = 8,
                                       .height_decimals = 3};

} // namespace

void wrxform(OutputFile& file, const NetworkFile& test, const CommonData& common,
             const Positions& transformed) {
    const auto& [header, fixsta] = test.network.heading;
    const int ncom = common.stations.size();
    write_header(file, header);
    file.write(Row(free_form(ncom)).text({15, 24}, fixsta));
    for (int k = 0; k < ncom; ++k) {
        const CommonStation& station = common.stations[k];
        // `k` indexes `common.stations` and `transformed` in step, while `ind2` finds the same
        // station in the test network. With `hnc` 30, a height of 100 gives 70.
        const double hnc = test.hn[station.ind2]; // how far the second height lies below the first
        const double ht2 = transformed[k].ellht - hnc;
        write_station(file, {station.cname, to_dms(transformed[k]), ht2}, station_layout);
    }
    file.write(free_form(1.0F));
    write_covariance(file, common.ct, ncom);
    // This count comes from `nt` but the rows below from `ties`, so the two must agree.
    file.write(free_form(test.nt));
    for (const std::string& tie : test.ties) {
        file.write(Row().text(tie, record_width));
    }
    file.close();
}

} // namespace vombri::transform
