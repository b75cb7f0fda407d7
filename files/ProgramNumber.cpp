/*
 * Reads one number by gathering its digits into an integer mantissa and a decimal exponent,
 * stepping over blanks on the way. When both are exact in a double, one division gives the result;
 * otherwise the same stretch of text goes to the slower readLong. The quick reading in the header
 * falls back on this code, passing the number's start again, sign included.
 */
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

// The number of `from` to `to` written without its blanks, read the slow way: for numbers of
// more digits than a 64-bit mantissa holds.
ProgramNumber readLong(const char* from, const char* to, const char* next)
{
    // from_chars takes neither blanks nor a leading plus, so both are left out; a minus stays.
    std::string digits;
    for (const char* c = from; c != to; ++c)
        if (!isProgramBlank(*c) && *c != '+')
            digits += *c;
    ProgramNumber number{0.0, next, Outcome::Read};
    const auto [ptr, ec] =
        std::from_chars(digits.data(), digits.data() + digits.size(), number.value);
    if (ec == std::errc::result_out_of_range) {
        // Either too large for a double or too small for a normal one: strtod tells which.
        number.value = std::strtod(digits.c_str(), nullptr);
        // strtod gives infinity on overflow, but zero or a tiny value on underflow, which still
        // counts as read.
        if (!(std::abs(number.value) < 1.0))
            number.outcome = Outcome::TooLarge;
    } else if (ec != std::errc() || ptr != digits.data() + digits.size()) {
        number.outcome = Outcome::NoDigits;
    }
    return number;
}

} // namespace

ProgramNumber readProgramNumberInFull(const char* at, const char* end)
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
    // Stays just past the last digit or point, so blanks after the number are not consumed.
    const char* last = at;
    for (; at != end; ++at) {
        const char c = *at;
        if (isDigit(c)) {
            digits = true;
            // Nineteen digits always fit in 64 bits. Leading zeros do not count: "0.001" gives
            // mantissa 1, exponent -3.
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
    // The exponent rises above zero only when a digit was dropped, so the table index below is
    // never negative.
    if (dropped || mantissa > programnumber::largestExactMantissa
        || -exponent >= static_cast<int>(programnumber::exactPowersOfTen.size()))
        return readLong(from, last, last);
    const double magnitude = static_cast<double>(mantissa)
        / programnumber::exactPowersOfTen[static_cast<std::size_t>(-exponent)];
    // Negating the double, not the integer, keeps the sign of "-0.0".
    return {negative ? -magnitude : magnitude, last, Outcome::Read};
}
