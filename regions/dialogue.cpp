/*
 * Asks for the two files, the ellipsoid, the accuracy and the confidence, and gathers the answers
 * into one `Settings`. An accuracy that gives no result is asked for again.
 */
#include "regions/dialogue.h"

#include "common/file_questions.h"

namespace vombri::regions {
namespace {

constexpr Wording wording{
    .path_not_found = "***** Error: Path not found",
    .ellipsoid_question = "Enter ellipsoid (27=NAD27, 83=NAD83, 0=User defined) [83] > ",
};

Accuracy ask_accuracy_until_valid(const Dialogue& dialogue) {
    while (true) {
        // An empty result leads straight to the next round, so the caller gets an accuracy without
        // having to check for one.
        if (const auto accuracy = ask_accuracy(dialogue, LimitParts::constant_and_variable)) {
            return *accuracy;
        }
    }
}

} // namespace

Settings dialog(Console& console, OpenFiles& open_files) {
    const Dialogue dialogue{console, open_files, wording};
    // Initialisers in braces are evaluated from left to right, so the order of the fields is the
    // order of the questions.
    return {.infile = ask_input_file(dialogue, "Enter input data file for network > "),
            .listfile = ask_listing_file(dialogue),
            .ellipsoid = ask_ellipsoid(dialogue),
            .accuracy = ask_accuracy_until_valid(dialogue),
            .confidence = ask_confidence(dialogue)};
}

} // namespace vombri::regions
