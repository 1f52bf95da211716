// GLAVUP gives the strain between two networks.

#include "strain/estimation.h"
#include "strain/listing.h"
#include "strain/messages.h"
#include "strain/plot_file.h"

namespace vombri::strain {
namespace {

void run(Console& console, OpenFiles& open_files) {
    const Settings settings = dialog(console, open_files);
    OutputFile& listing = settings.files.listing;
    const int ndim = settings.model.ndim;

    console.record("Reading data from 1st network...");
    // The qualified name takes the strain analysis's own `rdnet` and keeps argument-dependent
    // lookup from adding others.
    const TiedNetwork base = strain::rdnet(settings.files.base);
    warn_if_untied(console, base);

    console.record("Reading data from 2nd network...");
    const TiedNetwork test = strain::rdnet(settings.files.test);
    warn_if_untied(console, test);

    console.record("Finding common stations and sorting data...");
    const Match match = sortnet(base, test);
    // This is tested before `listinfo`, so a run without ties stops before the listing header.
    if (match.itie.empty()) {
        throw no_ties();
    }
    listinfo(settings, base, test, match.common);

    console.record("Computing coordinate discrepancies...");
    // `match.common` fixes the order of the discrepancies and the results, so the same `match`
    // must go to the steps below.
    const Discrepancies disc = stadiff(settings.ellipsoid, base, test, match.common);
    list_discrepancies(listing, match.common, disc);

    const Strains strains =
        estimate_strain(console, settings.ellipsoid, settings.model, match, disc);
    // `ndim` must be the one that the strains were estimated with; both come from
    // `settings.model`.
    const Results results = evaluate(strains, ndim, spec2d(settings.accuracy));

    console.record("Writing results to output listing file... ");
    strnlis(listing, ndim, match.common, results);

    console.record("Writing strain data to plot file...");
    // The pointer is null when no plot file was asked for, so the test must come before it is
    // dereferenced.
    if (settings.pltfile != nullptr) {
        strnplt(*settings.pltfile, ndim, base.heading, test.heading, match, disc, results);
    }
}

} // namespace
} // namespace vombri::strain

int main() {
    return vombri::run_program(vombri::strain::glavup, vombri::strain::run);
}
