#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vombri::test {

using Lines = std::vector<std::string>;

/// The executable of the program `name`, such as "sublek".
std::filesystem::path program_path(const std::string& name);

/// Each of `lines` followed by `ending`.
std::string joined(const Lines& lines, const std::string& ending = "\n");

/// What a run left behind.
struct Outcome {
    int status = 0;     ///< the exit status, or 128 and the signal that killed it
    std::string screen; ///< standard output
    std::string errors; ///< standard error
};

/// A temporary folder in which real programs are run, with their answers from a file.
class Workspace {
public:
    Workspace();
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    std::filesystem::path path(const std::string& name = "") const { return folder_ / name; }

    void write(const std::string& name, const std::string& text) const;
    std::string read(const std::string& name) const;
    bool has(const std::string& name) const;

    /// The records of a file. Throws unless each of them ends in CR LF.
    Lines records(const std::string& name) const;

    /// Runs `program` here, with one line of input for each of `answers`. A run that has not ended
    /// after a minute is killed.
    Outcome run(const std::string& program, const Lines& answers) const;

private:
    std::filesystem::path folder_;
};

/// In a child process: opens `file` with `flags` as the standard stream `descriptor`.
void redirect(int descriptor, const std::filesystem::path& file, int flags);

/// In a child process: becomes `program`, running in `folder`, with a minute to live.
[[noreturn]] void become(const std::filesystem::path& program, const std::filesystem::path& folder);

/// Waits for a child process, and returns its status as `Outcome` has it.
int exit_status_of(int child);

} // namespace vombri::test
