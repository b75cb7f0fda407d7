#pragma once

#include <QIODevice>

#include <string_view>
#include <vector>

// Writes the files' text: numbers as printf writes "%g" (six significant digits), "%.Nf" and
// "%d" in the C locale whatever the user's, gathered in blocks that go to the device whole. Keeps
// the first failed write. A sink made without a device keeps its text in memory, for a part
// formatted apart and passed on later.
class TextSink
{
public:
    explicit TextSink(QIODevice& output);
    // The room a number takes while it is written: "-2.22507e-308" or an unsigned long, with
    // room to spare.
    static constexpr std::size_t longestNumber = 32;
    // The longest double written: "-2.22507e-308".
    static constexpr std::size_t longestDouble = 13;

    // A sink in memory, its room for `capacity` bytes taken at once.
    explicit TextSink(std::size_t capacity);

    void text(std::string_view part);
    void number(double value);
    void number(int value);
    void number(unsigned long value);
    // As "%.<decimals>f"; a value that rounds to zero is written without a minus sign.
    void fixed(double value, int decimals);
    void put(char c)
    {
        *room(1) = c;
        ++used;
    }
    void tab() { put('\t'); }
    void endLine() { put('\n'); }

    // Hands what this sink holds to the device, then the text of a sink in memory.
    void passOn(const TextSink& part);
    // The text of a sink in memory.
    std::string_view contents() const { return {block.data(), used}; }
    // Forgets the text of a sink in memory and keeps its room.
    void clear() { used = 0; }

    // Hands the rest to the device; false when any write failed.
    bool finish();

private:
    // Makes room for `size` more bytes, handing the block over first when it is full.
    char* room(std::size_t size)
    {
        return used + size <= block.size() ? block.data() + used : grow(size);
    }
    // The slow side of room(): a bigger block, or the full one handed over.
    char* grow(std::size_t size);
    void flush();
    // Hands bytes straight to the device, unless a write failed before.
    void write(std::string_view bytes);

    QIODevice* device;
    std::vector<char> block;
    std::size_t used = 0;
    bool failed = false;
};
