// Playing the joint rows: the frame order of each command, the real timer, the delay, and
// what happens when there is nothing to show.
#include "MireloDoc.h"
#include "ScriptedDocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A document with its machine at rest and `rows` joint rows whose X is 10 × the row number,
// so that the X/Y table's placement tells which row is shown. No 3D view.
struct Animation : ::testing::Test, ScriptedDocument
{
    void computeRows(int rows)
    {
        std::vector<JointRow> table;
        for (int i = 0; i < rows; ++i)
            table.push_back({10.0 * i, -5.0, 200.0 + i, 30.0, 45.0 * i});
        doc.path.jointCoordinates = table;
        doc.frameCount = rows;
        doc.computed = true;
    }

    // The row the machine is posed on, read back from the placements of the solids.
    int shownRow() const
    {
        const double x = doc.machine.tableXY.currentPlacement.TranslationPart().X();
        return int(std::lround(x / 10.0));
    }

    // Ticks the timer `ticks` times through the event loop and returns the rows shown. One
    // wait may see more than one tick when the machine is busy: those after the first `ticks`
    // are not counted.
    std::vector<int> rowsShownByTicks(int ticks)
    {
        std::vector<int> shown;
        const QMetaObject::Connection watch =
            QObject::connect(doc.animTimer, &QTimer::timeout, [&] {
                if (int(shown.size()) < ticks)
                    shown.push_back(shownRow());
            });
        QElapsedTimer clock;
        clock.start();
        while (int(shown.size()) < ticks && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QObject::disconnect(watch);
        doc.slotAnimStop();
        return shown;
    }

    QStringList warnings() const { return prompts.warnings(); }
};

} // namespace

TEST_F(Animation, TheTimerPlaysEveryRowRoundAndRoundInBothDirections)
{
    computeRows(3);
    doc.delay = 1;

    doc.currentFrame = 1;
    doc.slotAnimPlayForward();
    EXPECT_TRUE(doc.animTimer->isActive());
    EXPECT_EQ(rowsShownByTicks(4), (std::vector<int>{2, 0, 1, 2}));

    doc.currentFrame = 1;
    doc.slotAnimPlayReverse();
    EXPECT_EQ(rowsShownByTicks(4), (std::vector<int>{0, 2, 1, 0}));
    EXPECT_FALSE(doc.animTimer->isActive());
    EXPECT_FALSE(doc.playingForward || doc.playingReverse);
    EXPECT_TRUE(warnings().isEmpty());
}

TEST_F(Animation, StepsFirstAndLastWrapAtBothEnds)
{
    computeRows(3);
    struct Case
    {
        const char* name;
        int from;
        void (MireloDoc::*command)();
        int shown;
    };
    const Case cases[] = {
        {"step forward", 0, &MireloDoc::slotAnimStepForward, 1},
        {"step forward from the last row", 2, &MireloDoc::slotAnimStepForward, 0},
        {"step back from the first row", 0, &MireloDoc::slotAnimStepReverse, 2},
        {"step back", 2, &MireloDoc::slotAnimStepReverse, 1},
        {"first", 1, &MireloDoc::slotAnimFirst, 0},
        {"first from beyond the end", 7, &MireloDoc::slotAnimFirst, 0},
        {"last", 0, &MireloDoc::slotAnimLast, 2},
        {"last from below the start", -4, &MireloDoc::slotAnimLast, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.currentFrame = c.from;
        (doc.*c.command)();
        EXPECT_EQ(doc.currentFrame, c.shown);
        EXPECT_EQ(shownRow(), c.shown);
    }
    // The pose is the row's own: the tool carries Z, the X/Y table Y.
    EXPECT_DOUBLE_EQ(doc.machine.tableXY.currentPlacement.TranslationPart().Y(), -5.0);
    EXPECT_TRUE(warnings().isEmpty());
}

TEST_F(Animation, StepsWhilePlayingShiftTheTimerWithoutStoppingIt)
{
    computeRows(5);
    doc.delay = 1;
    doc.slotAnimPlayForward();
    doc.slotAnimLast();
    EXPECT_TRUE(doc.animTimer->isActive());
    EXPECT_TRUE(doc.playingForward);
    EXPECT_EQ(rowsShownByTicks(2), (std::vector<int>{0, 1}));
}

TEST_F(Animation, PlayingWithNothingComputedWarnsOnceAfterOneIntervalAndStops)
{
    doc.delay = 30;
    int ticksWhileOpen = 0;
    bool timerStoppedFirst = false;
    prompts.duringWarning = [&](const QString&) {
        timerStoppedFirst = !doc.animTimer->isActive();
        // The modal box runs the event loop: a live timer would tick in it.
        const QMetaObject::Connection count =
            QObject::connect(doc.animTimer, &QTimer::timeout, [&] { ++ticksWhileOpen; });
        QElapsedTimer open;
        open.start();
        while (open.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        QObject::disconnect(count);
    };
    QElapsedTimer clock;
    clock.start();
    doc.slotAnimPlayForward();
    EXPECT_TRUE(warnings().isEmpty()) << "no frame is shown before the first tick";
    while (warnings().isEmpty() && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    EXPECT_GE(clock.elapsed(), 25);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);

    EXPECT_EQ(warnings(), QStringList{"Nothing computed !"});
    EXPECT_TRUE(timerStoppedFirst);
    EXPECT_EQ(ticksWhileOpen, 0);
    EXPECT_FALSE(doc.animTimer->isActive());
    EXPECT_FALSE(doc.playingForward || doc.playingReverse);
}

TEST_F(Animation, AComputedDocumentWithoutRowsShowsNoFrame)
{
    struct Case
    {
        const char* name;
        int rows;
        int frameCount;
    };
    // A frame count the table cannot back (no row, or fewer rows than frames) never reads
    // past the table: the rows it has play, and none at all warn as nothing computed.
    for (const Case c : {Case{"no row at all", 0, 0}, Case{"frames but no row", 0, 4}}) {
        SCOPED_TRACE(c.name);
        computeRows(c.rows);
        doc.frameCount = c.frameCount;
        doc.currentFrame = 0;
        doc.slotAnimStepForward();
        doc.slotAnimLast();
        EXPECT_EQ(warnings().size(), 2);
        prompts = ScriptedPrompts();
    }
    computeRows(2);
    doc.frameCount = 6;
    doc.slotAnimLast();
    EXPECT_EQ(shownRow(), 1);
    doc.slotAnimStepForward();
    EXPECT_EQ(shownRow(), 0);
    EXPECT_TRUE(warnings().isEmpty());
}

TEST_F(Animation, DelayTakesAValueFromZeroToOneThousandAndCancelKeepsIt)
{
    prompts.numbers = {250, std::nullopt};
    doc.slotDelay();
    EXPECT_EQ(doc.delay, 250);
    doc.slotDelay();
    EXPECT_EQ(doc.delay, 250);
    EXPECT_EQ(prompts.summary(),
              (QStringList{"Animation delay: delay = 20 in [0, 1000]",
                           "Animation delay: delay = 250 in [0, 1000]"}));
    // A new delay takes effect at the next play command.
    doc.slotAnimPlayForward();
    EXPECT_EQ(doc.animTimer->interval(), 250);
    doc.slotAnimStop();
}
