#include "BatchOutputFile.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The file a name stands for: the end of its symbolic links, so that a link stays a link.
QString resolved(const QString& fileName)
{
    const QFileInfo info(fileName);
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

// The permissions a file made under `target` should have: those of the file it replaces, or
// what the umask leaves of read and write for all.
mode_t permissionsFor(const QByteArray& target)
{
    struct stat existing {};
    if (::stat(target.constData(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

BatchOutputFile::BatchOutputFile(const QString& fileName)
    : target(resolved(fileName))
    , temporary(target + QStringLiteral(".XXXXXX"))
{
}

bool BatchOutputFile::open()
{
    return temporary.open();
}

bool BatchOutputFile::commit()
{
    if (!temporary.flush()) {
        failure = temporary.errorString();
        return false;
    }
    const QByteArray from = QFile::encodeName(temporary.fileName());
    const QByteArray to = QFile::encodeName(target);
    if (::fchmod(temporary.handle(), permissionsFor(to)) != 0 || std::rename(from, to) != 0) {
        failure = systemError();
        return false;
    }
    temporary.setAutoRemove(false);
    temporary.close();
    return true;
}

QString BatchOutputFile::errorString() const
{
    return failure.isEmpty() ? temporary.errorString() : failure;
}
