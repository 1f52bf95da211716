#pragma once

// Finding things in listings and on screens. What is not there throws, and so fails the test.

#include "tests/support/workspace.h"

#include <string>
#include <vector>

namespace vombri::test {

std::string ruler(int width);

/// `text` and the blanks that bring it up to `width`.
std::string filled(std::string text, int width);

/// The pages of a listing, without their form-feed records. The first is the listing header.
std::vector<Lines> pages_of(const Lines& listing);

/// The first of `lines` that holds `text`, and the `more` lines after it.
Lines lines_from(const Lines& lines, const std::string& text, int more);

/// The first of `lines` that holds `text`.
std::string line_with(const Lines& lines, const std::string& text);

/// Those of `lines` that hold `text`.
Lines lines_with(const Lines& lines, const std::string& text);

/// The number in the columns `first` to `last` of `line`, counted from 1.
double number_at(const std::string& line, int first, int last);

/// `records` as a console shows them: each after a line break.
std::string on_screen(const Lines& records);

/// The screen of the common fatal exit of `program`, in capitals, around its `message`.
std::string fatal_screen(const std::string& program, const Lines& message);

} // namespace vombri::test
