#include "TextSink.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

// Big enough that handing a block over costs nothing next to formatting it; small files start
// with a small block, which grows up to this.
constexpr std::size_t blockSize = 1 << 20;
constexpr std::size_t firstBlockSize = 1 << 12;
// The longest number written: "-2.22507e-308" or an unsigned long, with room to spare.
constexpr std::size_t longestNumber = 32;

} // namespace

TextSink::TextSink(QIODevice& device)
    : device(device)
    , block(firstBlockSize)
{
}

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
    used = std::to_chars(first, first + longestNumber, value, std::chars_format::general, 6).ptr
        - block.data();
}

void TextSink::number(int value)
{
    char* first = room(longestNumber);
    used = std::to_chars(first, first + longestNumber, value).ptr - block.data();
}

void TextSink::number(unsigned long value)
{
    char* first = room(longestNumber);
    used = std::to_chars(first, first + longestNumber, value).ptr - block.data();
}

void TextSink::put(char c)
{
    *room(1) = c;
    ++used;
}

char* TextSink::room(std::size_t size)
{
    if (used + size > block.size()) {
        if (block.size() < blockSize)
            block.resize(std::max(block.size() * 2, used + size));
        else
            flush();
    }
    return block.data() + used;
}

void TextSink::flush()
{
    if (used != 0 && !failed)
        failed = device.write(block.data(), static_cast<qint64>(used)) != static_cast<qint64>(used);
    used = 0;
}

bool TextSink::finish()
{
    flush();
    return !failed;
}
