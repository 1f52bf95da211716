/*
 * Searches listings held as lines, and builds the screens that tests expect. lines_from throws
 * when it finds too little, and line_with rests on it; lines_with returns an empty list instead.
 */
#include "tests/support/reading.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace vombri::test {
namespace {

// The predicate keeps a reference to the text, which must outlive it.
auto holds(const std::string& text) {
    return [&text](const std::string& line) { return line.find(text) != std::string::npos; };
}

} // namespace

std::string ruler(int width) {
    std::string dashes(width, '-');
    return dashes;
}

std::string filled(std::string text, int width) {
    // This also cuts a text that is longer than the width.
    text.resize(width, ' ');
    return text;
}

std::vector<Lines> pages_of(const Lines& listing) {
    // Starting with one page gives even an empty listing a first page; n form feeds make n + 1
    // pages.
    std::vector<Lines> pages(1);
    for (const std::string& record : listing) {
        if (record == "\f") {
            pages.emplace_back();
        } else {
            pages.back().push_back(record);
        }
    }
    return pages;
}

Lines lines_from(const Lines& lines, const std::string& text, int more) {
    const auto first = std::find_if(lines.begin(), lines.end(), holds(text));
    // When the text is absent the distance is 0, so this catches that case too.
    if (lines.end() - first <= more) {
        throw std::runtime_error("too few lines from \"" + text + "\" in\n" + joined(lines));
    }
    return {first, first + more + 1};
}

std::string line_with(const Lines& lines, const std::string& text) {
    return lines_from(lines, text, 0).front();
}

Lines lines_with(const Lines& lines, const std::string& text) {
    Lines found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found), holds(text));
    return found;
}

double number_at(const std::string& line, int first, int last) {
    // Columns 31 to 41 become offset 30 and length 11. Leading blanks are skipped, but an
    // all-blank field throws.
    return std::stod(line.substr(first - 1, last - first + 1));
}

std::string on_screen(const Lines& records) {
    std::string screen;
    for (const std::string& record : records) {
        screen.append("\n").append(record);
    }
    return screen;
}

std::string fatal_screen(const std::string& program, const Lines& message) {
    return on_screen({"\a"}) + on_screen(message) +
           on_screen({"", "Press CR to exit...", program + " terminated"});
}

} // namespace vombri::test
