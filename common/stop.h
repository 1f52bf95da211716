#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vombri {

/// The character that sounds the console's bell.
inline constexpr const char* bell = "\a";

/// The exit pause, which waits for one input line.
inline constexpr std::string_view exit_pause = "Press CR to exit...";

/// How a run ended.
enum class ExitStatus {
    finished = 0,    ///< after the completion text
    interrupted = 1, ///< from the keyboard
    fatal = 2,       ///< on an error that the program has explained on the console
    io_failure = 4,  ///< on input that cannot be read, or output that cannot be written
};

/// The suite's one exception. It unwinds to `run_program`, which shows its members in their
/// order, closes the files and returns `status`.
struct Stop {
    std::vector<std::string> records{}; ///< the message, as console records
    std::string_view pause{};           ///< prompt of the exit pause; empty for no pause
    bool says_terminated = false;       ///< whether the program's termination text follows
    std::string diagnostic{};           ///< a line for standard error; empty for none
    ExitStatus status = ExitStatus::fatal;
};

/// The common fatal exit: a bell record, `message`, an empty record, the exit pause and the
/// termination text.
Stop fatal_exit(std::vector<std::string> message);

/// The fatal exit at the station limit `msta`. A reader that knows the count `nsta` shows it.
Stop too_many_stations(std::optional<int> nsta, int msta);

/// The fatal exit at the limit `mobs` of observation ties, with the count `nt` where it is known.
Stop too_many_observations(std::optional<int> nt, int mobs);

/// The stop on input that cannot be read or output that cannot be written.
Stop io_failure(std::string diagnostic);

/// Throws the stop for an interrupt if the user has pressed Ctrl-C.
void stop_if_interrupted();

} // namespace vombri
