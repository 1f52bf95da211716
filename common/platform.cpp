#include "common/platform.h"

#include <cerrno>
#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

namespace vombri {
namespace {

using FileStatus = struct stat;
using SignalAction = struct sigaction;

// A signal handler has no other way to reach the program than a global.
volatile std::sig_atomic_t interrupt_seen = 0;

void on_interrupt(int /*signal*/) {
    interrupt_seen = 1;
    // A read of the console that is just about to begin then fails, and does not wait.
    close(STDIN_FILENO);
}

bool have_same_identity(const FileStatus& first, const FileStatus& second) {
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace

void catch_signals() {
    SignalAction action{}; // no SA_RESTART, so that a waiting read returns
    action.sa_handler = on_interrupt;
    sigaction(SIGINT, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

bool interrupted() {
    return interrupt_seen != 0;
}

bool is_terminal(std::FILE* stream) {
    return isatty(fileno(stream)) == 1;
}

std::optional<std::size_t> read_ready(std::FILE* stream, std::span<char> buffer) {
    const ssize_t count = read(fileno(stream), buffer.data(), buffer.size());
    return count < 0 ? std::nullopt : std::optional<std::size_t>(count);
}

bool is_same_file(std::FILE* first, std::FILE* second) {
    FileStatus of_first{};
    FileStatus of_second{};
    return fstat(fileno(first), &of_first) == 0 && fstat(fileno(second), &of_second) == 0 &&
           have_same_identity(of_first, of_second);
}

bool is_same_regular_file(std::FILE* stream, const std::string& name) {
    FileStatus open{};
    FileStatus named{};
    return fstat(fileno(stream), &open) == 0 && stat(name.c_str(), &named) == 0 &&
           S_ISREG(open.st_mode) && have_same_identity(open, named);
}

Entry look_up(const std::string& name) {
    FileStatus status{};
    if (stat(name.c_str(), &status) == 0) {
        return S_ISDIR(status.st_mode) ? Entry::folder : Entry::file;
    }
    return errno == ENOENT || errno == ENOTDIR ? Entry::missing : Entry::unknown;
}

} // namespace vombri
