#pragma once

#include <QBuffer>
#include <QByteArrayView>

#include <cstdlib>

// What every fuzzing target checks of its reader: any input is read or refused without harm,
// and what was read, written again, reads again (the program never writes a file it refuses).
template <class Read, class Write>
int readAndWriteAgain(const unsigned char* data, std::size_t size, Read read, Write write)
{
    const auto result = read(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (!result)
        return 0;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (write(*result.value, buffer) || !read(buffer.data()))
        std::abort();
    return 0;
}
