/*
 * Loads a whole regular file into a string, or throws InputRefused with an exit code and a reason.
 * The name is checked before the open and the descriptor after it, then bytes are read until the
 * end is reported. Failures after the open go through a lambda that closes the descriptor before
 * throwing.
 */
#include "InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Why a file of this mode is refused; empty for a regular file.
std::string notRegularReason(mode_t mode)
{
    const char* words = partreader::notRegularWords(mode);
    return words ? std::string("it is ") + words : std::string();
}

std::string systemReason(int error)
{
    switch (error) {
    case ENOENT: return "there is no such file";
    case EACCES: return "permission denied";
    default: return std::strerror(error);
    }
}

[[noreturn]] void refuse(partreader::ExitCode code, const std::string& what)
{
    throw InputRefused{code, what};
}

} // namespace

std::string readInputFile(const std::string& fileName)
{
    struct stat status
    {};
    if (stat(fileName.c_str(), &status) != 0)
        refuse(partreader::CannotOpen, systemReason(errno));
    if (const std::string reason = notRegularReason(status.st_mode); !reason.empty())
        refuse(partreader::NotRegular, reason);
    // Not blocking, and checked again once open: the name may have been given to a FIFO since.
    const int fd = open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        refuse(partreader::CannotOpen, systemReason(errno));
    std::string bytes;
    const auto fail = [fd](partreader::ExitCode code, const std::string& what) {
        // The caller has already turned errno into words, so close cannot change the reason.
        close(fd);
        refuse(code, what);
    };
    if (fstat(fd, &status) != 0)
        fail(partreader::CannotOpen, systemReason(errno));
    if (const std::string reason = notRegularReason(status.st_mode); !reason.empty())
        fail(partreader::NotRegular, reason);
    // This size is only a first guess; the loop grows the string if more bytes come, and the last
    // resize trims it.
    bytes.resize(std::size_t(status.st_size));
    std::size_t filled = 0;
    for (;;) {
        // Even an exact size gains 64 KiB here, because a read of zero bytes would return 0 and
        // pass for the end of the file.
        if (filled == bytes.size())
            bytes.resize(filled + (1 << 16));
        const ssize_t got = read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            fail(partreader::CannotOpen, systemReason(errno));
        if (got == 0)
            break;
        filled += std::size_t(got);
    }
    close(fd);
    bytes.resize(filled);
    return bytes;
}
