// Times a whole run of each program at its limits, in turn with an empty C++ program.

#include "tests/support/sample_runs.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vombri::test {
namespace {

// An odd count makes the median one of the measured times: of 301 sorted values, index 150 has 150
// on either side.
constexpr int rounds = 301;

/// From the start of `program` in the current folder to its end.
double milliseconds_of(std::string program) {
    // The child opens these itself before the program starts, so this process keeps its own input
    // and output. The name "answers" is relative, so the current folder must already be the one
    // that holds it.
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "answers", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const std::array<char*, 2> arguments{program.data(), nullptr};

    // Started before the spawn, so that creating the process and loading the program count as well
    // as running it.
    const auto start = std::chrono::steady_clock::now();
    pid_t child = -1;
    posix_spawn(&child, program.c_str(), &streams, nullptr, arguments.data(), environ);
    const int status = exit_status_of(child);
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;

    posix_spawn_file_actions_destroy(&streams);
    // A failed run ends the benchmark, since its time would distort the median.
    if (status != 0) {
        throw std::runtime_error(program + " ended with status " + std::to_string(status));
    }
    return time.count();
}

/// The peak resident memory of one run. It forks, since a spawned child would be charged with all
/// the memory of this process.
double mebibytes_of(const std::string& program) {
    // A fork copies text still waiting in the buffer of stdout, which could then be written twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        redirect(STDIN_FILENO, "answers", O_RDONLY);
        redirect(STDOUT_FILENO, "/dev/null", O_WRONLY);
        become(program, ".");
    }
    // Fills in the usage of this one child, untouched by the many timed runs before it.
    rusage usage{};
    wait4(child, nullptr, 0, &usage);
    // Linux reports the peak in KiB, so 2048 becomes 2.0.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Sorts its own copy. There must be at least one value; of an even count it takes the upper middle
// one, such as index 2 of 4.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void measure(const SampleRun& run) {
    const bool is_pirmox = run.program == "pirmox";
    const Workspace workspace;
    write_inputs(workspace, run, is_pirmox ? 30 : 50, is_pirmox ? 300 : 500);
    workspace.write("answers", joined(answers_of(run)));
    std::filesystem::current_path(workspace.path());

    const std::string program = program_path(run.program);
    std::vector<double> empty_times;
    std::vector<double> times;
    // The two programs alternate, so that a slow spell of the machine weighs on both medians
    // alike.
    for (int round = 0; round < rounds; ++round) {
        empty_times.push_back(milliseconds_of(VOMBRI_EMPTY_PROGRAM));
        times.push_back(milliseconds_of(program));
        remove_outputs(workspace, run);
    }
    std::printf("%-8s %9.2f %10.2f %7.2f %10.1f\n",
                run.program.c_str(),
                median(times),
                median(empty_times),
                median(times) / median(empty_times),
                mebibytes_of(program));
}

} // namespace
} // namespace vombri::test

int main() {
    using namespace vombri::test;
    std::printf("Medians of %d runs.\n\n", rounds);
    std::printf("program   run (ms) empty (ms)   ratio peak (MiB)\n");
    for (const SampleRun& run : sample_runs()) {
        measure(run);
    }
}
