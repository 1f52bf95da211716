/*
 * Turns text into numbers and splits a line into the values to be read. The parsers take the sign
 * off first and put it back at the end, so `from_chars` is given a magnitude only. A real is tried
 * in the usual form, and if an exponent in another form is left over, it is rewritten with E and
 * tried again. Text that is not used up to its last character is no number.
 */
#include "common/parse.h"

#include "common/text.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace vombri {
namespace {

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool is_sign(char c) {
    return c == '+' || c == '-';
}

// Takes off one sign at most: "+-5" leaves "-5", which the digit checks of the callers then
// refuse.
std::string_view without_sign(std::string_view text) {
    return !text.empty() && is_sign(text.front()) ? text.substr(1) : text;
}

/// Reads a number off the front of `text`; none when there is none, or it is out of range.
template <typename Number>
std::optional<Number> take_number(std::string_view& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    text.remove_prefix(end - text.data());
    return error == std::errc() ? std::optional(value) : std::nullopt;
}

/// The sign and digits of an exponent in one of the two forms that `from_chars` does not know.
std::optional<std::string_view> foreign_exponent(std::string_view text) {
    if (text.front() == 'D' || text.front() == 'd') {
        return text.substr(1);
    }
    // Four characters are a sign and three digits: 1.5-103 becomes 1.5E-103, while 1.5-10 is
    // refused.
    if (text.size() == 4 && is_sign(text.front())) {
        return text;
    }
    return std::nullopt;
}

std::optional<double> parse_magnitude(std::string_view text) {
    // This also keeps out the words that from_chars takes for numbers.
    if (text.empty() || !(is_digit(text.front()) || text.front() == '.')) {
        return std::nullopt;
    }
    std::string_view rest = text;
    const std::optional<double> value = take_number<double>(rest);
    if (rest.empty()) {
        return value;
    }
    const std::optional<std::string_view> exponent = foreign_exponent(rest);
    if (!exponent) {
        return std::nullopt;
    }
    std::string usual_form(text.begin(), rest.begin());
    rest = usual_form.append("E").append(*exponent);
    const std::optional<double> scaled = take_number<double>(rest);
    // An exponent without digits ends here: "1.5D" becomes "1.5E", of which the E stays unread.
    return rest.empty() ? scaled : std::nullopt;
}

} // namespace

std::optional<int> parse_integer(std::string_view text) {
    std::string_view digits = without_sign(text);
    // Empty text passes this check and fails in `take_number`, so `front()` below is reached only
    // when there is a character.
    if (!std::ranges::all_of(digits, is_digit)) {
        return std::nullopt;
    }
    const std::optional<int> magnitude = take_number<int>(digits);
    return magnitude && text.front() == '-' ? -*magnitude : magnitude;
}

std::optional<double> parse_real(std::string_view text) {
    const std::optional<double> magnitude = parse_magnitude(without_sign(text));
    return magnitude && text.front() == '-' ? -*magnitude : magnitude;
}

std::optional<double> parse_real(std::string_view text, int implied_decimals) {
    if (implied_decimals == 0 || text.find('.') != std::string_view::npos) {
        return parse_real(text);
    }
    const std::string_view number = without_sign(text);
    const std::string_view digits(number.begin(), std::ranges::find_if_not(number, is_digit));
    if (digits.empty()) {
        return std::nullopt;
    }
    // Writing the point in, rather than dividing, gives the same value as the written-out form.
    std::string with_point(text.begin(), number.begin());
    // The zeros make sure that there are enough digits for the point: with 3 decimals, "-12"
    // becomes "-00012" and then "-00.012".
    with_point.append(implied_decimals, '0').append(digits);
    with_point.insert(with_point.size() - implied_decimals, 1, '.');
    return parse_real(with_point.append(number.substr(digits.size())));
}

std::string_view FreeForm::next() {
    rest_ = without_leading_blanks(rest_);
    if (comma_allowed_ && rest_.starts_with(',')) {
        // The flag outlives the line, so after `continue_on` the separating comma may also open
        // the next line.
        comma_allowed_ = false;
        rest_ = without_leading_blanks(rest_.substr(1));
    }
    if (rest_.empty()) {
        return {};
    }
    const auto is_separator = [](char c) { return is_blank(c) || c == ','; };
    // The search starts at the second character, so a value is never empty and a misplaced comma
    // begins one: "1,,2" gives "1" and then ",2".
    const std::string_view value(rest_.begin(),
                                 std::find_if(rest_.begin() + 1, rest_.end(), is_separator));
    rest_.remove_prefix(value.size());
    comma_allowed_ = true;
    return value;
}

} // namespace vombri
