/*
 * Serves bytes held in memory as a stream's whole get area, without copying, so reading ends at
 * the last byte.
 */
#include "ByteStream.h"

ByteStream::ByteStream(std::string_view bytes)
{
    // Only read: the constness is given back by never writing through the pointers.
    char* begin = const_cast<char*>(bytes.data());
    setg(begin, begin, begin + bytes.size());
}

ByteStream::pos_type ByteStream::seekoff(off_type offset, std::ios_base::seekdir from,
                                         std::ios_base::openmode)
{
    const off_type base = from == std::ios_base::beg ? 0
        : from == std::ios_base::cur                 ? gptr() - eback()
                                                     : egptr() - eback();
    return seekpos(pos_type(base + offset), std::ios_base::in);
}

ByteStream::pos_type ByteStream::seekpos(pos_type position, std::ios_base::openmode)
{
    // A position equal to the size is the end and is accepted: over 10 bytes, 10 succeeds, while
    // 11 returns -1 and leaves the reader where it was.
    if (position < 0 || position > egptr() - eback())
        return pos_type(off_type(-1));
    setg(eback(), eback() + off_type(position), egptr());
    return position;
}
