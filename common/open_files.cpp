/*
 * Opens files by name and owns them in two lists, one for inputs and one for outputs. A caller
 * gets either a pointer into a list or a status that tells why the opening failed. Closing
 * releases the inputs and reports the first output that could not be closed.
 */
#include "common/open_files.h"

#include "common/platform.h"
#include "common/stop.h"

#include <algorithm>
#include <cerrno>
#include <exception>

namespace vombri {
namespace {

OpenStatus status_of(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return OpenStatus::no_space;
    case EBUSY:
    case ETXTBSY:
        return OpenStatus::in_use;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ELOOP:
    case ENXIO:
        return OpenStatus::cannot_open;
    case ENAMETOOLONG:
    case EINVAL:
        return OpenStatus::invalid_name;
    case ENOENT:
    case ENOTDIR:
        return OpenStatus::path_not_found;
    default:
        // An error without a case of its own keeps its number: the status is `other` plus errno.
        return static_cast<OpenStatus>(static_cast<int>(OpenStatus::other) + error);
    }
}

template <typename File>
Opened<File> open_into(std::list<File>& files, const std::string& name, const char* mode) {
    // The system would end the name at the NUL, and open another file than the one named.
    if (name.find('\0') != std::string::npos) {
        return {.ios = OpenStatus::invalid_name};
    }
    // On Linux, fopen can open a folder for reading and only the first read fails, so folders are
    // turned away beforehand.
    if (look_up(name) == Entry::folder) {
        return {.ios = OpenStatus::cannot_open};
    }
    Stream stream(std::fopen(name.c_str(), mode));
    if (!stream) {
        stop_if_interrupted();
        return {.ios = status_of(errno)};
    }
    // A std::list does not move its elements as it grows, so pointers handed out earlier stay
    // valid.
    return {.file = &files.emplace_back(std::move(stream), name)};
}

} // namespace

Opened<InputFile> OpenFiles::open_input(const std::string& name) {
    return open_into(inputs_, name, "rb");
}

Opened<OutputFile> OpenFiles::open_output(const std::string& name) {
    // This has to come before the opening, because mode "wb" empties an existing file at once.
    if (is_in_use(name)) {
        return {.ios = OpenStatus::in_use};
    }
    return open_into(outputs_, name, "wb");
}

bool OpenFiles::is_in_use(const std::string& name) const {
    const auto is_named = [&name](std::FILE* stream) {
        return stream != nullptr && is_same_regular_file(stream, name);
    };
    return is_named(stdin) || is_named(stdout) || is_named(stderr) ||
           std::ranges::any_of(inputs_, is_named, &InputFile::stream) ||
           std::ranges::any_of(outputs_, is_named, &OutputFile::stream);
}

void OpenFiles::close() {
    inputs_.clear();
    std::exception_ptr first_failure;
    for (OutputFile& file : outputs_) {
        try {
            file.close();
        } catch (const Stop&) {
            // The loop goes on after a Stop, so that the remaining outputs are closed too.
            first_failure = first_failure ? first_failure : std::current_exception();
        }
    }
    if (first_failure) {
        std::rethrow_exception(first_failure);
    }
}

} // namespace vombri
