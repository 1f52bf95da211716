/*
 * Checks how numbers are read from text and written to it, in forms known from Fortran. Reading
 * gives a value or nullopt, and a text with one bad character is refused as a whole. Writing fills
 * a field of fixed width, where a value that does not fit becomes asterisks. Both sides share the
 * exponent without a letter, which exponent_field writes and parse_real must read.
 */
#include "common/arithmetic.h"
#include "common/number_forms.h"
#include "common/parse.h"
#include "common/row.h"
#include "tests/support/checks.h"

#include <random>

namespace vombri::test {
namespace {

TEST(Reading, RealsInEveryAcceptedForm) {
    // Without a letter, the sign starts the exponent: 0.1+101 is 0.1e101, which is 1e100.
    const std::vector<std::pair<std::string, double>> cases{{"12", 12.0},
                                                            {"+12.", 12.0},
                                                            {"-.5", -0.5},
                                                            {"1.5E3", 1500.0},
                                                            {"1.5e-3", 1.5e-3},
                                                            {"1.5D+2", 150.0},
                                                            {"-1d2", -100.0},
                                                            {"0.25-100", 0.25e-100},
                                                            {"0.1+101", 1e100}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(parse_real(text), value) << text;
    }
}

TEST(Reading, WhatIsNoNumber) {
    // Values out of the range of a double are refused, not read as infinity or 0. 1-2 is refused
    // too, although 0.25-100 is a number.
    for (const char* text : {"",        "-",      ".",       "nan",   "-inf", "infinity", "0x10",
                             "1e999",   "1e-999", "0.1+999", "1e",    "1D",   "1-2",      "1e2d2",
                             "1e2+100", "--1",    "+-1",     "1.2.3", "1 2",  "12m",      ","}) {
        EXPECT_EQ(parse_real(text), std::nullopt) << text;
        // Implied decimals must not turn an empty or broken text into a number.
        EXPECT_EQ(parse_real(text, 4), std::nullopt) << text;
        EXPECT_EQ(parse_integer(text), std::nullopt) << text;
    }
    EXPECT_EQ(parse_integer("45.0"), std::nullopt);
    // This is one more than the largest 32-bit integer.
    EXPECT_EQ(parse_integer("2147483648"), std::nullopt);
    EXPECT_EQ(parse_integer("+045"), 45);
    EXPECT_EQ(parse_integer("-14"), -14);
}

TEST(Reading, ImpliedDecimalsCountOnlyWithoutAPoint) {
    // 12345678 with 6 implied decimals is 12345678 / 10^6. An exponent counts as well, so 25E3
    // with 9 is 25 * 10^(3 - 9), but a written point switches the implied decimals off.
    EXPECT_EQ(parse_real("12345678", 6), 12.345678);
    EXPECT_EQ(parse_real("-5", 4), -0.0005);
    EXPECT_EQ(parse_real("25E3", 9), 25e-6);
    EXPECT_EQ(parse_real("25.", 9), 25.0);
}

TEST(Reading, FreeFormSeparators) {
    // One comma separates values together with the blanks around it. A second one comes back as a
    // value of its own, since an empty text already means the end, and parse_real then refuses it.
    FreeForm values(" 1  2,3 , 4\t5,, 6");
    Lines found;
    for (std::string_view text = values.next(); !text.empty(); text = values.next()) {
        found.emplace_back(text);
    }
    EXPECT_THAT(found, ElementsAre("1", "2", "3", "4", "5", ",", "6"));
}

TEST(Writing, FixedFields) {
    // Whether a value fits is decided after rounding: -9.99996 becomes -10.0000, which has 8
    // characters for 7 places. A value that rounds to 0 loses its minus.
    const std::vector<std::pair<double, std::string>> cases{{0.01236, " 0.0124"},
                                                            {-9.99994, "-9.9999"},
                                                            {-9.99996, "*******"},
                                                            {99.99994, "99.9999"},
                                                            {99.99996, "*******"},
                                                            {-0.00004, " 0.0000"},
                                                            {-0.0, " 0.0000"},
                                                            {-0.0000499999, " 0.0000"},
                                                            {1e300, "*******"},
                                                            {no_value, "*******"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(std::string_view(Row().fixed(value, 7, 4)), text);
    }
}

TEST(Writing, RoundingIsThatOfTheExactValueAlsoNextToATie) {
    // The fixed seed gives the same values in every run.
    std::mt19937_64 random(1);
    for (int i = 0; i < 100'000; ++i) {
        const int decimals = 1 + i % 7;
        // The shift runs from 12 to 63, which leaves between 52 bits and 1 bit.
        const auto units = static_cast<double>(random() >> (12 + i % 52));
        const double fraction = i % 2 == 0 ? 0.5 : static_cast<double>(random() % 1000) / 1000.0;
        // A fraction of 0.5 puts the value next to a tie in the last decimal. The 1.0 keeps it
        // from rounding to 0, for which snprintf would print a minus.
        const double value = -(1.0 + units + fraction) / std::pow(10.0, decimals);
        std::array<char, 64> expected{};
        std::snprintf(expected.data(), expected.size(), "%.*f", decimals, value);
        ASSERT_EQ(fixed_text(value, decimals), expected.data());
    }
}

TEST(Writing, ExponentForm) {
    EXPECT_EQ(exponent_field(123.456, 19, 10), "   0.1234560000E+03");
    EXPECT_EQ(exponent_field(-0.0000025, 19, 10), "  -0.2500000000E-05");
    EXPECT_EQ(exponent_field(-0.0, 19, 10), "   0.0000000000E+00");
    // Rounding carries this value to 1, so the mantissa goes back to 0.1 and the exponent up to
    // 01.
    EXPECT_EQ(exponent_field(0.99999999999, 19, 10), "   0.1000000000E+01");
    EXPECT_EQ(exponent_field(1e-100, 19, 10), "   0.1000000000E-99");
    // An exponent of three digits takes the place of the E, so the width stays the same.
    EXPECT_EQ(exponent_field(1e-101, 19, 10), "   0.1000000000-100");
    EXPECT_EQ(exponent_field(no_value, 5, 10), "*****");
}

TEST(Writing, FreeForm) {
    // An integer fills 12 places, a double 25 and a float 15. Without an exponent, the blanks at
    // the end stand where it would be.
    EXPECT_EQ(free_form(-1), "          -1");
    EXPECT_EQ(free_form(2.5), "    2.50000000000000     ");
    EXPECT_EQ(free_form(0.0), "   0.000000000000000     ");
    EXPECT_EQ(free_form(-0.1), "  -0.100000000000000     ");
    EXPECT_EQ(free_form(0.05), "   0.500000000000000D-001");
    EXPECT_EQ(free_form(1.0e15), "   0.100000000000000D+016");
    EXPECT_EQ(free_form(1.0F), "    1.00000    ");
    EXPECT_EQ(free_form(999999.0F), "    999999.    ");
    // The form is chosen after rounding: 999999.6 becomes 1000000, too long for six digits, while
    // 0.09999999 becomes 0.1 and needs no exponent.
    EXPECT_EQ(free_form(999999.6F), "   0.100000E+07");
    EXPECT_EQ(free_form(0.09999999F), "   0.100000    ");
    EXPECT_EQ(free_form(-1.5e-5F), "  -0.150000E-04");
    EXPECT_EQ(free_form(single_precision(1e300)), "***************");
}

TEST(Writing, AnAngleTakesTheBlankToItsLeftForAMinusAlone) {
    // The field covers columns 3 to 16, counted from 1, and a minus on the degrees stands before
    // it in column 2. Degrees have two places, so 100 becomes asterisks, without a sign. Seconds
    // that round to 60 are not carried into the minutes.
    const std::vector<std::pair<Dms, std::string>> cases{{{37, 5, 1.5}, "| 37  5  1.50000"},
                                                         {{-37, 5, 1.5}, "|-37  5  1.50000"},
                                                         {{0, -30, 15.0}, "|  0-30 15.00000"},
                                                         {{0, 0, -15.0}, "|  0  0-15.00000"},
                                                         {{100, 0, 0.0}, "| **  0  0.00000"},
                                                         {{-100, 0, 0.0}, "| **  0  0.00000"},
                                                         {{5, 59, 59.999996}, "|  5 59 60.00000"}};
    for (const auto& [angle, text] : cases) {
        EXPECT_EQ(std::string_view(Row("|").angle({3, 16}, angle)), text);
    }
}

} // namespace
} // namespace vombri::test
