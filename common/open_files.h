#pragma once

#include "common/text_file.h"

#include <list>
#include <string>

namespace vombri {

/// Why a file could not be opened: the status that `ioerr` explains.
enum class OpenStatus {
    opened = 0,
    no_space = 22,
    in_use = 52,
    cannot_open = 57,
    invalid_name = 58,
    path_not_found = 65,
    already_exists = 70,
    does_not_exist = 71,
    other = 100, ///< the system's own error number is added to this
};

/// The outcome of an open: the file, or no file and the reason.
template <typename File>
struct Opened {
    File* file = nullptr;
    OpenStatus ios = OpenStatus::opened;
};

/// Owns the files of one run, from the dialogue until the run ends in whatever way.
class OpenFiles {
public:
    Opened<InputFile> open_input(const std::string& name);

    /// Creates or empties the file, unless it is a regular file that this run has open already.
    /// That includes any that standard input, output or error is redirected to.
    Opened<OutputFile> open_output(const std::string& name);

    /// Closes every file. When one cannot be written, closes the others and then stops the run.
    void close();

private:
    bool is_in_use(const std::string& name) const;

    std::list<InputFile> inputs_;
    std::list<OutputFile> outputs_;
};

} // namespace vombri
