/*
 * Replaces a file by writing a temporary one in the same folder and renaming it over the target.
 * The order is create(), writing through device(), finish(), keepOld() if the change may have to
 * be undone, replace(), and then restore() to go back or dropOld() to settle. Three members carry
 * the state between the steps: the descriptor while it is open, `replaced` once the rename is
 * done, and `kept` while the old file has a second name.
 */
#include "ReplacingFile.h"

#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Calls `make` with names "base.XXXXXX", of random letters, until one is free; the name made,
// or the system's reason.
template <class Make> std::variant<QByteArray, QString> freshName(const QByteArray& base, Make make)
{
    static constexpr char letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = base + '.';
        // The size less one leaves out the closing null of the string, so the index runs from 0 to
        // 61.
        for (int i = 0; i < 6; ++i)
            name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
        if (make(name))
            return name;
        // Just a taken name is worth another try. `make` must therefore leave errno as its failing
        // system call set it.
        if (errno != EEXIST)
            return systemReason(errno);
    }
    return systemReason(EEXIST);
}

} // namespace

std::variant<std::unique_ptr<ReplacingFile>, QString> ReplacingFile::create(
    const ResolvedFile& target, Durability durability)
{
    // A new file gets what the umask leaves of read and write for all at once; one that
    // replaces a file gets that file's permissions when the run commits, and none meanwhile.
    const mode_t mode = target.exists ? 0600 : 0666;
    int descriptor = -1;
    const auto made = freshName(target.path, [&](const QByteArray& name) {
        // O_EXCL makes the test for a free name and its creation one step: a name already there,
        // even a link, fails with EEXIST and freshName() draws another.
        descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        return descriptor >= 0;
    });
    if (const QString* reason = std::get_if<QString>(&made))
        return *reason;
    // The constructor is private, out of reach of std::make_unique. From here on the object owns
    // the descriptor and the temporary name.
    return std::unique_ptr<ReplacingFile>(
        new ReplacingFile(target.path, std::get<QByteArray>(made), descriptor, durability));
}

ReplacingFile::ReplacingFile(const QByteArray& targetName, const QByteArray& temporaryName,
                             int openDescriptor, Durability storing)
    : target(targetName)
    , temporary(temporaryName)
    , descriptor(openDescriptor)
    , durability(storing)
    , writer(std::make_unique<FileDevice>(openDescriptor))
{}

ReplacingFile::~ReplacingFile()
{
    // The descriptor is -1 once finish() has closed it. A second name made by keepOld() is not
    // removed here: that takes dropOld() or restore().
    if (descriptor >= 0)
        ::close(descriptor);
    if (!replaced)
        ::unlink(temporary.constData());
}

std::optional<QString> ReplacingFile::writeFailure() const
{
    if (writer->failed())
        return writer->errorString();
    return std::nullopt;
}

std::optional<QString> ReplacingFile::finish()
{
    if (const std::optional<QString> failure = writeFailure())
        return failure;
    struct stat old
    {};
    if (::stat(target.constData(), &old) == 0) {
        // The mask keeps the nine permission bits, so 04755 becomes 0755. It is done before
        // fsync() and while the descriptor is still open. With no old file, the mode given at
        // creation stays.
        if (::fchmod(descriptor, old.st_mode & 0777) != 0)
            return systemReason(errno);
    } else if (errno != ENOENT) {
        return systemReason(errno);
    }
    if (durability == Durability::WaitForDisk && ::fsync(descriptor) != 0)
        return systemReason(errno);
    // A file system that writes late (NFS) reports a full disk here.
    const int closed = ::close(descriptor);
    // Cleared even when close() failed, or the destructor would close the number again, which may
    // by then belong to another file.
    descriptor = -1;
    if (closed != 0)
        return systemReason(errno);
    return std::nullopt;
}

std::optional<QString> ReplacingFile::keepOld()
{
    struct stat old
    {};
    // With no old file `kept` stays empty, which restore() takes to mean that the new file is to
    // be removed.
    if (::lstat(target.constData(), &old) != 0)
        return errno == ENOENT ? std::nullopt : std::optional(systemReason(errno));
    // A hard link, not a rename: the target keeps its name until replace(), with no moment at
    // which it is missing.
    const auto made = freshName(target + ".old", [this](const QByteArray& name) {
        return ::link(target.constData(), name.constData()) == 0;
    });
    if (const QString* reason = std::get_if<QString>(&made))
        return QStringLiteral("the old file cannot be kept while it is replaced: ") + *reason;
    kept = std::get<QByteArray>(made);
    return std::nullopt;
}

std::optional<QString> ReplacingFile::replace()
{
    if (std::rename(temporary.constData(), target.constData()) != 0)
        return systemReason(errno);
    // The temporary name is gone now, and the flag keeps the destructor from unlinking it.
    replaced = true;
    return std::nullopt;
}

std::optional<QString> ReplacingFile::restore()
{
    if (!replaced)
        return std::nullopt;
    // An empty `kept` is read as "there was no old file", so keepOld() must have succeeded before
    // replace(); otherwise this removes the new file with no old one to return.
    if (kept.isEmpty())
        return ::unlink(target.constData()) == 0 ? std::nullopt
                                                 : std::optional(systemReason(errno));
    if (std::rename(kept.constData(), target.constData()) != 0) {
        // The name moves out of `kept` so that a later dropOld() cannot delete the old file, which
        // now has no other name.
        stranded = kept;
        kept.clear();
        return systemReason(errno);
    }
    kept.clear();
    return std::nullopt;
}

void ReplacingFile::dropOld()
{
    if (kept.isEmpty())
        return;
    ::unlink(kept.constData());
    kept.clear();
}
