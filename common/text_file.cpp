/*
 * Reads lines through a block buffer and gathers written records into blocks, and ends a failure
 * in a thrown `Stop`. Input goes from `refill` into `buffer_`, then piece by piece into `line_`,
 * which callers see as a view until the next read overwrites it. Output stays in memory until a
 * block is full, so a writer must call `close` to get its last records into the file and to learn
 * of a late error.
 */
#include "common/text_file.h"

#include "common/parse.h"
#include "common/platform.h"
#include "common/stop.h"
#include "common/text.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace vombri {
namespace {

/// Far beyond any real line; it ends the reading of a device that never ends a line.
constexpr std::size_t longest_line = std::size_t{64} << 20;

/// Records are gathered into blocks of about this many bytes before they go to the file.
constexpr std::size_t output_block = 32768;

} // namespace

InputFile::InputFile(Stream stream, std::string name)
    : stream_(std::move(stream)), name_(std::move(name)) {}

std::optional<std::string_view> InputFile::next_line() {
    // Counted before the read, so that a message about a missing line names the line after the
    // last one.
    ++line_number_;
    line_.clear();
    bool ended = false;
    while (!ended && (unread_begin_ < unread_end_ || refill())) {
        const std::string_view unread(&buffer_[unread_begin_], unread_end_ - unread_begin_);
        const std::string_view piece = unread.substr(0, unread.find('\n'));
        // A piece shorter than the unread text means that a line feed was found, and it is skipped
        // below. Without one, the piece is all the rest and the line goes on in the next block.
        ended = piece.size() < unread.size();
        unread_begin_ += piece.size() + (ended ? 1 : 0);
        if (line_.size() + piece.size() > longest_line) {
            fail_with("a line of text", "more than 64 MiB without a line break");
        }
        line_ += piece;
    }
    // An empty line that had its line feed is still a line; only the lack of both text and line
    // feed is the end.
    if (!ended && line_.empty()) {
        return std::nullopt;
    }
    // This waits until the line is complete, because CR and LF may lie in different blocks.
    if (line_.ends_with('\r')) {
        line_.pop_back();
    }
    return line_;
}

bool InputFile::refill() {
    stop_if_interrupted();
    const std::optional<std::size_t> count = read_ready(stream_.get(), buffer_);
    // The second test comes before the result is looked at, so that Ctrl-C during the read counts
    // as an interrupt and not as a read error or the end of the file.
    stop_if_interrupted();
    if (!count) {
        fail_with("a line of text", std::string("a read error: ") + std::strerror(errno));
    }
    unread_begin_ = 0;
    unread_end_ = *count;
    return *count > 0;
}

std::string_view InputFile::line(std::string_view expected) {
    const std::optional<std::string_view> text = next_line();
    if (!text) {
        fail_with(expected, "the end of the file");
    }
    return *text;
}

std::string_view InputFile::record(std::string_view expected) {
    return line(expected).substr(0, record_width);
}

int InputFile::integer(std::string_view text, std::string_view expected) const {
    const std::optional<int> value = parse_integer(text);
    if (!value) {
        fail(std::string(expected) + " (an integer)", text);
    }
    return *value;
}

double InputFile::real(std::string_view text, std::string_view expected,
                       int implied_decimals) const {
    const std::optional<double> value = parse_real(text, implied_decimals);
    if (!value) {
        fail(std::string(expected) + " (a number)", text);
    }
    return *value;
}

std::string InputFile::place() const {
    return name_ + ':' + std::to_string(line_number_);
}

void InputFile::fail(std::string_view expected, std::string_view found) const {
    fail_with(expected, trimmed(found).empty() ? "nothing" : in_quotes(trimmed(found)));
}

void InputFile::fail_with(std::string_view expected, const std::string& description) const {
    throw io_failure(place() + ": expected " + std::string(expected) + ", found " + description);
}

OutputFile::OutputFile(Stream stream, std::string name)
    : stream_(std::move(stream)), name_(std::move(name)) {
    // Records are gathered in `held_back_`, so a second buffer in the C library would only delay
    // the news of a failed write. The call must precede any other operation on the stream.
    std::setvbuf(stream_.get(), nullptr, _IONBF, 0);
    held_back_.reserve(output_block + record_width);
}

void OutputFile::write(std::string_view record) {
    if (held_back_.size() + record.size() > output_block) {
        flush();
    }
    held_back_.append(record).append("\r\n");
}

void OutputFile::flush() {
    if (std::fwrite(held_back_.data(), 1, held_back_.size(), stream_.get()) < held_back_.size()) {
        fail(std::strerror(errno));
    }
    held_back_.clear();
}

void OutputFile::close() {
    if (!stream_) {
        return;
    }
    flush();
    // `fclose` gives up the stream even when it fails, so ownership is released first; otherwise
    // the destructor would close it twice.
    if (std::fclose(stream_.release()) != 0) {
        fail(std::strerror(errno));
    }
}

void OutputFile::fail(const std::string& reason) {
    // With the stream gone, a later `close` returns at once and does not try the failed write
    // again.
    stream_.reset();
    stop_if_interrupted();
    throw io_failure(name_ + ": cannot write the file: " + reason);
}

} // namespace vombri
