#pragma once

#include <QIODevice>

#include <string_view>
#include <vector>

// Writes the files' text: numbers as printf writes "%g" (six significant digits) and "%d",
// gathered in blocks that go to the device whole. Keeps the first failed write.
class TextSink
{
public:
    explicit TextSink(QIODevice& device);

    void text(std::string_view part);
    void number(double value);
    void number(int value);
    void number(unsigned long value);
    void tab() { put('\t'); }
    void endLine() { put('\n'); }

    // Hands the rest to the device; false when any write failed.
    bool finish();

private:
    void put(char c)
    {
        *room(1) = c;
        ++used;
    }
    // Makes room for `size` more bytes, handing the block over first when it is full.
    char* room(std::size_t size)
    {
        return used + size <= block.size() ? block.data() + used : grow(size);
    }
    // The slow side of room(): a bigger block, or the full one handed over.
    char* grow(std::size_t size);
    void flush();

    QIODevice& device;
    std::vector<char> block;
    std::size_t used = 0;
    bool failed = false;
};
