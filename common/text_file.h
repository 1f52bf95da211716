#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vombri {

/// The columns of a line that count when it is read as text.
inline constexpr int record_width = 80;

struct StreamCloser {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};

/// An open C stream, closed when it goes.
using Stream = std::unique_ptr<std::FILE, StreamCloser>;

/// A text file that is read line by line. Lines end in LF or CR LF, the last one also in nothing.
/// A line that is returned stays valid until the next is read.
///
/// Input that is not what the caller `expected` stops the run with exit status 4 and the message
/// "FILE:LINE: expected ..., found ...".
class InputFile {
public:
    InputFile(Stream stream, std::string name);

    const std::string& name() const { return name_; }
    std::FILE* stream() const { return stream_.get(); }

    /// The next line; none at the end of the file.
    std::optional<std::string_view> next_line();

    /// The next line, which must be there.
    std::string_view line(std::string_view expected);

    /// The first `record_width` characters of the next line, which must be there.
    std::string_view record(std::string_view expected);

    /// `text`, a part of the current line, as the integer that it must be.
    int integer(std::string_view text, std::string_view expected) const;

    /// `text`, a part of the current line, as the real that it must be; see `parse_real`.
    double real(std::string_view text, std::string_view expected, int implied_decimals = 0) const;

    /// "FILE:LINE" of the current line.
    std::string place() const;

    /// Stops the run because the current line holds `found` instead of what was `expected`.
    [[noreturn]] void fail(std::string_view expected, std::string_view found) const;

private:
    bool refill();
    [[noreturn]] void fail_with(std::string_view expected, const std::string& description) const;

    Stream stream_;
    std::string name_;
    std::array<char, 16384> buffer_;
    std::size_t unread_begin_ = 0;
    std::size_t unread_end_ = 0;
    std::string line_;
    long long line_number_ = 0;
};

/// A text file that is written record by record. A write or close that fails stops the run with
/// exit status 4 and a message that names the file.
class OutputFile {
public:
    OutputFile(Stream stream, std::string name);

    const std::string& name() const { return name_; }
    std::FILE* stream() const { return stream_.get(); }

    /// Writes `record` as it stands, and CR LF.
    void write(std::string_view record = {});

    /// Writes what is still held back and closes the file. Closing it again does nothing.
    void close();

    /// Stops the run because the file cannot be written, for that `reason`.
    [[noreturn]] void fail(const std::string& reason);

private:
    void flush();

    Stream stream_;
    std::string name_;
    std::string held_back_;
};

} // namespace vombri
