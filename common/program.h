#pragma once

#include "common/console.h"
#include "common/open_files.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vombri {

/// How a program presents itself, on the console and at the top of its listing.
struct Program {
    std::string_view name;                        ///< as in its termination text
    std::string_view title;                       ///< the banner's program line
    std::string_view completion;                  ///< the last record of a normal run
    std::string_view version = "1.6 (18 May 93)"; ///< version number and date
    int version_indent = 10;
    int ruler_width = 55;
    int station_limit = 0;
    std::optional<int> observation_limit{}; ///< none for a program that reads no ties
};

/// The ruler, the program line, the version line and the ruler again.
std::array<std::string, 4> title_records(const Program& program);

/// All that a program does between its banner and its completion text. It may throw a `Stop`.
using Steps = void (*)(Console& console, OpenFiles& files);

/// Shows the banner, runs `steps`, closes the files, shows how the run ended, and returns the
/// exit status. Every stop of every program ends here.
int run_program(const Program& program, Steps steps);

} // namespace vombri
