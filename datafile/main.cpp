// WOMSIR makes a network data file from the files of the adjustment package.

#include "datafile/dialogue.h"
#include "datafile/messages.h"
#include "datafile/writer.h"

namespace vombri::datafile {
namespace {

void run(Console& console, OpenFiles& open_files) {
    const Settings settings = dialog(console, open_files);

    console.record("Reading adjusted positions...");
    const Adjustment adjustment = read_adjustment(settings.adjusted, console);
    warn_of_doubtful_covariance(console, adjustment);

    console.record("Reading baseline observations...");
    const Ties ties = read_ties(settings.observations);

    console.record("Writing data to output file...");
    write_network(settings.network, settings.heading, adjustment, ties);
}

} // namespace
} // namespace vombri::datafile

int main() {
    return vombri::run_program(vombri::datafile::womsir, vombri::datafile::run);
}
