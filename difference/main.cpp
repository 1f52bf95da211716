// SUBLEK compares the coordinates of two networks.

#include "common/network_file.h"
#include "difference/listing.h"
#include "difference/messages.h"

namespace vombri::difference {
namespace {

// Carries out the whole comparison in order, each step using the results of earlier ones. Every
// section is listed as soon as its figures exist, so the header and the table of common stations
// are already written if the run stops for want of the fixed station.
void run(Console& console, OpenFiles& open_files) {
    const Settings settings = dialog(console, open_files);
    OutputFile& listing = settings.files.listing;

    console.record("Reading data from 1st network...");
    const Network base = rdnet(settings.files.base);

    console.record("Reading data from 2nd network...");
    const Network test = rdnet(settings.files.test);

    console.record("Finding common stations and sorting data...");
    const CommonStations common = sortnet(base.stations, test.stations);
    listinfo(settings, base, test, common);

    console.record("Computing coordinate discrepancies...");
    // The name comes from the test network's heading but is sought among the common stations, so
    // it has to occur in both networks. The index found is the one `xdiff` expects, a position in
    // `common`.
    const std::optional<int> ifix =
        find_station(common, test.heading.fixsta, &CommonStation::cname);
    if (!ifix) {
        throw fixed_station_not_found();
    }
    const Discrepancies discrepancies = xdiff(settings.ellipsoid, base, test, common, *ifix);
    list_discrepancies(listing, common, discrepancies);

    console.record("Computing discrepancy statistics...");
    list_means(listing, dxmean(discrepancies));
    list_maxima(listing, common, dxmax(discrepancies));

    console.record("Comparing discrepancies with specifications...");
    list_specification_tests(
        listing, common, specs(discrepancies, settings.accuracy, settings.confidence));

    console.record("Performing station Chi-square tests...");
    // The tests are kept because they are used twice. The listing gets its section first, and only
    // then come the reports, each of which waits for the user.
    const StationTests station_tests = chista(discrepancies, settings.confidence.conf);
    list_station_tests(listing, common, station_tests);
    report_skipped(console, station_tests);

    console.record("Performing network Chi-square tests...");
    const SetTests set_tests = chinet(discrepancies, settings.confidence.conf);
    list_set_tests(listing, set_tests);
    report_skipped(console, set_tests);
}

} // namespace
} // namespace vombri::difference

int main() {
    return vombri::run_program(vombri::difference::sublek, vombri::difference::run);
}
