#pragma once

#include "tests/support/workspace.h"

#include <string>

namespace vombri::test {

/// A real program on a terminal of its own, answered key by key while it runs.
class LiveRun {
public:
    LiveRun(const Workspace& workspace, const std::string& program);
    ~LiveRun();
    LiveRun(const LiveRun&) = delete;
    LiveRun& operator=(const LiveRun&) = delete;

    /// Waits until `prompt` has appeared, then types `keys`.
    void type_at(const std::string& prompt, const std::string& keys);

    /// Waits for the end. The screen has all that the terminal showed, less carriage returns.
    Outcome finish();

private:
    bool read_more();

    int terminal_ = -1;
    int child_ = -1;
    std::string screen_;
    std::size_t answered_up_to_ = 0;
};

} // namespace vombri::test
