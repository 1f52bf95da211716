/*
 * Runs a dialogue of prompts and typed answers over one input and one output stream. Questions
 * pass through record, which starts a new line, and then through read_line, which flushes the
 * prompt before it waits. The two share a flag telling whether the user's Enter has already broken
 * the line. Numbers are taken word by word from a line, with more lines read as needed.
 */
#include "common/console.h"

#include "common/platform.h"
#include "common/text.h"

#include <utility>

namespace vombri {

// The last flag is worked out from keyboard_ and on_terminal_, so those members must stay declared
// before it.
Console::Console(Stream keyboard, std::FILE* screen)
    : keyboard_(std::move(keyboard), "standard input"), screen_(screen),
      on_terminal_(is_terminal(screen)),
      enter_is_echoed_(on_terminal_ && is_terminal(keyboard_.stream())) {}

void Console::record(std::string_view text) {
    // The flag is spent here: one echoed Enter replaces one line break, and the next record writes
    // its own.
    if (!std::exchange(line_is_broken_, false)) {
        std::fputc('\n', screen_);
    }
    if (!text.empty()) {
        std::fwrite(text.data(), 1, text.size(), screen_);
    }
}

std::string_view Console::read_line() {
    std::fflush(screen_);
    line_is_broken_ = false; // Ctrl-C and Ctrl-D end the wait without a line break
    const std::string_view line = keyboard_.line("an answer");
    line_is_broken_ = enter_is_echoed_;
    return line;
}

std::string Console::ask(std::string_view prompt) {
    record(prompt);
    return std::string(read_line());
}

std::string Console::ask(std::string_view prompt, int width) {
    return std::string(cut_to(ask(prompt), width));
}

double Console::ask_real(std::string_view prompt) {
    record(prompt);
    FreeForm values;
    return next_real(values, "the value");
}

std::array<double, 2> Console::ask_two_reals(std::string_view prompt) {
    record(prompt);
    FreeForm values;
    const double first = next_real(values, "both values");
    return {first, next_real(values, "the second value")};
}

double Console::next_real(FreeForm& values, std::string_view what_to_retype) {
    while (true) {
        const std::string_view text = values.next();
        if (text.empty()) {
            values.continue_on(read_line());
        } else if (const std::optional<double> value = parse_real(text)) {
            return *value;
        } else {
            record("***** Error: Not a number, type " + std::string(what_to_retype) + " again > ");
            // Drops the rest of the line too: for "5 x 7" the 5 is kept as the first value, but
            // the 7 must be typed again.
            values = FreeForm();
        }
    }
}

bool Console::finish() {
    if (on_terminal_) {
        record();
    }
    return std::fflush(screen_) == 0 && std::ferror(screen_) == 0;
}

} // namespace vombri
