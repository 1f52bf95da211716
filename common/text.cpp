/*
 * Cuts, pads and quotes text for fixed-width fields and messages; a result that is a view points
 * into the caller's characters, which must outlive it.
 */
#include "common/text.h"

#include <algorithm>

namespace vombri {

std::string_view without_leading_blanks(std::string_view text) {
    return {std::ranges::find_if_not(text, is_blank), text.end()};
}

std::string_view without_trailing_blanks(std::string_view text) {
    while (!text.empty() && is_blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view trimmed(std::string_view text) {
    return without_trailing_blanks(without_leading_blanks(text));
}

std::string_view cut_to(std::string_view text, int width) {
    // The cut comes first, so blanks that it leaves at the end go too: "AB  CD" cut to 4 gives
    // "AB".
    return without_trailing_blanks(text.substr(0, width));
}

std::string padded(std::string_view text, int width) {
    std::string result(text);
    result.resize(std::max<std::size_t>(text.size(), width), ' ');
    return result;
}

std::string blanks(int count) {
    return padded("", count);
}

std::string_view take_word(std::string_view& text) {
    text = without_leading_blanks(text);
    const std::string_view word(text.begin(), std::ranges::find_if(text, is_blank));
    text.remove_prefix(word.size());
    return word;
}

std::string in_quotes(std::string_view text) {
    constexpr std::size_t longest_shown = 80;
    std::string shown = "\"";
    for (const char c : text.substr(0, longest_shown)) {
        // Bytes beyond ASCII become question marks whether `char` is signed or not, as they fall
        // below the blank or above the tilde.
        shown += c >= ' ' && c <= '~' ? c : '?';
    }
    return shown + (text.size() > longest_shown ? "...\"" : "\"");
}

} // namespace vombri
