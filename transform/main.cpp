// PIRMOX estimates the datum transformation from a test network to a base network.

#include "transform/listing.h"
#include "transform/messages.h"
#include "transform/topocentric.h"
#include "transform/writer.h"

namespace vombri::transform {
namespace {

// Takes one run from questions to output files. The steps depend on each other: headings come
// before the records that follow them in the files, the fixed station before the frame, and the
// iteration before the statistics. A stop is thrown as an exception and leaves the remaining steps
// undone.
void run(Console& console, OpenFiles& open_files) {
    const Settings settings = dialogue(console, open_files);
    const Ellipsoid& ellipsoid = settings.ellipsoid;
    const BothHeadings headings = read_headings(settings.files);
    list_header(settings, headings);

    console.record("Reading data from 1st (base) network...");
    const NetworkFile base = rdnet1(settings.files.base, headings.base);

    console.record("Reading data from 2nd (test) network...");
    const NetworkFile test = rdnet2(settings.files.test, headings.test);
    const CommonData common = sortdata(base.network, test.network);
    const std::optional<int> ifix =
        find_station(common.stations, test.network.heading.fixsta, &CommonStation::cname);
    // The fixed station supplies the origin of the local frame from its base position, so it has
    // to be among the stations common to both networks.
    if (!ifix) {
        throw fixed_station_not_found();
    }

    console.record("Converting to topocentric coordinates...");
    const Frame frame = frame_at(ellipsoid, common.base[*ifix]);
    // Both networks go into the same frame. With separate origins the shift between them would
    // vanish from the coordinate differences.
    const BothNetworks coord{.test = geo2top(ellipsoid, frame, common.test),
                             .base = geo2top(ellipsoid, frame, common.base)};

    console.record("Computing datum transformation parameters...");
    const Problem problem{coord, common.ct, common.cb, a_priori(settings.constr)};
    const Iteration iteration = iterate(problem);
    // This call throws if the iteration met a singular matrix, so the code below can rely on the
    // parameters.
    report_iteration(console, iteration, common.stations);
    // One more linearisation at the final parameters gives misclosures and cofactors that belong
    // to the reported solution.
    const Conditions conditions = linearise(problem, iteration.param);
    const Correction correction = d_vector(problem, conditions);
    stop_if_singular(correction.singularity, common.stations);

    console.record("Computing statistics and writing to output file...");
    const Statistics statistics =
        statistics_of(iteration, conditions, correction, settings.confidence);
    if (!statistics.variance) {
        report_no_degrees_of_freedom(console);
    }
    output(settings, base.network, test.network, common.stations, iteration, statistics);

    if (settings.xfmfile != nullptr) {
        console.record("Transforming 2nd (test) network data...");
        // The misclosures are transformed minus base, so adding them to the base coordinates gives
        // the transformed test stations.
        const Positions transformed = xform(ellipsoid, frame, coord.base, conditions.miscl);

        console.record("Writing transformed data to output data file...");
        wrxform(*settings.xfmfile, test, common, transformed);
    }
}

} // namespace
} // namespace vombri::transform

int main() {
    return vombri::run_program(vombri::transform::pirmox, vombri::transform::run);
}
