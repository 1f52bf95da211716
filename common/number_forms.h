#pragma once

// Numbers as they are written. No locale takes part. In every form a value that is not finite
// fills its field with asterisks, and one that rounds to zero has no minus.

#include <string>
#include <string_view>

namespace vombri {

/// `value` rounded to `decimals` (at most 20) in as many characters as it takes; empty when it is
/// not finite.
std::string fixed_text(double value, int decimals);

/// The fixed-width field: `number` right-aligned in `width` characters, or that many asterisks
/// when it is empty or does not fit.
std::string field(std::string_view number, int width);

/// `value` as "0.", `digits` digits and an exponent, in a field of `width`: 0.1234560000E+03.
/// An exponent of three digits takes the place of the letter: 0.1000000000-099.
std::string exponent_field(double value, int width, int digits);

/// An integer in free form: 12 characters.
std::string free_form(int value);

/// An 8-byte real in free form: 25 characters with 15 significant digits, in fixed point for 0
/// and from 0.1 up to 1e15, and like 0.500000000000000D-001 otherwise.
std::string free_form(double value);

/// A 4-byte real in free form: 15 characters with 6 significant digits, in fixed point for 0 and
/// from 0.1 up to 1e6, and like 0.500000E-01 otherwise.
std::string free_form(float value);

} // namespace vombri
