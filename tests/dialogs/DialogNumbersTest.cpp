// The conversions of typed text: what is no number becomes 0; a number past what the type
// holds becomes the type's nearest end, for the caller's range check to refuse.
#include "DialogNumbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdint>

namespace {

TEST(DialogNumbers, DoublesAreFiniteAndOverflowsSaturate)
{
    // Spaces around a number are ignored, but a decimal comma makes the text no number, so "12,5"
    // gives 0 and not 12. Infinity is treated like an overflow and becomes the largest finite
    // value of its sign, while nan becomes 0.
    const struct
    {
        const char* text;
        double value;
    } cases[] = {
        {"12.5", 12.5},   {"-453.133", -453.133}, {" 7 ", 7.0},       {"1e300", 1e300},
        {"", 0.0},        {"abc", 0.0},           {"12,5", 0.0},      {"nan", 0.0},
        {"inf", DBL_MAX}, {"-inf", -DBL_MAX},     {"1e999", DBL_MAX}, {"-1e999", -DBL_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dialognumbers::finite(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(DialogNumbers, CountsAreWholeAndSaturateAt32Bits)
{
    // 4294967295 is the largest 32-bit count, and one more stays there instead of wrapping to 0.
    // Exponents are allowed if the value is whole: 2.5e3 is 2500, but 1.5 gives 0 and is not
    // rounded.
    const struct
    {
        const char* text;
        std::uint32_t value;
    } cases[] = {
        {"10000", 10000},
        {"0", 0},
        {"4294967295", 4294967295u},
        {"4294967296", 4294967295u},
        {"1e20", 4294967295u},
        {"-1", 0},
        {"1e7", 10000000},
        {"2.5e3", 2500},
        {"1.5", 0},
        {"", 0},
        {"many", 0},
        {"nan", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dialognumbers::count(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(DialogNumbers, IntegersAreWholeAndSaturate)
{
    // A leading zero does not mean octal, so "012" is 12, and hexadecimal is not read at all.
    // 1e999 is too large even for a double and still ends at INT_MAX.
    const struct
    {
        const char* text;
        int value;
    } cases[] = {
        {"12", 12},         {"-3", -3},         {"012", 12},
        {"0x10", 0},        {"1.5", 0},         {"", 0},
        {"1e7", 10000000},  {"1E3", 1000},      {"99999999999", INT_MAX},
        {"-1e20", INT_MIN}, {"1e999", INT_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dialognumbers::integer(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(DialogNumbers, ShownWithSixSignificantDigits)
{
    // The seventh digit is rounded away: 161.3662 becomes 161.366, and -99999.999 carries over to
    // -100000. Very small values switch to an exponent.
    EXPECT_EQ(dialognumbers::shown(161.3662), QStringLiteral("161.366"));
    EXPECT_EQ(dialognumbers::shown(-99999.999), QStringLiteral("-100000"));
    EXPECT_EQ(dialognumbers::shown(1e-6), QStringLiteral("1e-06"));
}

} // namespace
