#include "ProgramNumber.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using Outcome = ProgramNumber::Outcome;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

const char* skipBlanks(const char* at, const char* end)
{
    while (at != end && isProgramBlank(*at))
        ++at;
    return at;
}

// The powers of ten a double holds exactly.
constexpr std::array<double, 23> exactPowersOfTen{
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A mantissa up to 2^53 is exact in a double, and so is every power of ten up to 1e22: their
// quotient, one rounded division, is then the double nearest to the decimal.
constexpr std::uint64_t largestExactMantissa = std::uint64_t(1) << 53;

// The number of `from` to `to` written without its blanks, read the slow way: for numbers of
// more digits than a 64-bit mantissa holds.
ProgramNumber readLong(const char* from, const char* to, const char* next)
{
    std::string digits;
    for (const char* c = from; c != to; ++c)
        if (!isProgramBlank(*c) && *c != '+')
            digits += *c;
    ProgramNumber number{0.0, next, Outcome::Read};
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(),
                                           number.value);
    if (ec == std::errc::result_out_of_range) {
        // Either too large for a double or too small for a normal one: strtod tells which.
        number.value = std::strtod(digits.c_str(), nullptr);
        if (!(std::abs(number.value) < 1.0))
            number.outcome = Outcome::TooLarge;
    } else if (ec != std::errc() || ptr != digits.data() + digits.size()) {
        number.outcome = Outcome::NoDigits;
    }
    return number;
}

} // namespace

ProgramNumber readProgramNumber(const char* at, const char* end)
{
    at = skipBlanks(at, end);
    if (at != end && *at == '#')
        return {0.0, at + 1, Outcome::Parameter};
    if (at != end && *at == '[')
        return {0.0, at + 1, Outcome::Expression};
    const char* const from = at;
    bool negative = false;
    if (at != end && (*at == '+' || *at == '-')) {
        negative = *at == '-';
        at = skipBlanks(at + 1, end);
    }

    std::uint64_t mantissa = 0;
    int significant = 0;
    int exponent = 0;
    bool point = false;
    bool digits = false;
    bool dropped = false;
    const char* last = at;
    for (; at != end; ++at) {
        const char c = *at;
        if (isDigit(c)) {
            digits = true;
            if (significant < 19) {
                mantissa = mantissa * 10 + std::uint64_t(c - '0');
                significant += mantissa != 0;
                exponent -= point;
            } else {
                dropped = true;
                exponent += !point;
            }
            last = at + 1;
        } else if (c == '.') {
            if (point) {
                // Past the second point, the rest of the number belongs to the message.
                while (at != end && (isDigit(*at) || *at == '.' || isProgramBlank(*at)))
                    ++at;
                return {0.0, at, Outcome::TwoPoints};
            }
            point = true;
            last = at + 1;
        } else if (!isProgramBlank(c)) {
            break;
        }
    }
    if (!digits)
        return {0.0, last, Outcome::NoDigits};
    if (dropped || mantissa > largestExactMantissa
        || -exponent >= static_cast<int>(exactPowersOfTen.size()))
        return readLong(from, last, last);
    const double magnitude
        = static_cast<double>(mantissa) / exactPowersOfTen[static_cast<std::size_t>(-exponent)];
    return {negative ? -magnitude : magnitude, last, Outcome::Read};
}
