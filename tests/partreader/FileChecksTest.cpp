// What is not a part file is refused at once with its own reason, by the program before any
// reader starts and by the reader itself: a missing file, one the user may not read, a folder,
// a FIFO (which would block the opening), a device (which would give bytes for ever), an empty
// file and a file of another kind.
#include "PartReader.h"
#include "PartReaderProtocol.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace {

struct Refusal
{
    PartReadError error;
    QString message;
};

// Reads in a child process that runs as the user "nobody" when the test runs as root, whom no
// permission bit stops; the child hands back the error and the message through a pipe.
Refusal readWithoutPrivileges(const QString& fileName)
{
    int channel[2];
    if (pipe(channel) != 0)
        return {PartReadError::None, QStringLiteral("no pipe")};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        constexpr uid_t nobody = 65534;
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(2);
        const PartReadResult result = readPartGuarded(fileName, nullptr);
        const QByteArray reply =
            QByteArray::number(int(result.error)) + '\n' + result.message.toUtf8();
        const bool written =
            write(channel[1], reply.constData(), std::size_t(reply.size())) == reply.size();
        _exit(written ? 0 : 3);
    }
    close(channel[1]);
    QByteArray reply;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        reply.append(buffer, got);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const qsizetype end = reply.indexOf('\n');
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || end < 0)
        return {PartReadError::None, QStringLiteral("the child failed")};
    return {PartReadError(reply.left(end).toInt()), QString::fromUtf8(reply.mid(end + 1))};
}

class NotAPartFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0) << std::strerror(errno);
    }

    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("part.brep"));
};

} // namespace

TEST_F(NotAPartFile, IsRefusedAtOnceWithItsReason)
{
    const struct
    {
        QString fileName;
        PartReadError error;
        QString words;
    } cases[] = {
        {dir.filePath(QStringLiteral("absent.brep")), PartReadError::NoSuchFile,
         QStringLiteral("does not exist.")},
        {dir.filePath(QStringLiteral("absent/part.brep")), PartReadError::NoSuchFile,
         QStringLiteral("does not exist.")},
        {dir.path(), PartReadError::NotRegularFile, QStringLiteral("is a folder, not a file.")},
        {fifo, PartReadError::NotRegularFile, QStringLiteral("is a FIFO, not a regular file.")},
        {QStringLiteral("/dev/zero"), PartReadError::NotRegularFile,
         QStringLiteral("is a device, not a regular file.")},
        {write(QStringLiteral("empty.brep"), {}), PartReadError::Empty,
         QStringLiteral("is empty.")},
        {write(QStringLiteral("notes.brep"), "Parts to machine on Monday:\nplate, cap\n"),
         PartReadError::NotPartFile,
         QStringLiteral("is not a part file: it is neither B-rep nor STEP.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName.toStdString());
        QElapsedTimer clock;
        clock.start();
        const PartReadResult result = readPartGuarded(c.fileName, nullptr);
        EXPECT_LT(clock.elapsed(), 500);
        EXPECT_EQ(result.error, c.error) << result.message.toStdString();
        EXPECT_TRUE(result.message.contains(c.fileName)) << result.message.toStdString();
        EXPECT_TRUE(result.message.endsWith(c.words)) << result.message.toStdString();
    }
}

TEST_F(NotAPartFile, AFileTheUserMayNotReadIsRefusedAsSuch)
{
    QFile plate(QStringLiteral(MIRELO_DATA_DIR "/parts/plate.brep"));
    ASSERT_TRUE(plate.open(QIODevice::ReadOnly));
    const QString locked = write(QStringLiteral("locked.brep"), plate.readAll());
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(locked).constData(), 0), 0);
    const Refusal refusal = readWithoutPrivileges(locked);
    EXPECT_EQ(refusal.error, PartReadError::NoSuchFile) << refusal.message.toStdString();
    EXPECT_TRUE(refusal.message.endsWith(QStringLiteral("cannot be opened: Permission denied.")))
        << refusal.message.toStdString();
}

// The reader run on its own, as another program may start it, refuses them too.
TEST_F(NotAPartFile, TheReaderItselfRefusesWhatIsNoRegularFile)
{
    const struct
    {
        QString fileName;
        int exitCode;
        QString words;
    } cases[] = {
        {dir.filePath(QStringLiteral("absent.brep")), partreader::CannotOpen,
         QStringLiteral("there is no such file")},
        {dir.path(), partreader::NotRegular, QStringLiteral("it is a folder, not a file")},
        {fifo, partreader::NotRegular, QStringLiteral("it is a FIFO, not a regular file")},
        {QStringLiteral("/dev/zero"), partreader::NotRegular,
         QStringLiteral("it is a device, not a regular file")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName.toStdString());
        QProcess reader;
        QElapsedTimer clock;
        clock.start();
        reader.start(QStringLiteral(MIRELO_PART_READER), {c.fileName});
        ASSERT_TRUE(reader.waitForFinished(5000));
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_EQ(reader.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(reader.exitCode(), c.exitCode);
        EXPECT_EQ(QString::fromLocal8Bit(reader.readAllStandardError()).trimmed(), c.words);
    }
}
