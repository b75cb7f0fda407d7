#include "FileAccess.h"

#include "MemoryBudget.h"
#include "ReplacingFile.h"
#include "ResolvedFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// What a file that is not a regular file is, for the message that refuses it.
QString notRegular(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder, not a file");
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a pipe, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("it is a device, not a regular file");
    return QStringLiteral("it is not a regular file");
}

// Closes a file descriptor when it goes.
struct Descriptor
{
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

QString shownName(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName);
}

SaveProblem saveWhole(const QString& fileName, const std::function<SaveProblem(QIODevice&)>& write,
                      Durability durability)
{
    const auto refused = [&](const QString& why) {
        return QStringLiteral("Cannot save %1: %2").arg(shownName(fileName), why);
    };
    if (fileName.isEmpty())
        return QStringLiteral("Cannot save: no file name was given.");
    const auto resolved = resolveFile(fileName);
    if (const QString* reason = std::get_if<QString>(&resolved))
        return refused(*reason);
    const ResolvedFile& target = std::get<ResolvedFile>(resolved);
    if (const std::optional<QString> reason = notRegularFile(target))
        return refused(*reason);
    auto created = ReplacingFile::create(target, durability);
    if (const QString* reason = std::get_if<QString>(&created))
        return refused(*reason);
    ReplacingFile& file = *std::get<std::unique_ptr<ReplacingFile>>(created);
    // The device writes every block at once, so that a write the disk refuses fails there
    // with the system's reason.
    if (const SaveProblem problem = write(file.device()))
        return refused(*problem);
    if (const std::optional<QString> reason = file.finish())
        return refused(*reason);
    if (const std::optional<QString> reason = file.replace())
        return refused(*reason);
    return std::nullopt;
}

std::optional<QByteArray> readWhole(const QString& fileName, double memoryBytes, QString& problem)
{
    const auto refused = [&](const char* verb, const QString& why) {
        problem =
            QStringLiteral("Cannot %1 %2: %3").arg(QLatin1String(verb), shownName(fileName), why);
        return std::nullopt;
    };
    // Opened without waiting, then looked at: a pipe would wait for a writer, a device such as
    // /dev/zero never ends. Only a regular file is read.
    const Descriptor file{
        ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0)
        return refused("open", systemReason());
    struct stat status
    {};
    if (::fstat(file.fd, &status) != 0)
        return refused("open", systemReason());
    if (!S_ISREG(status.st_mode))
        return refused("open", notRegular(status.st_mode));
    const double size = double(status.st_size);
    if (size > memoryBytes)
        return refused("open",
                       QStringLiteral("the file holds %1, more than this computer can "
                                      "hold (%2)")
                           .arg(shownSize(size), shownSize(memoryBytes)));
    QByteArray content;
    try {
        content.resize(qsizetype(status.st_size));
    } catch (const std::bad_alloc&) {
        return refused("open",
                       QStringLiteral("the file holds %1, more than this computer has "
                                      "free now")
                           .arg(shownSize(size)));
    }
    // The size the file had when opened: what is appended meanwhile is not read.
    qsizetype got = 0;
    while (got < content.size()) {
        const ssize_t n = ::read(file.fd, content.data() + got, std::size_t(content.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return refused("read", systemReason());
        if (n == 0)
            break;
        got += n;
    }
    content.truncate(got);
    return content;
}

std::optional<qint64> regularFileSize(const QString& fileName)
{
    struct stat status
    {};
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return qint64(status.st_size);
}
