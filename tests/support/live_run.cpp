/*
 * Runs a program on a pseudo-terminal and talks to it through one descriptor. read_more gathers
 * the output in screen_, type_at searches that for prompts, and finish drains the rest before it
 * takes the exit status.
 */
#include "tests/support/live_run.h"

#include <array>
#include <stdexcept>

#include <pty.h>
#include <unistd.h>

namespace vombri::test {

// terminal_ is declared before child_, so its -1 is in place before forkpty stores the descriptor
// there.
LiveRun::LiveRun(const Workspace& workspace, const std::string& program)
    : child_(forkpty(&terminal_, nullptr, nullptr, nullptr)) {
    if (child_ == 0) {
        become(program_path(program), workspace.path());
    }
}

LiveRun::~LiveRun() {
    close(terminal_);
}

bool LiveRun::read_more() {
    std::array<char, 4096> buffer{};
    const ssize_t count = read(terminal_, buffer.data(), buffer.size());
    if (count > 0) {
        screen_.append(buffer.data(), count);
        std::erase(screen_, '\r');
    }
    // On Linux the read fails, rather than returning 0, once the program has closed its terminal;
    // both mean the end.
    return count > 0;
}

void LiveRun::type_at(const std::string& prompt, const std::string& keys) {
    while (screen_.find(prompt, answered_up_to_) == std::string::npos) {
        if (!read_more()) {
            throw std::runtime_error("the program ended without \"" + prompt + "\":\n" + screen_);
        }
    }
    // Skips everything shown so far, so a repeated prompt must appear anew.
    answered_up_to_ = screen_.size();
    if (write(terminal_, keys.data(), keys.size()) < 0) {
        throw std::runtime_error("cannot type on the terminal");
    }
}

Outcome LiveRun::finish() {
    while (read_more()) {
    }
    return {.status = exit_status_of(child_), .screen = screen_, .errors = ""};
}

} // namespace vombri::test
