/*
 * Puts the run's questions to the user and gathers the answers into one Settings value. The
 * questions shared with other code reach the console, the open files and this wording through one
 * Dialogue object, while the constraint questions are local and use the console directly.
 * Constraints stay in the units the user typed; a_priori converts them later.
 */
#include "transform/dialogue.h"

namespace vombri::transform {
namespace {

constexpr std::string_view invalid_choice = "***** Error: Invalid input";

constexpr Wording wording{.file_exists = "***** File already exists. ",
                          .invalid_ellipsoid = invalid_choice,
                          .yes_no_width = 1};

constexpr std::array<std::string_view, parameter_count> constraint_questions{
    "Rotation about x, std. (arcsec) > ",
    "Rotation about y, std. (arcsec) > ",
    "Rotation about z, std. (arcsec) > ",
    "Translation in x, std. (metres) > ",
    "Translation in y, std. (metres) > ",
    "Translation in z, std. (metres) > ",
    "Scale error, std. (ppm) > "};

bool wants_constraints(Console& console) {
    while (true) {
        const std::string answer =
            console.ask("Constrain the unknown parameters? (y,n) [n] > ", wording.yes_no_width);
        // An empty answer counts as no, the default shown in brackets. An answer that is neither
        // yes nor no is rejected and the loop asks again.
        if (is_yes(answer) || answer == "N" || answer == "n" || answer.empty()) {
            return is_yes(answer);
        }
        reject_answer(console, invalid_choice);
    }
}

std::optional<Constraints> ask_constraints(Console& console) {
    if (!wants_constraints(console)) {
        return std::nullopt;
    }
    console.record("Enter a priori parameter values and standard deviations:");
    console.record("(Std=0 => fixed, Std=999 => free)");
    console.record();
    Constraints constraints;
    for (int k = 0; k < parameter_count; ++k) {
        const auto [value, sdpar] = console.ask_two_reals(constraint_questions[k]);
        // The index k ties question, answer and parameter together, so the questions must stay in
        // the order rotations, translations, scale.
        constraints[k] = {value, sdpar};
    }
    return constraints;
}

} // namespace

Settings dialogue(Console& console, OpenFiles& open_files) {
    const Dialogue questions{console, open_files, wording};
    // A braced initialiser is evaluated from left to right, so the order of the members here is
    // the order in which the user meets the questions.
    return {.files = ask_comparison_files(questions),
            .xfmfile =
                ask_optional_output_file(questions,
                                         "Enter output (transformed) data file for 2nd network > ",
                                         Confirmation::line),
            .ellipsoid = ask_ellipsoid(questions),
            .confidence = ask_confidence(questions),
            .constr = ask_constraints(console)};
}

} // namespace vombri::transform
