// The numbers of a program's words: every form the language allows, read to the double
// nearest the decimal on the quick path and the long one alike.
#include "ProgramNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>

namespace {

struct NumberCase
{
    const char* text;
    // The same number without blanks, as strtod reads it; null when it is refused.
    const char* exact;
    ProgramNumber::Outcome outcome;
    // How many characters of `text` the number takes.
    std::size_t length;
};

void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class ProgramNumbers : public ::testing::TestWithParam<NumberCase>
{};

TEST_P(ProgramNumbers, ReadAsTheNearestDouble)
{
    const NumberCase& c = GetParam();
    const char* end = c.text + std::strlen(c.text);
    const ProgramNumber number = readProgramNumber(c.text, end);
    EXPECT_EQ(number.outcome, c.outcome);
    EXPECT_EQ(std::size_t(number.next - c.text), c.length);
    if (c.exact) {
        const double expected = std::strtod(c.exact, nullptr);
        EXPECT_EQ(number.value, expected);
        EXPECT_EQ(std::signbit(number.value), std::signbit(expected));
    }
}

const std::string manyZeros(400, '0');
const std::string tiny = "0." + manyZeros + "1";
const std::string huge = "1" + manyZeros;

using O = ProgramNumber::Outcome;

INSTANTIATE_TEST_SUITE_P(
    Forms, ProgramNumbers,
    ::testing::Values(
        NumberCase{"0.1", "0.1", O::Read, 3}, NumberCase{" 1 0.5 Y", "10.5", O::Read, 6},
        NumberCase{"-0.0", "-0.0", O::Read, 4}, NumberCase{".5", ".5", O::Read, 2},
        NumberCase{"5.", "5.", O::Read, 2}, NumberCase{"+1", "1", O::Read, 2},
        NumberCase{"- 2 .25", "-2.25", O::Read, 7}, NumberCase{"007.50", "7.5", O::Read, 6},
        NumberCase{"1e5", "1", O::Read, 1}, NumberCase{"-123.4567", "-123.4567", O::Read, 9},
        // Within a line, where eight characters at once are read.
        NumberCase{"-408.6801 Y139.6597", "-408.6801", O::Read, 9},
        NumberCase{"12345678.87654321 Y1", "12345678.87654321", O::Read, 17},
        NumberCase{"123456789.5 Y12345", "123456789.5", O::Read, 11},
        NumberCase{"0.123456789 Y12345", "0.123456789", O::Read, 11},
        NumberCase{"7X123456789", "7", O::Read, 1},
        NumberCase{"1 0.5 Y12345678", "10.5", O::Read, 5},
        NumberCase{"1.5.5 Y12345678", nullptr, O::TwoPoints, 6},
        NumberCase{"98765432109876543210 Y", "98765432109876543210", O::Read, 20},
        // Beyond 2^53 and beyond 19 digits: the long way, still the nearest.
        NumberCase{"9007199254740993", "9007199254740993", O::Read, 16},
        NumberCase{"0.1234567890123456789012", "0.1234567890123456789012", O::Read, 24},
        NumberCase{"123456789012345678901234567890", "123456789012345678901234567890", O::Read, 30},
        NumberCase{"0.00000000000000000000000123", "0.00000000000000000000000123", O::Read, 28},
        NumberCase{tiny.c_str(), tiny.c_str(), O::Read, tiny.size()},
        NumberCase{huge.c_str(), nullptr, O::TooLarge, huge.size()},
        NumberCase{"1.2.3 X", nullptr, O::TwoPoints, 6}, NumberCase{"-", nullptr, O::NoDigits, 1},
        NumberCase{" .", nullptr, O::NoDigits, 2}, NumberCase{"", nullptr, O::NoDigits, 0},
        NumberCase{"#1", nullptr, O::Parameter, 1}, NumberCase{" [1]", nullptr, O::Expression, 2}));

} // namespace
