// FEZDUN gives the confidence regions of one network.

#include "common/network_file.h"
#include "regions/listing.h"
#include "regions/messages.h"

namespace vombri::regions {
namespace {

using RegionOf = std::optional<Region> (*)(const Survey&, int, int);

// Throwing here leaves `run` at the first region without a result, so no later region or section
// is computed.
Region or_stop(const std::optional<Region>& region) {
    if (!region) {
        throw roundoff_stop();
    }
    return *region;
}

// The fixed station is passed first and the station second. The loop does not skip the fixed
// station, so `region_of` is also called with both indices equal.
void for_each_station(const Survey& survey, int ifix, RegionOf region_of, OutputFile& listing,
                      const RegionLayout& layout) {
    const auto& stations = survey.network.stations;
    for (int i = 0; i < stations.size(); ++i) {
        list_region(listing, layout, or_stop(region_of(survey, ifix, i)), stations[i].name);
    }
}

void for_each_pair(const Survey& survey, RegionOf region_of, OutputFile& listing,
                   const RegionLayout& layout) {
    const auto& stations = survey.network.stations;
    for (int i = 0; i < stations.size(); ++i) {
        // Starting at `i + 1` takes each pair once and no station with itself: 50 stations give 50
        // * 49 / 2 = 1225 regions.
        for (int j = i + 1; j < stations.size(); ++j) {
            list_region(listing,
                        layout,
                        or_stop(region_of(survey, i, j)),
                        stations[i].name,
                        stations[j].name);
        }
    }
}

void run(Console& console, OpenFiles& open_files) {
    const Settings settings = dialog(console, open_files);
    OutputFile& listing = settings.listfile;

    console.record("Reading input data file...");
    const Network network = rdnet(settings.infile);
    list_header(settings, network.heading);
    // The search comes after the header, so the header is already written when the fixed station
    // turns out to be missing.
    const std::optional<int> ifix = find_station(network.stations, network.heading.fixsta);
    if (!ifix) {
        throw fixed_station_not_found(network.heading.fixsta);
    }
    const Survey survey =
        make_survey(network, settings.ellipsoid, settings.accuracy, settings.confidence);

    console.record("Computing absolute 3D confidence regions...");
    // As an argument, `open_abs3d_section` runs before the loop is entered, so the headings
    // precede the first row; its layout lives until the call ends.
    for_each_station(survey, *ifix, abs3d, listing, open_abs3d_section(listing));

    console.record("Computing absolute 2D and 1D confidence regions...");
    for_each_station(survey, *ifix, abs2d, listing, open_abs2d_section(listing));

    console.record("Computing relative 3D confidence regions...");
    for_each_pair(survey, rel3d, listing, open_rel3d_section(listing));

    console.record("Computing relative 2D and 1D confidence regions...");
    for_each_pair(survey, rel2d, listing, open_rel2d_section(listing));
}

} // namespace
} // namespace vombri::regions

int main() {
    // The result of `run_program` becomes the exit status.
    return vombri::run_program(vombri::regions::fezdun, vombri::regions::run);
}
