/*
 * Repeats the system's write until a block is out whole or fails; a failure sticks, so later
 * blocks are refused untried.
 */
#include "FileDevice.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

FileDevice::FileDevice(int openDescriptor) : descriptor(openDescriptor)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 FileDevice::writeData(const char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size && !failure) {
        const ssize_t written = ::write(descriptor, data + done, std::size_t(size - done));
        if (written > 0) {
            done += written;
        } else if (written == 0) {
            // Without this, a write that takes nothing could loop forever.
            failure = true;
            setErrorString(QStringLiteral("the file takes no more bytes"));
        } else if (errno != EINTR) {
            // EINTR skips this and retries from the same offset.
            failure = true;
            setErrorString(QString::fromLocal8Bit(std::strerror(errno)));
        }
    }
    // -1 even when part of the block was written.
    return failure ? -1 : done;
}
