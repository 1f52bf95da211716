/*
 * Builds one output record by appending to a string. The forms that take `Columns` pad up to the
 * first column and then hand the width to the forms that write the next field. What is already
 * written stays, except for a blank that a minus sign may take.
 */
#include "common/row.h"

#include "common/number_forms.h"

#include <cassert>

namespace vombri {

Row::Row(std::string_view label) {
    constexpr std::size_t usual_width = 80;
    record_.reserve(usual_width);
    record_ += label;
}

int Row::advance_to(Columns columns) {
    // With 11 characters written, a field at column 15 needs 15 - 1 - 11 = 3 blanks. A field that
    // begins inside the written part gives a negative count, which `skip` asserts against.
    skip(columns.first - 1 - static_cast<int>(record_.size()));
    return columns.width();
}

Row& Row::skip(int count) {
    assert(count >= 0);
    record_.append(count, ' ');
    return *this;
}

Row& Row::text(std::string_view text) {
    record_ += text;
    return *this;
}

Row& Row::text(std::string_view text, int width) {
    const std::string_view shown = text.substr(0, width);
    record_ += shown;
    return skip(width - static_cast<int>(shown.size()));
}

Row& Row::integer(int value, int width) {
    return text(field(std::to_string(value), width));
}

Row& Row::fixed(double value, int width, int decimals) {
    return text(field(fixed_text(value, decimals), width));
}

Row& Row::exponent(double value, int width, int digits) {
    return text(exponent_field(value, width, digits));
}

Row& Row::text(Columns columns, std::string_view text) {
    return this->text(text, advance_to(columns));
}

Row& Row::integer(Columns columns, int value) {
    return integer(value, advance_to(columns));
}

Row& Row::fixed(Columns columns, double value, int decimals) {
    return fixed(value, advance_to(columns), decimals);
}

Row& Row::angle(Columns columns, const Dms& angle) {
    constexpr int minute_width = 2;
    constexpr int second_width = 8;
    // The degrees get what the other parts and two blanks leave: 3 of 15 columns.
    const int degree_width = advance_to(columns) - (1 + minute_width + 1 + second_width);
    angle_part(std::to_string(angle.degrees), degree_width).skip(1);
    angle_part(std::to_string(angle.minutes), minute_width).skip(1);
    return angle_part(fixed_text(angle.seconds, 5), second_width);
}

Row& Row::angle_part(std::string_view number, int width) {
    if (number.starts_with('-') && std::ssize(number) == width + 1 && record_.ends_with(' ')) {
        // The number is one character too wide, so dropping the blank keeps all later columns in
        // place.
        record_.pop_back();
        return text(number);
    }
    return text(field(number, width));
}

Row& Row::separated(std::string_view number, int width) {
    // An empty row does not end in a blank either, so there too a number as wide as the field gets
    // a blank before it.
    const int room = record_.ends_with(' ') ? width : width - 1;
    return std::ssize(number) <= room ? text(field(number, width)) : skip(1).text(number);
}

} // namespace vombri
