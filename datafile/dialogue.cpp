/*
 * Puts the questions to the user and returns the answers as one `Settings`, whose files are
 * references and must therefore outlive it.
 */
#include "datafile/dialogue.h"

#include "common/file_questions.h"
#include "datafile/package_files.h"

namespace vombri::datafile {
namespace {

constexpr Wording wording{.path_not_found = "***** Error: Path not found", .yes_no_width = 1};

Heading ask_heading(Console& console) {
    Heading heading;
    heading.fixsta = console.ask("Enter fixed station number > ", package_name_width);
    console.record("Enter header id for VOMBRI data file : ");
    heading.header = console.ask("", record_width); // on a line of its own: it may take 80 columns
    return heading;
}

} // namespace

Settings dialog(Console& console, OpenFiles& open_files) {
    const Dialogue dialogue{console, open_files, wording};
    // Braced initialisers are evaluated from left to right, so the order of these members is the
    // order of the questions: both input files, the output file, then the heading.
    return {.observations =
                ask_input_file(dialogue, "Enter Tarvex(tm) input observations data file > "),
            .adjusted =
                ask_input_file(dialogue, "Enter Tarvex(tm) VELQUOR output adjusted coord. file > "),
            .network = ask_output_file(dialogue, "Enter VOMBRI data file to be created > "),
            .heading = ask_heading(console)};
}

} // namespace vombri::datafile
