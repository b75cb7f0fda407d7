// A save that fails leaves the old file as it was and says why; reading can be stopped.
#include "ComputeProgress.h"
#include "FileBytes.h"
#include "FileRecords.h"
#include "ResultFiles.h"
#include "SimulationFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <sys/stat.h>

using namespace filerecords;

namespace {

// A record big enough that writing it takes several blocks.
SimulationRecord bigRecord(int n)
{
    // Starts from the computed record so that the machine, tool and path settings stay valid, and
    // replaces just the three tables.
    SimulationRecord record = computedRecord();
    record.path.points.assign(n, {1.5, -2.25, 3.125});
    record.path.normals.assign(n, {0.0, 0.6, 0.8});
    // The same n as for the points: a simulation file gets its joint rows only if there is one for
    // each point, and a different count would leave the table out.
    record.path.jointRows.emplace(n, JointValues{1.0, 2.0, 3.0, 4.0, 5.0});
    return record;
}

// Counts the progress calls and asks to stop after the first.
class CountingProgress : public ComputeProgress
{
public:
    void begin(int count) override { steps = count; }
    // The last step and the number of calls are kept apart, since a reader may skip steps: one
    // tells how far it came, the other how often it reported.
    void advance(int step) override { lastStep = step, ++advances; }
    void end() override { ++ends; }
    // The object itself stops nothing. A test that wants to cancel reads `advances` from its own
    // cancel function. A lastStep of -1 means that no step was reported.
    int steps = 0, lastStep = -1, advances = 0, ends = 0;
};

} // namespace

TEST(Save, WritesAndReplacesTheOldFile)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("job.sim"));
    // The first save leaves a valid but different file, so the content check below fails if the
    // second save does not replace it.
    ASSERT_FALSE(saveSimulationFile(name, startupRecord(QString())).has_value());
    ASSERT_FALSE(saveSimulationFile(name, computedRecord()).has_value());
    EXPECT_EQ(contentOf(name), simulationText(computedRecord()));
    // No other file may remain in the folder, such as a temporary one used while saving.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("job.sim")});
    const ReadResult<SimulationRecord> read = readSimulationFile(name);
    ASSERT_TRUE(read);
    expectSameRecord(*read.value, roundedRecord(computedRecord()));
}

TEST(Save, AFailedSaveKeepsTheOldFileAndSaysWhy)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("job.sim"));
    ASSERT_FALSE(saveSimulationFile(name, computedRecord()).has_value());
    const QByteArray old = contentOf(name);

    // The disk fills up halfway through the new file: in the last block written, or in one of
    // many; the message gives the system's reason.
    const struct
    {
        SimulationRecord record;
        // Each limit lies below the size the new file would have. For the small record that is 100
        // bytes; for the big one it is 1000 bytes more than the old file, which its 100000 rows
        // pass early on.
        rlim_t largestFile;
    } full[] = {{computedRecord(), 100}, {bigRecord(100000), rlim_t(old.size()) + 1000}};
    for (const auto& c : full) {
        SaveProblem problem;
        {
            // The inner braces end the limit's life right after the save, before the old file is
            // read and compared.
            const FileSizeLimit limit(c.largestFile);
            problem = saveSimulationFile(name, c.record);
        }
        ASSERT_TRUE(problem.has_value());
        // A write beyond the process's limit for file sizes fails with EFBIG, and that reason must
        // reach the message unchanged.
        EXPECT_EQ(*problem,
                  QStringLiteral("Cannot save %1: %2")
                      .arg(name, QString::fromLocal8Bit(std::strerror(EFBIG))));
        EXPECT_EQ(contentOf(name), old);
    }

    // A value that could not be read back: nothing is written.
    SimulationRecord record = computedRecord();
    (*record.path.jointRows)[1].aDeg = std::numeric_limits<double>::quiet_NaN();
    const SaveProblem problem = saveSimulationFile(name, record);
    ASSERT_TRUE(problem.has_value());
    // Rows are counted from 1 in messages, so the bad value at index 1 is reported as row 2.
    EXPECT_TRUE(problem->contains(QLatin1String("joint row 2"))) << problem->toStdString();
    EXPECT_EQ(contentOf(name), old);
    // The joint file's own save must refuse the same value, and must leave the file of that name
    // alone as well.
    EXPECT_TRUE(saveJointCoordinatesFile(name, *record.path.jointRows).has_value());
    EXPECT_EQ(contentOf(name), old);

    EXPECT_TRUE(
        saveSimulationFile(dir.filePath(QStringLiteral("missing/job.sim")), computedRecord()));
    // Empty tables can be written, as the file with just "0", so the empty file name is the reason
    // this save fails.
    EXPECT_TRUE(saveCartesianPointsFile(QString(), {}, {}).has_value());
}

TEST(Save, AFullDeviceSaysSoInTheSystemsWords)
{
    QFile full(QStringLiteral("/dev/full"));
    // Writes to /dev/full fail with ENOSPC. Unbuffered, the failure reaches the writer at the
    // write itself; with a buffer, these few bytes could be accepted first and fail later.
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        GTEST_SKIP() << "no /dev/full here";
    const SaveProblem problem = writeJointCoordinates(*computedRecord().path.jointRows, full);
    ASSERT_TRUE(problem.has_value());
    // The writer knows a device and no file name, so its problem is the bare reason; "Cannot save"
    // and the name belong to the save functions.
    EXPECT_EQ(*problem, QString::fromLocal8Bit(std::strerror(ENOSPC)));
}

TEST(Save, AReplacedFileKeepsItsPermissionsButNotSetUserOrGroupId)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("job.sim"));
    ASSERT_FALSE(saveSimulationFile(name, startupRecord(QString())).has_value());
    const QByteArray path = QFile::encodeName(name);
    // 06754 is set-user-ID (04000) and set-group-ID (02000) on top of rwxr-xr-- (0754).
    ASSERT_EQ(chmod(path.constData(), 06754), 0);
    ASSERT_FALSE(saveSimulationFile(name, computedRecord()).has_value());
    struct stat status
    {};
    ASSERT_EQ(stat(path.constData(), &status), 0);
    // The mask drops the file type but keeps the set-ID bits in the comparison, so a bit that
    // survived the save would show as more than 0754.
    EXPECT_EQ(status.st_mode & 07777, 0754u);
}

TEST(Save, AFolderThatCannotBeWrittenKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("job.sim"));
    ASSERT_FALSE(saveSimulationFile(name, computedRecord()).has_value());
    const QByteArray old = contentOf(name);
    // Without write permission the folder can still be entered and its files read, but no new file
    // can be created in it.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(dir.filePath(QStringLiteral("probe")));
    // Some users, root above all, are not bound by folder permissions; the save would then
    // succeed. The probe finds this out by trying, and the folder is restored before the test is
    // skipped.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "this user writes into folders without write permission";
    }
    const SaveProblem problem = saveSimulationFile(name, startupRecord(QString()));
    // Given back before the checks, because a failing ASSERT leaves the test at once and
    // QTemporaryDir could then not delete the folder's content.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(problem.has_value());
    EXPECT_TRUE(problem->startsWith(QStringLiteral("Cannot save %1: ").arg(name)));
    EXPECT_EQ(contentOf(name), old);
}

TEST(Read, AFileThatCannotBeOpenedIsNamed)
{
    const ReadResult<std::vector<JointValues>> read =
        readJointCoordinatesFile(QStringLiteral("/nonexistent/rows.txt"));
    EXPECT_FALSE(read);
    EXPECT_TRUE(read.problem.startsWith(QStringLiteral("Cannot open /nonexistent/rows.txt: ")));
}

TEST(Read, ProblemsInAFileNameTheFileAndTheLine)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("rows.txt"));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1\n1 2 x 4 5\n");
    // Closing writes out what QFile still holds in its buffer; before that the reader might find
    // the file empty.
    file.close();
    EXPECT_EQ(
        readJointCoordinatesFile(name).problem,
        QStringLiteral("Cannot read %1, line 2: expected a number (joint row 1), found \"x\".")
            .arg(name));
}

TEST(Read, ShowsProgressAndStopsWhenCancelled)
{
    const QByteArray text = simulationText(bigRecord(100000));
    CountingProgress progress;
    const ReadResult<SimulationRecord> whole = readSimulationText(text, {&progress, nullptr});
    ASSERT_TRUE(whole);
    // The reader announces 1000 steps however long the text is, so the following checks ask for
    // more than 20 reports and a last one beyond step 900, not for exact numbers.
    EXPECT_EQ(progress.steps, 1000);
    EXPECT_GT(progress.advances, 20);
    EXPECT_GT(progress.lastStep, 900);
    EXPECT_EQ(progress.ends, 1);

    CountingProgress stopped;
    const ReadResult<SimulationRecord> cancelled =
        readSimulationText(text, {&stopped, [&stopped] { return stopped.advances > 0; }});
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(cancelled.problem, QStringLiteral("cancelled"));
    EXPECT_EQ(stopped.advances, 1);
    // end() must be called once after a cancelled read too, or a progress display would stay open.
    EXPECT_EQ(stopped.ends, 1);
}
