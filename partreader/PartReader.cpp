#include "PartReader.h"

#include "PartReadProgress.h"
#include "PartReaderProtocol.h"

#include <BinTools.hxx>
#include <Standard_Failure.hxx>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <istream>
#include <streambuf>

namespace {

// The reader program and the arguments put before the usual ones, when set.
struct ChosenReader
{
    QString program;
    QStringList extraArguments;
};

ChosenReader& chosenReader()
{
    static ChosenReader reader;
    return reader;
}

// What the file's first bytes say it is.
enum class FileKind { Brep, Step, Other };

FileKind kindOf(QByteArrayView head)
{
    if (head.trimmed().startsWith("ISO-10303-21"))
        return FileKind::Step;
    // The kernel's B-rep reader skips any line before its version line.
    if (head.contains("CASCADE Topology V"))
        return FileKind::Brep;
    return FileKind::Other;
}

PartReadResult failure(PartReadError error, const QString& message)
{
    PartReadResult result;
    result.error = error;
    result.message = message;
    return result;
}

PartReadResult notRegular(const QString& fileName, mode_t mode)
{
    return failure(PartReadError::NotRegularFile,
                   QStringLiteral("The part file\n%1\nis %2.")
                       .arg(fileName, QString::fromLatin1(partreader::notRegularWords(mode))));
}

PartReadResult cannotOpen(const QString& fileName, int error)
{
    if (error == ENOENT || error == ENOTDIR)
        return failure(PartReadError::NoSuchFile,
                       QStringLiteral("The part file\n%1\ndoes not exist.").arg(fileName));
    return failure(PartReadError::NoSuchFile,
                   QStringLiteral("The part file\n%1\ncannot be opened: %2.")
                       .arg(fileName, QString::fromLocal8Bit(std::strerror(error))));
}

// The checks that need no reader: the file is there, is a regular file that can be opened,
// has bytes, and looks like a part file. Anything else is refused without being opened for
// reading, since opening a FIFO waits for a writer and a device may give bytes for ever.
PartReadResult checkFile(const QString& fileName, FileKind& kind)
{
    const QByteArray name = QFile::encodeName(fileName);
    struct stat status
    {};
    if (stat(name.constData(), &status) != 0)
        return cannotOpen(fileName, errno);
    if (!S_ISREG(status.st_mode))
        return notRegular(fileName, status.st_mode);
    // Not blocking, and checked again once open: the name may have been given to a FIFO since.
    const int fd = open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return cannotOpen(fileName, errno);
    const auto closed = [fd](PartReadResult result) {
        close(fd);
        return result;
    };
    if (fstat(fd, &status) != 0)
        return closed(cannotOpen(fileName, errno));
    if (!S_ISREG(status.st_mode))
        return closed(notRegular(fileName, status.st_mode));
    QByteArray head(4096, Qt::Uninitialized);
    const ssize_t got = read(fd, head.data(), head.size());
    if (got < 0)
        return closed(cannotOpen(fileName, errno));
    close(fd);
    if (got == 0)
        return failure(PartReadError::Empty,
                       QStringLiteral("The part file\n%1\nis empty.").arg(fileName));
    kind = kindOf(QByteArrayView(head).first(got));
    if (kind == FileKind::Other)
        return failure(
            PartReadError::NotPartFile,
            QStringLiteral("The file\n%1\nis not a part file: it is neither B-rep nor STEP.")
                .arg(fileName));
    return {};
}

// Follows the reader's standard output: its steps, what its check found, then the shape.
struct ReaderOutput
{
    int step = -1;
    QString faults;
    // The lines not read yet, and once step Passing began, the shape's bytes.
    QByteArray pending;

    // Takes what the reader printed since last time; true when it began a new step.
    bool take(const QByteArray& bytes)
    {
        pending += bytes;
        const int before = step;
        qsizetype start = 0;
        for (qsizetype end = pending.indexOf('\n'); step != partreader::Passing && end >= 0;
             end = pending.indexOf('\n', start)) {
            const QByteArrayView line = QByteArrayView(pending).sliced(start, end - start);
            start = end + 1;
            if (line.startsWith(partreader::stepLinePrefix))
                step = line.sliced(qstrlen(partreader::stepLinePrefix)).toInt();
            else if (line.startsWith(partreader::invalidLinePrefix))
                faults =
                    QString::fromLocal8Bit(line.sliced(qstrlen(partreader::invalidLinePrefix)));
        }
        pending.remove(0, start);
        return step != before;
    }

    // The shape's bytes, once the reader ended after step Passing.
    QByteArrayView shapeBytes() const
    {
        return step == partreader::Passing ? QByteArrayView(pending) : QByteArrayView();
    }
};

// Reads the kernel's binary format from bytes in memory, with no copy of them.
class BytesBuffer : public std::streambuf
{
public:
    explicit BytesBuffer(QByteArrayView bytes)
    {
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }

protected:
    pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode) override
    {
        const off_type base = from == std::ios_base::beg ? 0
            : from == std::ios_base::cur                 ? gptr() - eback()
                                                         : egptr() - eback();
        return seekpos(pos_type(base + offset), std::ios_base::in);
    }
    pos_type seekpos(pos_type position, std::ios_base::openmode) override
    {
        if (position < 0 || position > egptr() - eback())
            return pos_type(off_type(-1));
        setg(eback(), eback() + off_type(position), egptr());
        return position;
    }
};

QStringList readerArguments(const QString& fileName, FileKind kind, const PartReadLimits& limits,
                            PartMeshing meshing)
{
    QStringList args = chosenReader().extraArguments;
    if (kind == FileKind::Step)
        args << QString::fromLatin1(partreader::stepOption);
    if (meshing == PartMeshing::None)
        args << QString::fromLatin1(partreader::noMeshOption);
    const int timeLimitS = (limits.timeLimitMs + 999) / 1000;
    args << QString::fromLatin1(partreader::timeLimitOption) << QString::number(timeLimitS)
         << QString::fromLatin1(partreader::memoryLimitOption)
         << QString::number(limits.memoryLimitMb);
    // An absolute path begins with '/', so no file name can pass for one of the options.
    return args << QFileInfo(fileName).absoluteFilePath();
}

QString tooLongMessage(const QString& fileName, const PartReadLimits& limits)
{
    return QStringLiteral("Reading the part file\n%1\ntook more than %2 s and was stopped.")
        .arg(fileName)
        .arg((limits.timeLimitMs + 999) / 1000);
}

QString stepWords(int step)
{
    switch (step) {
    case partreader::Checking: return QStringLiteral("checking it");
    case partreader::Meshing: return QStringLiteral("meshing it");
    case partreader::Passing: return QStringLiteral("handing it back");
    default: return QStringLiteral("reading it");
    }
}

// What the reader's end means, once it ended by itself.
PartReadResult outcome(QProcess& reader, const ReaderOutput& output, const QString& fileName,
                       const PartReadLimits& limits)
{
    const QString words = QString::fromLocal8Bit(reader.readAllStandardError()).trimmed();
    const QString tooLarge =
        QStringLiteral("The part in\n%1\nis too large: reading it needs more than %2 MB of memory.")
            .arg(fileName)
            .arg(limits.memoryLimitMb);
    if (reader.exitStatus() == QProcess::CrashExit) {
        // Qt gives the signal that ended the process as its exit code.
        const int signal = reader.exitCode();
        // The reader's own clock, which ends it where the wait below has not yet.
        if (signal == SIGALRM)
            return failure(PartReadError::TookTooLong, tooLongMessage(fileName, limits));
        if (signal == SIGKILL) // by the system, short of memory
            return failure(PartReadError::TooLarge, tooLarge);
        return failure(
            PartReadError::Damaged,
            QStringLiteral(
                "The part file\n%1\nis damaged: the reader crashed (signal %2) while %3.")
                .arg(fileName)
                .arg(signal)
                .arg(stepWords(output.step)));
    }
    switch (reader.exitCode()) {
    case partreader::Success: break;
    case partreader::TooLarge: return failure(PartReadError::TooLarge, tooLarge);
    case partreader::Damaged:
        return failure(PartReadError::Damaged,
                       QStringLiteral("The part file\n%1\nis damaged: %2.").arg(fileName, words));
    case partreader::NotRegular:
        return failure(
            PartReadError::NotRegularFile,
            QStringLiteral("The part file\n%1\ncannot be read: %2.").arg(fileName, words));
    case partreader::CannotOpen:
        return failure(
            PartReadError::NoSuchFile,
            QStringLiteral("The part file\n%1\ncannot be read: %2.").arg(fileName, words));
    case partreader::Incomplete:
        return failure(PartReadError::NoReader,
                       QStringLiteral("The part reader\n%1\ncannot read this file: %2.")
                           .arg(reader.program(), words));
    default:
        return failure(PartReadError::NoReader,
                       QStringLiteral("The part reader\n%1\nrefused its arguments: %2.")
                           .arg(reader.program(), words));
    }
    PartReadResult result;
    try {
        BytesBuffer buffer(output.shapeBytes());
        std::istream in(&buffer);
        BinTools::Read(result.shape, in);
    } catch (const Standard_Failure&) {
        result.shape.Nullify();
    }
    if (result.shape.IsNull())
        return failure(
            PartReadError::Damaged,
            QStringLiteral(
                "The part file\n%1\nis damaged: the reader's result could not be read back.")
                .arg(fileName));
    if (!output.faults.isEmpty())
        result.warning = QStringLiteral("The part in\n%1\nis not a valid shape: %2.")
                             .arg(fileName, output.faults);
    return result;
}

// Runs the reader to its end, or stops it at the time limit or on Cancel.
PartReadResult runReader(const QString& fileName, FileKind kind, PartReadProgress* progress,
                         const PartReadLimits& limits, PartMeshing meshing)
{
    QProcess reader;
    reader.setStandardInputFile(QProcess::nullDevice());
    reader.start(partReaderProgram(), readerArguments(fileName, kind, limits, meshing));
    if (!reader.waitForStarted())
        return failure(PartReadError::NoReader,
                       QStringLiteral("The part reader\n%1\ncould not be started: %2.")
                           .arg(reader.program(), reader.errorString()));
    QElapsedTimer clock;
    clock.start();
    ReaderOutput output;
    const auto stop = [&reader](PartReadError error, const QString& message) {
        reader.kill();
        reader.waitForFinished();
        return failure(error, message);
    };
    // Short waits, so that Cancel answers within a tenth of a second.
    constexpr int pollMs = 50;
    while (!reader.waitForFinished(pollMs) && reader.state() != QProcess::NotRunning) {
        if (output.take(reader.readAllStandardOutput()) && progress)
            progress->advance(output.step);
        if (progress && progress->cancelled())
            return stop(PartReadError::Cancelled,
                        QStringLiteral("Reading the part file\n%1\nwas cancelled.").arg(fileName));
        if (clock.elapsed() > limits.timeLimitMs)
            return stop(PartReadError::TookTooLong, tooLongMessage(fileName, limits));
    }
    if (output.take(reader.readAllStandardOutput()) && progress)
        progress->advance(output.step);
    return outcome(reader, output, fileName, limits);
}

} // namespace

QString partReadStepLabel(int step)
{
    switch (step) {
    case partreader::Checking: return QStringLiteral("Checking the part...");
    case partreader::Meshing: return QStringLiteral("Meshing the part for display...");
    case partreader::Passing: return QStringLiteral("Loading the part...");
    default: return QStringLiteral("Reading the part...");
    }
}

PartReadLimits defaultPartReadLimits()
{
    return {partreader::defaultTimeLimitS * 1000, partreader::defaultMemoryLimitMb()};
}

void setPartReaderProgram(const QString& program, const QStringList& extraArguments)
{
    chosenReader() = {program, extraArguments};
}

QString partReaderProgram()
{
    if (!chosenReader().program.isEmpty())
        return chosenReader().program;
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath())
                                   .filePath(QString::fromLatin1(partreader::programName));
        if (QFileInfo(beside).isExecutable())
            return beside;
    }
    return QStringLiteral(MIRELO_BUILT_PART_READER);
}

PartReadResult readPartGuarded(const QString& fileName, PartReadProgress* progress,
                               const PartReadLimits& limits, PartMeshing meshing)
{
    FileKind kind = FileKind::Other;
    PartReadResult checked = checkFile(fileName, kind);
    if (!checked.ok())
        return checked;
    if (progress)
        progress->begin(partreader::stepCount);
    PartReadResult result = runReader(fileName, kind, progress, limits, meshing);
    if (progress)
        progress->end();
    return result;
}
