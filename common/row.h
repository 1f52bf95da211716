#pragma once

#include "common/angles.h"

#include <string>
#include <string_view>

namespace vombri {

/// The first and the last column of a field, counted from 1.
struct Columns {
    int first = 0;
    int last = 0;

    constexpr int width() const { return last - first + 1; }
};

/// One record of fixed-width fields, built from left to right:
///
///     Row().text({2, 11}, name).fixed({15, 21}, north, 4)
///
/// A field stands in the `Columns` given, with blanks up to there, or in the next `width` columns.
/// Texts are cut or padded; numbers are right-aligned, and turn to asterisks when they do not fit.
class Row {
public:
    /// A row that begins with `label`.
    explicit Row(std::string_view label = {});

    /// Adds `count` blanks.
    Row& skip(int count);

    /// Adds `text` as it stands.
    Row& text(std::string_view text);

    Row& text(std::string_view text, int width);
    Row& integer(int value, int width);
    Row& fixed(double value, int width, int decimals);
    Row& exponent(double value, int width, int digits);

    Row& text(Columns columns, std::string_view text);
    Row& integer(Columns columns, int value);
    Row& fixed(Columns columns, double value, int decimals);

    /// Adds degrees, minutes in 2 columns and seconds in 8 with 5 decimals, a blank apart. A part
    /// that lacks just the column for its minus takes the blank to its left.
    Row& angle(Columns columns, const Dms& angle);

    /// Adds a number that will be read back: it is never asterisks and never touches its
    /// neighbour. Where it would, the field widens to leave one blank before it.
    Row& separated(std::string_view number, int width);

    operator std::string_view() const { return record_; }

private:
    /// Fills with blanks up to `columns`, and returns their width.
    int advance_to(Columns columns);
    Row& angle_part(std::string_view number, int width);

    std::string record_;
};

} // namespace vombri
