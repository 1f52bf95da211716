#pragma once

// Numbers as they are read, from files and from the keyboard. No locale takes part.

#include <optional>
#include <string_view>

namespace vombri {

/// The whole of `text` as an integer: an optional sign and digits, within +-2147483647.
std::optional<int> parse_integer(std::string_view text);

/// The whole of `text` as a finite real, with or without a point. An exponent begins with E or D
/// in either case, or is a sign and three digits. Words such as nan, hexadecimal numbers and
/// values that overflow or underflow are not numbers.
std::optional<double> parse_real(std::string_view text);

/// As `parse_real`, but where no point is written the last `implied_decimals` digits before the
/// exponent are the fraction.
std::optional<double> parse_real(std::string_view text, int implied_decimals);

/// Walks over values in free form: separated by blanks, or by a comma with or without blanks
/// around it. It only views its line, which must outlive it.
class FreeForm {
public:
    explicit FreeForm(std::string_view line = {}) : rest_(line) {}

    /// The text of the next value; empty at the end of the line. A comma that stands where a value
    /// should is returned as that value, and so is no number.
    std::string_view next();

    /// Goes on with the same list of values on another line.
    void continue_on(std::string_view line) { rest_ = line; }

private:
    std::string_view rest_;
    bool comma_allowed_ = false;
};

} // namespace vombri
