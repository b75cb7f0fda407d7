/*
 * Finds the real file behind a name by following its links one at a time with lstat() and
 * readlink(), since realpath() alone fails on a file that does not exist yet. Each turn of the
 * loop meets a missing name, a file or another link; the first two end it with a ResolvedFile, the
 * third gives the name for the next turn. The device, inode and mode found on the way serve
 * isSameFile() and notRegularFile().
 */
#include "ResolvedFile.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// The kernel's own bound on the links it follows in one name.
constexpr int maxLinks = 40;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The folder part of a name ("." when it has none) and the rest.
std::pair<QByteArray, QByteArray> split(const QByteArray& path)
{
    // "a/b" splits into "a" and "b", "/b" into "/" and "b", and "a/" into "a" and an empty rest,
    // which resolveFile() refuses for a missing file.
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {QByteArrayLiteral("."), path};
    return {slash == 0 ? QByteArrayLiteral("/") : path.left(slash), path.mid(slash + 1)};
}

std::variant<QByteArray, QString> realPath(const QByteArray& path)
{
    char resolved[PATH_MAX];
    if (!::realpath(path.constData(), resolved))
        return systemReason(errno);
    return QByteArray(resolved);
}

} // namespace

bool ResolvedFile::isSameFile(const ResolvedFile& other) const
{
    if (exists != other.exists)
        return false;
    // Files still to be made have device and inode 0, so comparing those would make them all one
    // file.
    return exists ? device == other.device && inode == other.inode : path == other.path;
}

std::variant<ResolvedFile, QString> resolveFile(const QString& name)
{
    QByteArray path = QFile::encodeName(name);
    if (path.isEmpty())
        return systemReason(ENOENT);
    for (int links = 0;; ++links) {
        struct stat status
        {};
        if (::lstat(path.constData(), &status) != 0) {
            if (errno != ENOENT)
                return systemReason(errno);
            // The chain ends at a name still to be made: its folder must be there.
            const auto [folder, leaf] = split(path);
            // Such a name stands for a folder, so no file can be made under it.
            if (leaf.isEmpty() || leaf == "." || leaf == "..")
                return systemReason(ENOENT);
            const auto real = realPath(folder);
            if (const QString* reason = std::get_if<QString>(&real))
                return *reason;
            const QByteArray& realFolder = std::get<QByteArray>(real);
            // The root already ends in a slash; adding another would give "//name", which differs
            // from "/name" when paths are compared.
            return ResolvedFile{realFolder == "/" ? "/" + leaf : realFolder + '/' + leaf};
        }
        if (!S_ISLNK(status.st_mode)) {
            // The last part is no link, but folders before it may be.
            const auto real = realPath(path);
            if (const QString* reason = std::get_if<QString>(&real))
                return *reason;
            return ResolvedFile{std::get<QByteArray>(real), true, status.st_dev, status.st_ino,
                                status.st_mode};
        }
        // Tested once a further link is met: 40 links are followed, and the 41st is refused.
        if (links == maxLinks)
            return systemReason(ELOOP);
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.constData(), target, sizeof target);
        if (length < 0)
            return systemReason(errno);
        // readlink() cuts a long target without an error, so a full buffer may hold half a name.
        if (length == sizeof target)
            return systemReason(ENAMETOOLONG);
        const QByteArray next(target, length);
        // A relative target counts from the folder of the link: "/a/link" pointing to "b/c" goes
        // on as "/a/b/c".
        path = next.startsWith('/') ? next : split(path).first + '/' + next;
    }
}

std::optional<QString> notRegularFile(const ResolvedFile& file)
{
    if (!file.exists || S_ISREG(file.mode))
        return std::nullopt;
    if (S_ISDIR(file.mode))
        return QStringLiteral("it is a folder");
    if (S_ISFIFO(file.mode))
        return QStringLiteral("it is a FIFO, not a regular file");
    if (S_ISSOCK(file.mode))
        return QStringLiteral("it is a socket, not a regular file");
    // After resolveFile() the mode is not that of a link, so character and block devices are left.
    return QStringLiteral("it is a device, not a regular file");
}
