#include "TextSink.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Big enough that handing a block over costs nothing next to formatting it; small files start
// with a small block, which grows up to this.
constexpr std::size_t blockSize = 1 << 20;
constexpr std::size_t firstBlockSize = 1 << 12;

// The powers of ten a double holds exactly.
constexpr double exactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// How far the one rounded product below may lie from the exact one, in units of the sixth
// digit, with a wide margin: half an ulp of a number below 2^20 is 2^-33.
constexpr double roundingDoubt = 1e-9;

// The two digits of 0 to 99 as two bytes of values 0 to 9, the tens in the lower one.
constexpr auto digitPairs = [] {
    std::array<std::uint16_t, 100> pairs{};
    for (std::size_t i = 0; i < pairs.size(); ++i)
        pairs[i] = std::uint16_t(i / 10 | (i % 10) << 8);
    return pairs;
}();

// `value` times 10^k in one rounding, for |k| up to 22.
double scaled(double value, int k)
{
    return k >= 0 ? value * exactPowers[k] : value / exactPowers[-k];
}

// Writes "%.6g" of `value` at `out` and returns the end, when one rounded product settles
// its six digits; nullptr when the value lies too near a rounding boundary to be sure, or
// beyond the exact powers of ten, which std::to_chars then writes. The numbers the files hold
// nearly all take this way, at a fraction of to_chars's cost.
char* shortGeneral(char* out, double value)
{
    const double size = std::fabs(value);
    if (size == 0.0) {
        if (std::signbit(value))
            *out++ = '-';
        *out++ = '0';
        return out;
    }
    // Past these the power of ten that brings six digits before the point is not exact.
    if (!(size >= 1e-16 && size < 1e21))
        return nullptr;
    // floor(log10(size)), or one less: from the binary exponent, log10(2) ~ 78913 / 2^18.
    const int binaryExponent = int((std::bit_cast<std::uint64_t>(size) >> 52) & 0x7ff) - 1023;
    int exponent = (binaryExponent * 78913) >> 18;
    double digits = scaled(size, 5 - exponent);
    if (digits >= 1e6)
        digits = scaled(size, 5 - ++exponent);
    if (digits < 1e5)
        return nullptr;
    const double whole = std::floor(digits);
    const double fraction = digits - whole;
    if (std::fabs(fraction - 0.5) < roundingDoubt)
        return nullptr;
    unsigned n = unsigned(whole) + (fraction > 0.5 ? 1 : 0);
    if (n == 1000000) {
        n = 100000;
        ++exponent;
    }
    // The six digits as bytes, the first in the lowest byte, so that shifts place them; in
    // three independent pairs, not one long chain of divisions.
    const std::uint64_t digitBytes = std::uint64_t(digitPairs[n / 10000])
        | std::uint64_t(digitPairs[n / 100 % 100]) << 16 | std::uint64_t(digitPairs[n % 100]) << 32;
    // The last digit that is not zero: "%g" drops the zeros after it.
    const int last = (63 - std::countl_zero(digitBytes)) / 8;
    const std::uint64_t text = digitBytes + 0x303030303030ULL;
    *out = '-';
    out += value < 0.0 ? 1 : 0;
    if (exponent < -4 || exponent >= 6) {
        // d.ddddde+XX, the point only before digits left.
        *out = char(text);
        const std::uint64_t rest = (text >> 8) << 8 | '.';
        std::memcpy(out + 1, &rest, 8);
        out += last > 0 ? last + 2 : 1;
        *out++ = 'e';
        *out++ = exponent < 0 ? '-' : '+';
        const int power = std::abs(exponent);
        *out++ = char('0' + power / 10);
        *out++ = char('0' + power % 10);
    } else if (exponent >= 0) {
        // The first exponent + 1 digits, then the point and the rest when any is left.
        const int shift = 8 * (exponent + 1);
        const std::uint64_t low = text & ((std::uint64_t(1) << shift) - 1);
        const std::uint64_t spread =
            low | std::uint64_t('.') << shift | (text >> shift) << (shift + 8);
        std::memcpy(out, &spread, 8);
        out += last > exponent ? last + 2 : exponent + 1;
    } else {
        // "0." and -exponent - 1 zeros before the digits.
        std::memcpy(out, "0.000000", 8);
        std::memcpy(out + 1 - exponent, &text, 8);
        out += 2 - exponent + last;
    }
    return out;
}

} // namespace

TextSink::TextSink(QIODevice& output) : device(&output), block(firstBlockSize) {}

TextSink::TextSink(std::size_t capacity) : device(nullptr), block(std::max(capacity, longestNumber))
{}

void TextSink::text(std::string_view part)
{
    while (!part.empty()) {
        const std::size_t size = std::min(part.size(), blockSize);
        std::memcpy(room(size), part.data(), size);
        used += size;
        part.remove_prefix(size);
    }
}

void TextSink::number(double value)
{
    // to_chars with a precision writes exactly what printf's "%.6g" writes in the C locale.
    char* first = room(longestNumber);
    char* end = shortGeneral(first, value);
    if (!end)
        end = std::to_chars(first, first + longestNumber, value, std::chars_format::general, 6).ptr;
    used = std::size_t(end - block.data());
}

void TextSink::fixed(double value, int decimals)
{
    // The longest finite double has 309 digits before the point; a sign and the point besides.
    const std::size_t longest = 311 + std::size_t(std::max(decimals, 0));
    char* first = room(longest);
    char* end =
        std::to_chars(first, first + longest, value, std::chars_format::fixed, decimals).ptr;
    const bool negativeZero = first[0] == '-'
        && std::string_view(first + 1, end).find_first_not_of("0.") == std::string_view::npos;
    if (negativeZero) {
        std::memmove(first, first + 1, std::size_t(end - first - 1));
        --end;
    }
    used = std::size_t(end - block.data());
}

void TextSink::number(int value)
{
    char* first = room(longestNumber);
    used = std::size_t(std::to_chars(first, first + longestNumber, value).ptr - block.data());
}

void TextSink::number(unsigned long value)
{
    char* first = room(longestNumber);
    used = std::size_t(std::to_chars(first, first + longestNumber, value).ptr - block.data());
}

char* TextSink::grow(std::size_t size)
{
    if (!device || block.size() < blockSize)
        block.resize(std::max(block.size() * 2, used + size));
    else
        flush();
    return block.data() + used;
}

void TextSink::write(std::string_view bytes)
{
    // A write that stops short (the disk filled up) is tried again with the rest: the second
    // one fails, and leaves the system's reason in the device's errorString().
    while (!bytes.empty() && !failed) {
        const qint64 written = device->write(bytes.data(), static_cast<qint64>(bytes.size()));
        failed = written <= 0;
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void TextSink::flush()
{
    if (!device)
        return;
    write(contents());
    used = 0;
}

void TextSink::passOn(const TextSink& part)
{
    flush();
    write(part.contents());
}

bool TextSink::finish()
{
    flush();
    return !failed;
}
