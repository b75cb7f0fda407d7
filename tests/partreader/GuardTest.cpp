// The guard around the reader process: a reader that hangs, grows or crashes ends as a
// message; Cancel stops it within a tenth of a second; the progress hears every step; a reader
// missing its STEP module says so; a reader left alone ends itself at its wall-clock limit.
#include "PartReadProgress.h"
#include "PartReader.h"
#include "Sanitizers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <vector>

namespace {

const QString plate = QStringLiteral(MIRELO_DATA_DIR "/parts/plate.brep");

// Records what the reader reports, and cancels once asked after `cancelAfterMs`.
struct RecordingProgress : PartReadProgress
{
    explicit RecordingProgress(qint64 cancelAtMs = -1) : cancelAfterMs(cancelAtMs)
    {
        clock.start();
    }
    void begin(int n) override { steps = n; }
    void advance(int step) override { seen.push_back(step); }
    bool cancelled() override
    {
        asks.push_back(clock.elapsed());
        if (cancelAfterMs >= 0 && clock.elapsed() >= cancelAfterMs && cancelledAtMs < 0)
            cancelledAtMs = clock.elapsed();
        return cancelledAtMs >= 0;
    }
    void end() override { ++ends; }

    qint64 longestGapMs() const
    {
        qint64 gap = asks.empty() ? 0 : asks.front();
        for (std::size_t i = 1; i < asks.size(); ++i)
            gap = std::max(gap, asks[i] - asks[i - 1]);
        return gap;
    }

    qint64 cancelAfterMs;
    qint64 cancelledAtMs = -1;
    QElapsedTimer clock;
    int steps = 0;
    int ends = 0;
    std::vector<int> seen;
    std::vector<qint64> asks;
};

// Each test sets the reader's fault; the reader is the usual one again afterwards.
class ReaderGuard : public ::testing::Test
{
protected:
    void simulate(const char* fault)
    {
        setPartReaderProgram(QStringLiteral(MIRELO_PART_READER),
                             {QStringLiteral("--simulate-fault"), QString::fromLatin1(fault)});
    }
    void TearDown() override { setPartReaderProgram({}); }
};

} // namespace

TEST_F(ReaderGuard, HangingReaderIsStoppedAtTheTimeLimit)
{
    simulate("hang");
    RecordingProgress progress;
    QElapsedTimer clock;
    clock.start();
    const PartReadResult result = readPartGuarded(plate, &progress, {1000, 2048});
    EXPECT_EQ(result.error, PartReadError::TookTooLong);
    EXPECT_GE(clock.elapsed(), 1000);
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_TRUE(result.message.contains(QStringLiteral("took more than 1 s")))
        << result.message.toStdString();
    EXPECT_LE(progress.longestGapMs(), 100);
    EXPECT_EQ(progress.ends, 1);
}

// Started by another program, or left behind, a reader that waits without using the processor
// still ends at its limit: the limit counts wall-clock time.
TEST(ReaderOnItsOwn, AWaitingReaderEndsItselfAtItsTimeLimit)
{
    QProcess reader;
    QElapsedTimer clock;
    clock.start();
    reader.start(QStringLiteral(MIRELO_PART_READER),
                 {QStringLiteral("--simulate-fault"), QStringLiteral("wait"),
                  QStringLiteral("--time-limit-s"), QStringLiteral("1"), plate});
    ASSERT_TRUE(reader.waitForFinished(10000));
    EXPECT_GE(clock.elapsed(), 1000);
    EXPECT_LT(clock.elapsed(), 1800);
    EXPECT_EQ(reader.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(reader.exitCode(), SIGALRM);
}

TEST_F(ReaderGuard, CancelStopsTheReaderWithinATenthOfASecond)
{
    simulate("hang");
    RecordingProgress progress(300);
    const PartReadResult result = readPartGuarded(plate, &progress, {10000, 2048});
    const qint64 answeredMs = progress.clock.elapsed() - progress.cancelledAtMs;
    EXPECT_EQ(result.error, PartReadError::Cancelled);
    EXPECT_TRUE(result.message.contains(QStringLiteral("was cancelled")));
    EXPECT_GE(progress.cancelledAtMs, 300);
    EXPECT_LE(answeredMs, 100);
    EXPECT_EQ(progress.ends, 1);
}

TEST_F(ReaderGuard, GrowingReaderIsStoppedAtTheMemoryLimit)
{
    if (addressSanitized)
        GTEST_SKIP() << "the sanitizer aborts a refused allocation";
    simulate("memory");
    const PartReadResult result = readPartGuarded(plate, nullptr, {10000, 1024});
    EXPECT_EQ(result.error, PartReadError::TooLarge);
    EXPECT_TRUE(result.message.contains(QStringLiteral("more than 1024 MB")))
        << result.message.toStdString();
}

// The limit bounds the memory a reading writes, not the address space the mesher's threads
// reserve as they start (64 MB each for its heap, on a machine of many cores): small parts read
// and mesh well within a few hundred megabytes.
TEST_F(ReaderGuard, SmallPartsReadAndMeshUnderASmallMemoryLimit)
{
    for (const char* part : {"plate.brep", "cylinder-cap.brep"}) {
        const QString fileName = QStringLiteral(MIRELO_DATA_DIR "/parts/") + QLatin1String(part);
        const PartReadResult result = readPartGuarded(fileName, nullptr, {10000, 384});
        EXPECT_TRUE(result.ok()) << part << ": " << result.message.toStdString();
    }
}

TEST_F(ReaderGuard, CrashingReaderIsADamagedFile)
{
    simulate("crash");
    const PartReadResult result = readPartGuarded(plate, nullptr);
    EXPECT_EQ(result.error, PartReadError::Damaged);
    EXPECT_TRUE(result.message.contains(QStringLiteral("the reader crashed")))
        << result.message.toStdString();
}

TEST_F(ReaderGuard, MissingReaderIsSaid)
{
    setPartReaderProgram(QStringLiteral("/nonexistent/mirelo-part-reader"));
    const PartReadResult result = readPartGuarded(plate, nullptr);
    EXPECT_EQ(result.error, PartReadError::NoReader);
    EXPECT_TRUE(result.message.contains(QStringLiteral("could not be started")))
        << result.message.toStdString();
}

TEST_F(ReaderGuard, AReaderWithoutItsStepModuleStillReadsBrepAndSaysWhyNotStep)
{
    QTemporaryDir dir;
    const QString alone = dir.filePath(QStringLiteral("mirelo-part-reader"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(MIRELO_PART_READER), alone));
    setPartReaderProgram(alone);
    EXPECT_TRUE(readPartGuarded(plate, nullptr).ok());
    const PartReadResult step =
        readPartGuarded(QStringLiteral(MIRELO_DATA_DIR "/parts/plate.step"), nullptr);
    EXPECT_EQ(step.error, PartReadError::NoReader);
    EXPECT_TRUE(step.message.contains(
        QStringLiteral("cannot read this file: its STEP module cannot be loaded")))
        << step.message.toStdString();
}

TEST_F(ReaderGuard, ProgressHearsEveryStepInOrder)
{
    RecordingProgress progress;
    const PartReadResult result = readPartGuarded(plate, &progress);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(progress.steps, 4);
    EXPECT_FALSE(progress.seen.empty());
    EXPECT_TRUE(std::is_sorted(progress.seen.begin(), progress.seen.end()));
    EXPECT_EQ(progress.ends, 1);
    EXPECT_EQ(partReadStepLabel(0), QStringLiteral("Reading the part..."));
}
