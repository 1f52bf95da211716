#pragma once

// Files and a console for the tests that call the suite's functions directly.

#include "common/console.h"
#include "common/stop.h"
#include "common/text_file.h"
#include "tests/support/workspace.h"

#include <functional>
#include <stdexcept>

namespace vombri::test {

/// An open file called "net.dat" that holds `text`.
inline InputFile file_holding(const std::string& text) {
    Stream stream(std::tmpfile());
    std::fwrite(text.data(), 1, text.size(), stream.get());
    std::rewind(stream.get());
    return {std::move(stream), "net.dat"};
}

/// The records that `write` puts into a file.
inline Lines records_written_by(const std::function<void(OutputFile&)>& write) {
    const Workspace workspace;
    OutputFile file(Stream(std::fopen(workspace.path("out").c_str(), "wb")), "out");
    write(file);
    file.close();
    return workspace.records("out");
}

/// What `show` puts on a console.
inline std::string screen_written_by(const std::function<void(Console&)>& show) {
    const Workspace workspace;
    const Stream screen(std::fopen(workspace.path("screen").c_str(), "wb"));
    Console console(Stream(std::tmpfile()), screen.get());
    show(console);
    console.finish();
    return workspace.read("screen");
}

/// The stop that `action` must take.
inline Stop stop_taken_by(const std::function<void()>& action) {
    try {
        action();
    } catch (const Stop& stop) {
        return stop;
    }
    throw std::runtime_error("no stop was taken");
}

} // namespace vombri::test
