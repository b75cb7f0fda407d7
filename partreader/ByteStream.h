#pragma once

#include <streambuf>
#include <string_view>

// A stream buffer over bytes in memory, which tells how far its reader got: the kernel reads
// the part from it, and a reading that stops says where.
class ByteStream : public std::streambuf
{
public:
    explicit ByteStream(std::string_view bytes);

    // How many bytes were taken so far.
    std::size_t position() const { return std::size_t(gptr() - eback()); }

protected:
    pos_type seekoff(off_type offset, std::ios_base::seekdir from,
                     std::ios_base::openmode) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode) override;
};
