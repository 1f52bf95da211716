#pragma once

#include <string>
#include <string_view>

namespace vombri {

/// A tab separates words and values as a blank does.
constexpr bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view without_leading_blanks(std::string_view text);
std::string_view without_trailing_blanks(std::string_view text);

/// `text` without the blanks at either end.
std::string_view trimmed(std::string_view text);

/// What a field of `width` characters holds of `text`, less its padding: two such results are
/// equal exactly when the two blank-padded fields are.
std::string_view cut_to(std::string_view text, int width);

/// `text` followed by the blanks that bring it up to `width`; a longer text stays whole.
std::string padded(std::string_view text, int width);

std::string blanks(int count);

/// Takes the next blank-separated word off the front of `text`; empty when there is none.
std::string_view take_word(std::string_view& text);

/// Text from a file as a message may show it: in quotes, cut short when it is long, and with a
/// question mark for each character that is not printable ASCII.
std::string in_quotes(std::string_view text);

} // namespace vombri
