/*
 * Turns numbers into text, with std::to_chars as the source of correctly rounded digits.
 * fixed_text first tries integer arithmetic and falls back on to_chars when that declines. The
 * exponent and free forms pass through to_decimal, which rounds to the wanted digits first, so
 * that the form is chosen by the exponent of the rounded value. field then right-aligns the result
 * or fills the width with asterisks.
 */
#include "common/number_forms.h"

#include "common/text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace vombri {
namespace {

/// Room for the 309 digits of the largest double, with its sign and decimals.
using Digits = std::array<char, 340>;

// The returned view points into `buffer`, which must outlive it.
std::string_view to_text(Digits& buffer, double value, std::chars_format format, int precision) {
    char* const first = buffer.data();
    return {first, std::to_chars(first, first + buffer.size(), value, format, precision).ptr};
}

/// The short way to `fixed_text`, several times as fast: round to an integer of the last decimal's
/// units. None for a value too large, or too near a tie, for that to be certain to round right.
std::optional<std::string> quick_fixed_text(double value, int decimals) {
    constexpr std::array<double, 7> units_in_one{1.0, 1.0e1, 1.0e2, 1.0e3, 1.0e4, 1.0e5, 1.0e6};
    if (decimals < 1 || decimals >= std::ssize(units_in_one)) {
        return std::nullopt;
    }
    const double scaled = std::abs(value) * units_in_one[decimals];
    const double rounded = std::rint(scaled);
    // 2.345 to 2 decimals scales to about 234.5 and is declined; 12.3456 scales to 1234.56, lies
    // 0.44 from 1235 and becomes 12.35. Up to 1e12 neighbouring doubles are about 0.0001 apart,
    // well inside the margin of 0.001, and 13 digits, point and minus fit the 16 characters.
    if (scaled > 1.0e12 || std::abs(scaled - rounded) > 0.499) {
        return std::nullopt;
    }
    std::array<char, 16> text{};
    char* const last = text.data() + text.size();
    char* first = last;
    auto units = static_cast<long long>(rounded);
    // Digits are written from the right. Running on through place == decimals supplies the zeros
    // in front: 5 units with 2 decimals become 0.05.
    for (int place = 0; place <= decimals || units > 0; ++place, units /= 10) {
        if (place == decimals) {
            *--first = '.';
        }
        *--first = static_cast<char>('0' + units % 10);
    }
    if (value < 0.0 && rounded > 0.0) {
        *--first = '-';
    }
    return std::string(first, last);
}

/// A finite value as sign, 0.`digits`, times ten to the `exponent`.
struct Decimal {
    std::string_view sign;
    std::string digits;
    int exponent = 0;
};

Decimal to_decimal(double value, int digits) {
    Digits buffer;
    const std::string_view text =
        to_text(buffer, std::abs(value), std::chars_format::scientific, digits - 1);
    const std::size_t letter = text.find('e'); // in d.ddde+xx
    int power = 0;
    std::from_chars(&text[letter + 2], text.data() + text.size(), power);

    Decimal decimal{.sign = value < 0.0 ? "-" : "", .digits = std::string(1, text.front())};
    decimal.digits += text.substr(2, digits - 1);
    // Moving the point before the first digit raises the power by one: 123.456 with 6 digits is
    // 1.23456e+02, hence digits 123456 and exponent 3. Zero is set apart, or it would get exponent
    // 1. The sign is applied here because from_chars accepts no plus.
    decimal.exponent = value == 0.0 ? 0 : (text[letter + 1] == '-' ? -power : power) + 1;
    return decimal;
}

std::string exponent_text(const Decimal& decimal, std::string_view letter, int exponent_digits) {
    const std::string exponent = std::to_string(std::abs(decimal.exponent));
    std::string text(decimal.sign);
    text.append("0.").append(decimal.digits).append(letter);
    text += decimal.exponent < 0 ? '-' : '+';
    // The exponent must not be longer than `exponent_digits`, as the unsigned difference would
    // wrap round.
    return text.append(exponent_digits - exponent.size(), '0').append(exponent);
}

/// The free form of the reals of one size.
struct RealForm {
    int width = 0;
    int digits = 0;
    std::string_view exponent_letter;
    int exponent_digits = 0;
};

std::string free_real(double value, const RealForm& form) {
    if (!std::isfinite(value)) {
        return field("", form.width);
    }
    const Decimal decimal = to_decimal(value, form.digits);
    // With 6 digits, 1234.5 has exponent 4 and gives 1234.50; 0.1 has exponent 0 and stays in
    // fixed point; 0.05 has exponent -1 and takes the exponent form.
    if (decimal.exponent < 0 || decimal.exponent > form.digits) {
        return field(exponent_text(decimal, form.exponent_letter, form.exponent_digits),
                     form.width);
    }
    std::string text(decimal.sign);
    text += decimal.exponent == 0 ? "0" : decimal.digits.substr(0, decimal.exponent);
    text += '.';
    text += decimal.digits.substr(decimal.exponent);
    // Blanks stand where the exponent would, so that the digits of both forms line up.
    return field(text + blanks(form.exponent_digits + 2), form.width);
}

} // namespace

std::string fixed_text(double value, int decimals) {
    if (!std::isfinite(value)) {
        return {};
    }
    if (std::optional<std::string> quick = quick_fixed_text(value, decimals)) {
        return std::move(*quick);
    }
    Digits buffer;
    std::string_view text = to_text(buffer, value, std::chars_format::fixed, decimals);
    // to_chars keeps the minus of a negative value that rounds to zero, as in -0.00; a text of
    // nothing but minus, zeros and point loses it here.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string_view::npos) {
        text.remove_prefix(1);
    }
    return std::string(text);
}

std::string field(std::string_view number, int width) {
    const bool fits = !number.empty() && std::ssize(number) <= width;
    std::string result(width, fits ? ' ' : '*');
    if (fits) {
        number.copy(&result[width - number.size()], number.size());
    }
    return result;
}

std::string exponent_field(double value, int width, int digits) {
    if (!std::isfinite(value)) {
        return field("", width);
    }
    const Decimal decimal = to_decimal(value, digits);
    // 1e99 is 0.1 times ten to the 100, so it ends in +100 without a letter, as long as E+99.
    const bool two_digits = std::abs(decimal.exponent) < 100;
    return field(two_digits ? exponent_text(decimal, "E", 2) : exponent_text(decimal, "", 3),
                 width);
}

std::string free_form(int value) {
    return field(std::to_string(value), 12);
}

std::string free_form(double value) {
    return free_real(value,
                     {.width = 25, .digits = 15, .exponent_letter = "D", .exponent_digits = 3});
}

std::string free_form(float value) {
    return free_real(value,
                     {.width = 15, .digits = 6, .exponent_letter = "E", .exponent_digits = 2});
}

} // namespace vombri
