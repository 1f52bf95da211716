/*
 * Asks for the files first, then the ellipsoid and accuracy, and collects the answers in one
 * `Settings`.
 */
#include "strain/dialogue.h"

namespace vombri::strain {

Settings dialog(Console& console, OpenFiles& open_files) {
    const Dialogue dialogue{console, open_files};
    const ComparisonFiles files = ask_comparison_files(dialogue);
    OutputFile* const pltfile = ask_optional_output_file(
        dialogue, "Enter output plot data file > ", Confirmation::first_word);
    const auto [ellipsoid, accuracy] =
        ask_ellipsoid_and_accuracy(dialogue, LimitParts::variable_only);
    // `model` is not listed, so it keeps its default.
    return {files, pltfile, ellipsoid, accuracy};
}

} // namespace vombri::strain
