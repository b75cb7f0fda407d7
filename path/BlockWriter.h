#pragma once

#include <QIODevice>

#include <charconv>
#include <string>

// Text formatted into a buffer that goes to the device a block at a time, so that a million
// rows are written without a million small writes. Numbers are formatted as printf formats
// them in the "C" locale, whatever the user's locale.
class BlockWriter
{
public:
    explicit BlockWriter(QIODevice& device) : device(device) { buffer.reserve(blockSize + 256); }

    // As "%g" with `digits` significant digits.
    void general(double value, int digits)
    {
        char text[64];
        buffer.append(text, std::to_chars(text, text + sizeof text, value,
                                          std::chars_format::general, digits).ptr);
    }
    // As "%.<decimals>f"; a value that rounds to zero is written without a minus sign.
    void fixed(double value, int decimals)
    {
        char text[64];
        char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed,
                                  decimals).ptr;
        const bool negativeZero = text[0] == '-' && std::string_view(text + 1, end).find_first_not_of("0.")
                                                        == std::string_view::npos;
        buffer.append(negativeZero ? text + 1 : text, end);
    }
    void text(std::string_view words) { buffer += words; }
    void put(char c) { buffer += c; }
    // Ends the line; a full block goes to the device.
    void endLine()
    {
        buffer += '\n';
        if (buffer.size() >= blockSize)
            flush();
    }
    // Writes what is left; false when any write failed.
    bool flush()
    {
        ok = ok && device.write(buffer.data(), qint64(buffer.size())) == qint64(buffer.size());
        buffer.clear();
        return ok;
    }

private:
    static constexpr std::size_t blockSize = std::size_t(1) << 16;
    QIODevice& device;
    std::string buffer;
    bool ok = true;
};
