// Closing the window with its title bar's button asks as Exit does before unsaved changes are
// lost; closing it while the joints are being computed ends the computation at once, and the
// program with it.
#include "DialogAnswerer.h"
#include "MessageBoxCatcher.h"
#include "MireloApp.h"
#include "MireloDoc.h"
#include "SampleParts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Set in the child process that the test below starts.
const char* const childVariable = "MIRELO_CLOSING_CHILD";

// Picks the cap's cylinder in outer-wire mode, on a machine ready to compute.
void pickCylinderOfCap(MireloDoc& doc)
{
    doc.machine.resetPlacements();
    doc.initPath();
    doc.initSimulation();
    doc.pathMode = PathKind::OuterWire;
    doc.setOrUnsetPathFace(sampleFace("cylinder-cap.brep", GeomAbs_Cylinder), true);
}

// Answers the quit question with Ok, and tells what it asked.
DialogAnswerer<QMessageBox> agreeToQuit(QString& asked)
{
    return DialogAnswerer<QMessageBox>([&asked](QMessageBox& box) {
        asked = box.windowTitle() + QStringLiteral(": ") + box.text();
        box.button(QMessageBox::Ok)->click();
    });
}

const QString quitQuestion = QStringLiteral("Quit...: Do your really want to quit?");

} // namespace

TEST(Closing, TheCloseButtonAsksAsExitDoesWhenChangesAreUnsaved)
{
    MireloApp window; // never shown: that would make the 3D viewer
    MireloDoc& doc = *window.document();
    doc.initPath();
    doc.initSimulation();
    {
        MessageBoxCatcher catcher;
        EXPECT_TRUE(window.close()) << "nothing unsaved";
        EXPECT_TRUE(catcher.boxes().empty());
    }

    doc.machine.Xmin = -100.0;
    QString asked;
    DialogAnswerer<QMessageBox> cancel([&asked](QMessageBox& box) {
        asked = box.windowTitle() + QStringLiteral(": ") + box.text();
        box.button(QMessageBox::Cancel)->click();
    });
    EXPECT_FALSE(window.close());
    ASSERT_TRUE(cancel.answered());
    EXPECT_EQ(asked, quitQuestion);
    EXPECT_EQ(doc.machine.Xmin, -100.0);

    asked.clear();
    auto agree = agreeToQuit(asked);
    EXPECT_TRUE(window.close());
    ASSERT_TRUE(agree.answered());
    EXPECT_EQ(asked, quitQuestion);
}

TEST(Closing, StopsAComputationInProgress)
{
    MireloApp window; // never shown: that would make the 3D viewer
    MireloDoc& doc = *window.document();
    pickCylinderOfCap(doc);
    // Thousands of iterations a point: seconds for the whole path.
    doc.path.method = SolverMethod::ResolvedMotionRateCriteria;

    // The new method is a change to the document: Ok to the question closes the window.
    QString asked;
    auto agree = agreeToQuit(asked);
    QTimer::singleShot(0, &window, [&] { window.close(); });
    doc.slotCompute();
    EXPECT_EQ(asked, quitQuestion);
    EXPECT_FALSE(doc.computed);
    ASSERT_TRUE(doc.path.jointCoordinates.has_value());
    EXPECT_LT(doc.path.jointCoordinates->size(), 3u);
}

// In the child only: computes in the event loop, as the menu does, with a first point that
// never converges, and closes the window 300 ms into the run; the event loop must end.
TEST(ClosingChild, ClosesTheWindowDuringARun)
{
    if (!qEnvironmentVariableIsSet(childVariable))
        GTEST_SKIP() << "run as the child of Closing.DuringARunExitsTheProgram";
    MireloApp window;
    MireloDoc& doc = *window.document();
    pickCylinderOfCap(doc);
    doc.path.method = SolverMethod::ResolvedMotionRateCriteria;
    doc.path.precision = 0.0;
    doc.path.maxIter = 4000000000UL;
    QString asked;
    auto agree = agreeToQuit(asked);
    QTimer::singleShot(0, &window, [&] { doc.slotCompute(); });
    QTimer::singleShot(300, &window, [&] { window.close(); });
    QApplication::exec();
    EXPECT_FALSE(doc.computed);
    EXPECT_TRUE(doc.path.jointCoordinates->empty()) << "the first point was cut short";
}

TEST(Closing, DuringARunExitsTheProgram)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ClosingChild.ClosesTheWindowDuringARun")});
    ASSERT_TRUE(child.waitForStarted());
    const bool exited = child.waitForFinished(20000);
    if (!exited) {
        child.kill();
        child.waitForFinished();
    }
    ASSERT_TRUE(exited) << "the program went on running after its window was closed";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
}
