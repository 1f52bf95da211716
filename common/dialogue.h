#pragma once

#include "common/console.h"
#include "common/open_files.h"
#include "common/stop.h"

#include <string_view>

namespace vombri {

/// The usual reply to an answer that is not valid.
inline constexpr std::string_view invalid_input = "***** Error:  Invalid input";

/// The texts and habits in which the programs' shared questions differ.
struct Wording {
    std::string_view file_exists = "***** File already exists.  ";
    std::string_view path_not_found = "***** Error: Path not found.";
    std::string_view ellipsoid_question =
        "Enter ellipsoid (27=NAD27, 83=NAD83, 0=User Defined) [83] > ";
    std::string_view invalid_ellipsoid = invalid_input;

    /// The characters of a yes/no answer that count: with 1, "yes" means yes; with 2, only "y".
    int yes_no_width = 2;
};

/// What the shared questions need: where to ask, who keeps the files, and in what words.
struct Dialogue {
    Console& console;
    OpenFiles& files;
    Wording wording{};
};

/// Whether `answer`, already cut to its field, means yes.
inline bool is_yes(std::string_view answer) {
    return answer == "Y" || answer == "y";
}

/// Turns an answer down with `message` and a bell record.
inline void reject_answer(Console& console, std::string_view message = invalid_input) {
    console.record(message);
    console.record(bell);
}

} // namespace vombri
