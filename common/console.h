#pragma once

#include "common/parse.h"
#include "common/text_file.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace vombri {

/// The user's screen and keyboard.
///
/// A record begins with a line break and leaves the cursor after its text, so an answer is typed
/// on the line of its question. On a terminal the echoed Enter serves as the next record's line
/// break. The end of the keyboard's input stops the run with exit status 4.
class Console {
public:
    Console(Stream keyboard, std::FILE* screen);

    void record(std::string_view text = {});

    /// Waits for one line, which stays valid until the next is read.
    std::string_view read_line();

    /// Shows `prompt` and returns the line typed.
    std::string ask(std::string_view prompt);

    /// Shows `prompt` and returns the first `width` characters typed, less trailing blanks.
    std::string ask(std::string_view prompt, int width);

    /// Shows `prompt` and waits for a number, past empty lines and anything that is not one.
    double ask_real(std::string_view prompt);

    /// The same for two numbers, typed on one line or on several.
    std::array<double, 2> ask_two_reals(std::string_view prompt);

    /// Ends the last line where the screen is a terminal, so that the shell's prompt gets its own.
    /// Returns whether all that was written has reached the screen.
    bool finish();

private:
    double next_real(FreeForm& values, std::string_view what_to_retype);

    InputFile keyboard_;
    std::FILE* screen_;
    bool on_terminal_;
    bool enter_is_echoed_;
    bool line_is_broken_ = false;
};

} // namespace vombri
