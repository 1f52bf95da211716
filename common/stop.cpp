/*
 * Builds the `Stop` values that end a run, and throws one itself after an interrupt. Both array
 * limits share one message layout, which passes through `fatal_exit` to get its bell, pause and
 * termination text.
 */
#include "common/stop.h"

#include "common/number_forms.h"
#include "common/platform.h"
#include "common/text.h"

#include <utility>

namespace vombri {
namespace {

/// The record that shows the variable `name` under an error message.
std::string value_record(const std::string& name, int value) {
    return blanks(13) + name + " =" + free_form(value);
}

Stop limit_exceeded(const std::string& items, const std::string& count_name,
                    std::optional<int> count, const std::string& limit_name, int limit) {
    std::vector<std::string> message{"***** Error: Too many " + items + ", redimension arrays"};
    if (count) {
        message.push_back(value_record(count_name, *count));
    }
    message.push_back(value_record(limit_name, limit));
    return fatal_exit(std::move(message));
}

} // namespace

Stop fatal_exit(std::vector<std::string> message) {
    message.insert(message.begin(), bell);
    // The empty record leaves a blank line between the message and the exit pause.
    message.emplace_back();
    return {.records = std::move(message), .pause = exit_pause, .says_terminated = true};
}

Stop too_many_stations(std::optional<int> nsta, int msta) {
    return limit_exceeded("stations", "NSTA", nsta, "MSTA", msta);
}

Stop too_many_observations(std::optional<int> nt, int mobs) {
    return limit_exceeded("observations", "NT", nt, "MOBS", mobs);
}

Stop io_failure(std::string diagnostic) {
    return {.diagnostic = std::move(diagnostic), .status = ExitStatus::io_failure};
}

void stop_if_interrupted() {
    // The signal handler cannot throw, so the flag it sets becomes a `Stop` here, where the stack
    // can unwind to `run_program`.
    if (interrupted()) {
        throw Stop{.status = ExitStatus::interrupted};
    }
}

} // namespace vombri
