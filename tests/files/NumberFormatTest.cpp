// Numbers are written byte for byte as printf's "%g" writes them.
#include "TextSink.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

namespace {

QByteArray written(double value)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TextSink sink(buffer);
    sink.number(value);
    EXPECT_TRUE(sink.finish());
    return buffer.data();
}

QByteArray printed(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

TEST(NumberFormat, WritesWhatPrintfWrites)
{
    const double edges[] = {0.0,
                            -0.0,
                            1.0,
                            -453.13346,
                            99999.999,
                            -99999.999,
                            999999.5,
                            999999.4,
                            1e-5,
                            0.0001,
                            0.00012345678,
                            1e-11,
                            123456.0,
                            1234567.0,
                            1e100,
                            5e-324,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::min(),
                            0.5,
                            2.5e-7,
                            9.9999950000001};
    for (const double v : edges)
        EXPECT_EQ(written(v), printed(v)) << v;
    // A seeded sweep over magnitudes and digits, the rounding of the sixth digit included.
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    int mismatches = 0;
    for (int i = 0; i < 50000; ++i) {
        const double v = mantissa(random) * std::pow(10.0, exponent(random));
        mismatches += written(v) != printed(v);
    }
    EXPECT_EQ(mismatches, 0);
}

// The sixth digit's halfway points and the powers of ten, with their neighbouring doubles:
// where a quick rounding would pick the wrong digit or the wrong exponent.
TEST(NumberFormat, WritesWhatPrintfWritesAtRoundingBoundaries)
{
    std::mt19937_64 random(20240612);
    std::uniform_int_distribution<long> digits(100000, 999999);
    int mismatches = 0;
    for (int e = -22; e <= 24; ++e) {
        const double power = std::pow(10.0, e);
        double near[] = {power, (digits(random) + 0.5) * std::pow(10.0, e - 6)};
        for (double centre : near) {
            double v = centre;
            for (int step = 0; step < 3; ++step)
                v = std::nextafter(v, 0.0);
            for (int step = 0; step < 7; ++step, v = std::nextafter(v, 1e300)) {
                mismatches += written(v) != printed(v);
                mismatches += written(-v) != printed(-v);
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// The G-code's fixed decimals: printf's "%.4f", except that a value rounding to zero loses its
// minus sign; the largest values too, whose digits outgrow any short buffer.
TEST(NumberFormat, FixedDecimalsAreWhatPrintfWritesWithoutANegativeZero)
{
    const struct
    {
        double value;
        const char* expected; // none: as printf writes it
    } cases[] = {
        {0.0, "0.0000"},       {-0.0, "0.0000"},      {-0.00004, "0.0000"},
        {-0.00005, "-0.0001"}, {-453.13346, nullptr}, {99999.99995, nullptr},
        {1e20, nullptr},       {-1e300, nullptr},     {std::numeric_limits<double>::max(), nullptr},
    };
    for (const auto& c : cases) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        TextSink sink(buffer);
        sink.fixed(c.value, 4);
        EXPECT_TRUE(sink.finish());
        std::vector<char> text(400);
        std::snprintf(text.data(), text.size(), "%.4f", c.value);
        EXPECT_EQ(buffer.data(), QByteArray(c.expected ? c.expected : text.data())) << c.value;
    }
}
