/*
 * Runs one program from its banner to its exit status. The steps and the closing of the files are
 * separate attempts, and a `Stop` thrown by either is collected in order. The console then shows
 * the completion text or the first stop, and standard error gets the diagnostics of them all.
 */
#include "common/program.h"

#include "common/platform.h"
#include "common/row.h"
#include "common/stop.h"
#include "common/text.h"

#include <vector>

namespace vombri {
namespace {

void show_banner(Console& console, const Program& program) {
    for (const std::string& record : title_records(program)) {
        console.record(record);
    }
    console.record();
    if (const std::optional<int> observations = program.observation_limit) {
        console.record(Row("Maximum number of stations     : ").integer(program.station_limit, 4));
        console.record(Row("Maximum number of observations : ").integer(*observations, 4));
    } else {
        console.record(Row("Maximum number of stations : ").integer(program.station_limit, 4));
    }
    console.record();
}

void show_stop(Console& console, const Program& program, const Stop& stop) {
    for (const std::string& record : stop.records) {
        console.record(record);
    }
    if (!stop.pause.empty()) {
        console.ask(stop.pause);
    }
    if (stop.says_terminated) {
        console.record(std::string(program.name) + " terminated");
    }
}

void show_diagnostics(const std::vector<Stop>& stops) {
    // Off a terminal the console's last line is not ended, and standard error may go on from there.
    bool line_is_open = !is_terminal(stdout) && is_same_file(stdout, stderr);
    for (const Stop& stop : stops) {
        if (!stop.diagnostic.empty()) {
            // Only the first diagnostic may need a line break before it, since each one ends its
            // own line.
            std::fprintf(stderr, "%s%s\n", line_is_open ? "\n" : "", stop.diagnostic.c_str());
            line_is_open = false;
        }
    }
}

} // namespace

std::array<std::string, 4> title_records(const Program& program) {
    const std::string ruler(program.ruler_width, '-');
    return {ruler,
            std::string(program.title),
            blanks(program.version_indent) + "Version " + std::string(program.version),
            ruler};
}

int run_program(const Program& program, Steps steps) {
    catch_signals();
    Console console(Stream(stdin), stdout);
    OpenFiles files;

    // One stop can lead to another: a file that cannot be closed, an exit pause that is
    // interrupted. Each is reported, and the last sets the exit status.
    std::vector<Stop> stops;
    // Catches nothing but `Stop`; any other exception leaves `run_program`.
    const auto attempt = [&stops](const auto& action) {
        try {
            action();
        } catch (const Stop& stop) {
            stops.push_back(stop);
        }
    };

    show_banner(console, program);
    attempt([&] {
        steps(console, files);
        // Without this, an interrupt that the steps did not notice would let the run count as
        // finished.
        stop_if_interrupted();
    });
    // Comes before the completion text, so that a file that cannot be written keeps the run from
    // being reported as complete.
    attempt([&] { files.close(); });
    if (stops.empty()) {
        console.record(program.completion);
    } else {
        // The reference into `stops` is no longer used when a new stop is pushed, as `show_stop`
        // has been left by then.
        attempt([&] { show_stop(console, program, stops.front()); });
    }
    // A console failure counts only when nothing else stopped the run, so it does not replace an
    // earlier status.
    if (!console.finish() && stops.empty()) {
        stops.push_back(io_failure("standard output: cannot write the console"));
    }

    show_diagnostics(stops);
    return static_cast<int>(stops.empty() ? ExitStatus::finished : stops.back().status);
}

} // namespace vombri
