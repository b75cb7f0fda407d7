// Closing the window while the joints are being computed ends the computation at once, and
// the program with it.
#include "MireloApp.h"
#include "MireloDoc.h"
#include "SampleParts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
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

} // namespace

TEST(Closing, StopsAComputationInProgress)
{
    MireloApp window; // never shown: that would make the 3D viewer
    MireloDoc& doc = *window.document();
    pickCylinderOfCap(doc);
    // Thousands of iterations a point: seconds for the whole path.
    doc.path.method = SolverMethod::ResolvedMotionRateCriteria;

    QTimer::singleShot(0, &window, [&] { window.close(); });
    doc.slotCompute();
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
