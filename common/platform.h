#pragma once

// The few things that the suite needs from POSIX and the C++ library does not offer.

#include <cstdio>
#include <optional>
#include <span>
#include <string>

namespace vombri {

/// Makes Ctrl-C end a wait for input and set `interrupted`, and makes a write to a closed pipe or
/// past the file size limit fail like any other write, instead of killing the program.
void catch_signals();

/// Whether the user has pressed Ctrl-C since `catch_signals`.
bool interrupted();

bool is_terminal(std::FILE* stream);

/// Reads what `stream` has ready, without waiting for `buffer` to fill. Returns the number of
/// bytes, 0 at the end, or none with `errno` set.
std::optional<std::size_t> read_ready(std::FILE* stream, std::span<char> buffer);

/// Whether two streams are open on the same file, pipe or device.
bool is_same_file(std::FILE* first, std::FILE* second);

/// Whether `name` leads, by whatever path or link, to the regular file that `stream` is open on.
bool is_same_regular_file(std::FILE* stream, const std::string& name);

/// What a file name leads to.
enum class Entry {
    file,
    folder,
    missing,
    unknown, ///< the name is not valid, or a folder on its way cannot be searched
};

Entry look_up(const std::string& name);

} // namespace vombri
