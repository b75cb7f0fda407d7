// What the readers refuse before reading: anything but a regular file, and a file or a count of
// rows larger than the memory they may take.
#include "FileBytes.h"
#include "FileRecords.h"
#include "ResultFiles.h"
#include "SimulationFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace filerecords;

namespace {

// The problem each of the three readers gives for a file.
struct Reader
{
    // Shown in the trace and failure text, so that a failed case tells which of the readers it
    // came from.
    const char* name;
    // The readers return results of different types; reducing each to its problem text lets one
    // loop check them all. An empty string stands for a read that succeeded.
    std::function<QString(const QString& fileName, const ReadControl& control)> problem;
};

// The size test below picks its readers by index: 0 for simulation files, 1 for joint coordinates,
// 2 for cartesian points. A change of order here would pair its files with the wrong readers.
const Reader readers[] = {
    {"simulation",
     [](const QString& f, const ReadControl& c) { return readSimulationFile(f, c).problem; }},
    {"joint coordinates",
     [](const QString& f, const ReadControl& c) { return readJointCoordinatesFile(f, c).problem; }},
    {"cartesian points",
     [](const QString& f, const ReadControl& c) { return readCartesianPointsFile(f, c).problem; }},
};

// A read that may take `memoryBytes`, each row `bytesPerRow`.
ReadControl limited(double memoryBytes, double bytesPerRow)
{
    ReadControl control;
    control.memoryBytes = memoryBytes;
    control.bytesPerRow = bytesPerRow;
    return control;
}

} // namespace

// Each of the three readers meets each of the three odd files, and the message must name both the
// file and its kind. Every read runs on its own thread with a default ReadControl, so the refusal
// owes nothing to a memory limit.
TEST(ReadLimits, OnlyARegularFileIsRead)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    // Mode 0600 lets the test's own user open the pipe at both ends, so a refusal cannot come from
    // missing permission.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct
    {
        QString file;
        const char* why;
    } cases[] = {
        {dir.path(), "it is a folder, not a file"},
        {fifo, "it is a pipe, not a regular file"},
        {QStringLiteral("/dev/zero"), "it is a device, not a regular file"},
    };
    for (const Reader& reader : readers) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(reader.name) + " / " + c.file.toStdString());
            // A pipe with no writer must not hold the read: if it does, a writer set free the
            // reader and the case fails.
            auto read = std::async(std::launch::async, reader.problem, c.file, ReadControl{});
            // O_NONBLOCK keeps this open from waiting itself: with no reader at the other end it
            // fails at once. Where a reader does wait, opening and closing the write end gives it
            // an end of file, and the get() below can return.
            if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
                ::close(::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK));
                ADD_FAILURE() << "the read waits";
            }
            EXPECT_EQ(read.get().toStdString(),
                      QStringLiteral("Cannot open %1: %2")
                          .arg(c.file, QLatin1String(c.why))
                          .toStdString());
        }
    }
}

// Two checks are told apart: the file's size against the memory, made before reading, and the
// memory for the announced rows, made when the count is read. The first message starts with
// "Cannot open", the second with "Cannot read" and the line of the count.
TEST(ReadLimits, AFileOrACountLargerThanTheMemoryIsRefusedWithItsSize)
{
    QTemporaryDir dir;
    const QString sim = dir.filePath(QStringLiteral("job.sim"));
    ASSERT_FALSE(saveSimulationFile(sim, computedRecord()).has_value());
    const QString joints = dir.filePath(QStringLiteral("rows.txt"));
    const QString points = dir.filePath(QStringLiteral("points.txt"));
    ASSERT_TRUE(writeBytes(joints, "3\n1 2 3 4 5\n1 2 3 4 5\n1 2 3 4 5\n"));
    ASSERT_TRUE(writeBytes(points, "2\n1 2 3 0 0 1\n1 2 3 0 0 1\n"));
    // Taken from the disk, since the expected messages quote the exact size and the second case
    // sets its limit relative to it.
    const qint64 simSize = QFileInfo(sim).size();
    const struct
    {
        const Reader& reader;
        QString file;
        // The limit decides which check refuses. The joints file has 32 bytes: with 20 bytes of
        // memory the file itself is too large; with 2000 bytes it fits, but 3 rows of 1000 bytes
        // do not. The points file likewise fits with its 26 bytes in 1000, while 2 rows of 1000
        // bytes do not.
        ReadControl control;
        QString problem;
    } cases[] = {
        {readers[0], sim, limited(500.0, 100.0),
         QStringLiteral("Cannot open %1: the file holds %2 bytes, more than this computer can "
                        "hold (500 bytes)")
             .arg(sim)
             .arg(simSize)},
        // The text fits; with 100 bytes a row its three points do not.
        {readers[0], sim, limited(double(simSize) + 250.0, 100.0),
         QStringLiteral("Cannot read %1, line 34: the count 3 (cartesian_points_and_normals) is "
                        "more rows than this computer can hold: about 300 bytes with the file's "
                        "%2 bytes, where it has %3 bytes.")
             .arg(sim)
             .arg(simSize)
             .arg(simSize + 250)},
        {readers[1], joints, limited(20.0, 1.0),
         QStringLiteral("Cannot open %1: the file holds 32 bytes, more than this computer can "
                        "hold (20 bytes)")
             .arg(joints)},
        {readers[1], joints, limited(2000.0, 1000.0),
         QStringLiteral(
             "Cannot read %1, line 1: the count 3 (row count) is more rows than this "
             "computer can hold: about 3 kB with the file's 32 bytes, where it has 2 kB.")
             .arg(joints)},
        {readers[2], points, limited(1000.0, 1000.0),
         QStringLiteral(
             "Cannot read %1, line 1: the count 2 (point count) is more rows than this "
             "computer can hold: about 2 kB with the file's 26 bytes, where it has 1 kB.")
             .arg(points)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reader.name);
        EXPECT_EQ(c.reader.problem(c.file, c.control).toStdString(), c.problem.toStdString());
    }
    // Within the memory they read.
    for (const auto& [reader, file] :
         {std::pair{readers[0], sim}, {readers[1], joints}, {readers[2], points}})
        EXPECT_EQ(reader.problem(file, limited(1e6, 1000.0)).toStdString(), "") << reader.name;
}
