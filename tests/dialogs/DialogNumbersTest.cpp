// The conversions of typed text: what is no number, or no finite one, becomes 0.
#include "DialogNumbers.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(DialogNumbers, DoublesAreFiniteOrZero)
{
    const struct
    {
        const char* text;
        double value;
    } cases[] = {
        {"12.5", 12.5},  {"-453.133", -453.133}, {" 7 ", 7.0}, {"1e300", 1e300},
        {"", 0.0},       {"abc", 0.0},           {"12,5", 0.0}, {"nan", 0.0},
        {"inf", 0.0},    {"-inf", 0.0},          {"1e999", 0.0}, {"-1e999", 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dialognumbers::finite(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(DialogNumbers, CountsFitIn32BitsOrAreZero)
{
    const struct
    {
        const char* text;
        std::uint32_t value;
    } cases[] = {
        {"10000", 10000},        {"0", 0},         {"4294967295", 4294967295u},
        {"4294967296", 0},       {"-1", 0},        {"1.5", 0},
        {"", 0},                 {"many", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dialognumbers::count(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(DialogNumbers, IntegersAreBase10OrZero)
{
    const struct
    {
        const char* text;
        int value;
    } cases[] = {
        {"12", 12}, {"-3", -3}, {"012", 12}, {"0x10", 0}, {"1.5", 0}, {"99999999999", 0}, {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dialognumbers::integer(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(DialogNumbers, ShownWithSixSignificantDigits)
{
    EXPECT_EQ(dialognumbers::shown(161.3662), QStringLiteral("161.366"));
    EXPECT_EQ(dialognumbers::shown(-99999.999), QStringLiteral("-100000"));
    EXPECT_EQ(dialognumbers::shown(1e-6), QStringLiteral("1e-06"));
}

} // namespace
