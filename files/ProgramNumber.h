#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

// The numbers of a program's words: an optional sign, digits with at most one decimal point
// (".5", "5.", "+1", "-0.0"), and blanks anywhere among them ("1 0.5" is 10.5). No exponent:
// "e" is a letter of its own.
struct ProgramNumber
{
    enum class Outcome {
        Read,
        NoDigits,  // nothing after the letter, or a sign alone
        TwoPoints, // "1.2.3"
        TooLarge,  // beyond the range of a double
        Parameter, // "#1": parameters are not read
        Expression // "[1+2]": expressions are not read
    };

    double value = 0.0;
    // Where the line goes on after the number (after a bad one: after what was read of it).
    const char* next = nullptr;
    Outcome outcome = Outcome::Read;
};

// A blank between a program's words, or inside a number.
inline bool isProgramBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// Reads the number that starts at `at` (blanks before it are skipped), up to `end`, in every
// form the language allows. Exact: the double nearest to the decimal written.
ProgramNumber readProgramNumberInFull(const char* at, const char* end);

// The quick reading of the form programs mostly write, "-123.4567", where a program's reading
// spends most of its time: inline, eight characters at once.
namespace programnumber {

// The powers of ten a double holds exactly.
constexpr std::array<double, 23> exactPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A mantissa up to 2^53 is exact in a double, and so is every power of ten up to 1e22: their
// quotient, one rounded division, is then the double nearest to the decimal.
constexpr std::uint64_t largestExactMantissa = std::uint64_t(1) << 53;

constexpr std::array<std::uint64_t, 9> wholePowersOfTen{1,      10,      100,      1000,     10000,
                                                        100000, 1000000, 10000000, 100000000};

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// How many of the eight characters of `word` (the first in the lowest byte) are digits before
// the first that is not. A byte is a digit when its high half is 3 and its low half at most 9
// (adding 6 keeps the high half 3). A carry out of a byte only follows a byte that is no digit,
// so the first one found is always right.
inline int leadingDigits(std::uint64_t word)
{
    constexpr std::uint64_t highHalves = 0xF0F0F0F0F0F0F0F0ULL;
    constexpr std::uint64_t threes = 0x3030303030303030ULL;
    const std::uint64_t notDigit =
        ((word & highHalves) ^ threes) | (((word + 0x0606060606060606ULL) & highHalves) ^ threes);
    // The high bit of every byte of notDigit that is not zero.
    constexpr std::uint64_t lowSeven = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t nonZero = (((notDigit & lowSeven) + lowSeven) | notDigit) & ~lowSeven;
    return nonZero == 0 ? 8 : std::countr_zero(nonZero) / 8;
}

// The value of the first `count` digits of `word` (1 to 8), in three multiplications.
inline std::uint64_t valueOfDigits(std::uint64_t word, int count)
{
    // The digits moved to the top, zeros below them: eight digits with leading zeros.
    std::uint64_t digits = (word - 0x3030303030303030ULL) << (8 * (8 - count));
    digits = ((digits & 0x0F0F0F0F0F0F0F0FULL) * 2561) >> 8;
    digits = ((digits & 0x00FF00FF00FF00FFULL) * 6553601) >> 16;
    return ((digits & 0x0000FFFF0000FFFFULL) * 42949672960001ULL) >> 32;
}

// The digits from `at` on, at most eight, added to `mantissa`; where they end. Eight bytes at
// once where the text has them, one by one near its end.
inline const char* addDigits(const char* at, const char* end, std::uint64_t& mantissa)
{
    if (end - at >= 8) {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof word);
        const int count = leadingDigits(word);
        if (count > 0)
            mantissa = mantissa * wholePowersOfTen[std::size_t(count)] + valueOfDigits(word, count);
        return at + count;
    }
    for (int count = 0; count < 8 && at != end && isDigit(*at); ++count)
        mantissa = mantissa * 10 + std::uint64_t(*at++ - '0');
    return at;
}

} // namespace programnumber

// Reads the number that starts at `at`, up to `end`: the quick reading when the number is
// written plainly (a sign, up to eight digits, a point and up to eight more, nothing after it
// that could continue it), the full one otherwise.
inline ProgramNumber readProgramNumber(const char* at, const char* end)
{
    using namespace programnumber;
    const char* from = at;
    const bool negative = at != end && *at == '-';
    if (at != end && (*at == '-' || *at == '+'))
        ++from;
    std::uint64_t mantissa = 0;
    const char* next = addDigits(from, end, mantissa);
    const auto whole = next - from;
    int decimals = 0;
    if (next != end && *next == '.') {
        const char* const first = next + 1;
        next = addDigits(first, end, mantissa);
        decimals = static_cast<int>(next - first);
    }
    // More than eight digits, blanks that hide more of the number ("1 0.5"), a second point:
    // the full reading tells.
    const char* after = next;
    while (after != end && isProgramBlank(*after))
        ++after;
    if (whole + decimals == 0 || mantissa > largestExactMantissa
        || (after != end && (isDigit(*after) || *after == '.')))
        return readProgramNumberInFull(at, end);
    const double magnitude =
        static_cast<double>(mantissa) / exactPowersOfTen[static_cast<std::size_t>(decimals)];
    return {negative ? -magnitude : magnitude, next, ProgramNumber::Outcome::Read};
}
