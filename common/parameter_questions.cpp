/*
 * Puts the questions for ellipsoid, order of accuracy and confidence level to the console and
 * turns the answers into values. An empty answer to one of these main questions takes the default,
 * and an invalid one brings a message and the question again. The user-defined helpers do not loop
 * but return none: the ellipsoid is then asked again on the spot, while a failed accuracy goes up
 * to the caller, which may start over with the ellipsoid.
 */
#include "common/parameter_questions.h"

#include "common/parse.h"

#include <string>

namespace vombri {
namespace {

std::optional<Ellipsoid> ask_user_defined_ellipsoid(Console& console) {
    const double a = console.ask_real("Enter major semi-axis (m) > ");
    const double rf = console.ask_real("Enter inverse flattening > ");
    // No message is shown here, unlike in the accuracy helper, because `ask_ellipsoid` shows one
    // for every refusal.
    if (a <= 0.0 || rf <= 1.0) {
        return std::nullopt;
    }
    return make_ellipsoid(std::string(user_defined), a, rf);
}

std::optional<Accuracy> ask_user_defined_accuracy(Console& console, LimitParts parts) {
    Accuracy accuracy;
    accuracy.ordname = user_defined;
    if (parts == LimitParts::constant_and_variable) {
        accuracy.const95 = console.ask_real("Enter constant part for 95% error limit (m) >  ");
    }
    accuracy.varppm95 = console.ask_real("Enter variable part for 95% error limit (ppm) > ");
    const std::string dimension =
        console.ask("Enter type (dimension) of 95% error limit (1=1D, 2=2D, 3=3D) > ", 1);
    // Text that is no integer becomes 0, so the range check below refuses it like any other wrong
    // dimension.
    accuracy.etype = parse_integer(dimension).value_or(0);
    if (accuracy.etype < 1 || accuracy.etype > 3) {
        reject_answer(console);
        return std::nullopt;
    }
    return accuracy;
}

bool low_level_is_confirmed(const Dialogue& dialogue) {
    dialogue.console.record("***** Warning: Confidence level less than 50%");
    const std::string question = std::string("      Do you still wish to use it? (y,N) > ") + bell;
    return is_yes(dialogue.console.ask(question, dialogue.wording.yes_no_width));
}

} // namespace

Ellipsoid ask_ellipsoid(const Dialogue& dialogue) {
    while (true) {
        const std::string answer = dialogue.console.ask(dialogue.wording.ellipsoid_question, 2);
        if (answer == "83" || answer.empty()) {
            return nad83();
        }
        if (answer == "27") {
            return nad27();
        }
        if (answer == "0") {
            if (const std::optional<Ellipsoid> own = ask_user_defined_ellipsoid(dialogue.console)) {
                return *own;
            }
        }
        // Reached by an unknown answer and also by a user-defined ellipsoid that was refused.
        reject_answer(dialogue.console, dialogue.wording.invalid_ellipsoid);
    }
}

std::optional<Accuracy> ask_accuracy(const Dialogue& dialogue, LimitParts parts) {
    while (true) {
        const std::string answer = dialogue.console.ask(
            "Enter specified order of accuracy (1=1st, 2=2nd, 3=3rd, 0=User defined) [1] > ", 12);
        if (answer == "1" || answer.empty()) {
            return Accuracy{.ordname = "1st", .const95 = 0.004, .varppm95 = 20.0};
        }
        if (answer == "2") {
            return Accuracy{.ordname = "2nd", .const95 = 0.01, .varppm95 = 50.0};
        }
        if (answer == "3") {
            return Accuracy{.ordname = "3rd", .const95 = 0.024, .varppm95 = 120.0};
        }
        if (answer == "0") {
            return ask_user_defined_accuracy(dialogue.console, parts);
        }
        reject_answer(dialogue.console);
    }
}

EllipsoidAndAccuracy ask_ellipsoid_and_accuracy(const Dialogue& dialogue, LimitParts parts) {
    while (true) {
        const Ellipsoid ellipsoid = ask_ellipsoid(dialogue);
        if (const std::optional<Accuracy> accuracy = ask_accuracy(dialogue, parts)) {
            return {ellipsoid, *accuracy};
        }
    }
}

Confidence ask_confidence(const Dialogue& dialogue) {
    while (true) {
        const std::string answer = dialogue.console.ask(
            "Enter confidence level for statistical tests (%) [95] > ", record_width);
        // Only the first value counts: "90 %" reads as 90, but "90%" is a single value and is
        // refused.
        const std::optional<double> level =
            answer.empty() ? 95.0 : parse_real(FreeForm(answer).next());
        if (!level || *level <= 0.0 || *level >= 100.0) {
            reject_answer(dialogue.console);
        } else if (*level > 50.0 || low_level_is_confirmed(dialogue)) {
            // 95.0 / 100.0 gives the same double as the literal 0.95, so the exact comparison in
            // `tabulated_chisq` finds its table entry. A low level that is not confirmed gets here
            // neither, and the question returns without an error message.
            return make_confidence(*level / 100.0);
        }
    }
}

} // namespace vombri
