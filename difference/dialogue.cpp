/*
 * Asks for the comparison files first, then the ellipsoid and accuracy together, and last the
 * confidence, and returns the answers as one `Settings`.
 */
#include "difference/dialogue.h"

namespace vombri::difference {

Settings dialog(Console& console, OpenFiles& open_files) {
    const Dialogue dialogue{console, open_files};
    const ComparisonFiles files = ask_comparison_files(dialogue);
    const auto [ellipsoid, accuracy] =
        ask_ellipsoid_and_accuracy(dialogue, LimitParts::constant_and_variable);
    return {files, ellipsoid, accuracy, ask_confidence(dialogue)};
}

} // namespace vombri::difference
