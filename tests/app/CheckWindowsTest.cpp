// Simulation > "Check the path" and "Plot the joints": the panel and the plot open, follow each
// check, and pose the machine on the frame the user chooses; the status bar sums up the check
// and shows the frame.
#include "DialogAnswerer.h"
#include "ElidedLabel.h"
#include "FindingsPanel.h"
#include "JointPlot.h"
#include "MireloApp.h"
#include "MireloDoc.h"
#include "PoseCheckText.h"
#include "SampleParts.h"
#include "TestShapes.h"

#include <QAction>
#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QInputDialog>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using enum CommandId;

namespace {

// The window, never shown (that would make the 3D viewer), with its document ready.
struct CheckWindows : ::testing::Test
{
    CheckWindows()
    {
        doc.machine.resetPlacements();
        doc.initPath();
        doc.initSimulation();
    }

    // Computes the outer wire of the cap's curved face by method 0.
    void computeTheCap()
    {
        doc.pathMode = PathKind::OuterWire;
        doc.setOrUnsetPathFace(sampleFace("cylinder-cap.brep", GeomAbs_Cylinder), true);
        doc.path.method = SolverMethod::InverseKinematics;
        doc.slotCompute();
        ASSERT_TRUE(doc.computed);
    }

    // Takes these rows as the document's result, as a joint file would give them.
    void takeRows(const std::vector<JointRow>& rows)
    {
        doc.path.jointCoordinates = rows;
        doc.frameCount = int(rows.size());
        doc.computed = true;
        doc.recheck();
    }

    double tableX() const { return doc.machine.tableXY.currentPlacement.TranslationPart().X(); }

    MireloApp window;
    MireloDoc& doc = *window.document();
};

QStringList simulationMenu(MireloApp& window)
{
    QStringList texts;
    for (QAction* action : window.menuBar()->actions().at(2)->menu()->actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

} // namespace

TEST_F(CheckWindows, TheCommandsOpenTheirWindowsOnceAndRaiseThemAfter)
{
    EXPECT_EQ(simulationMenu(window),
              (QStringList{"Compute", "Number of iterations", "|", "Options", "Delay", "|",
                           "Open a joint coordinates file", "Save a joint coordinates file", "|",
                           "Check the path", "Plot the joints"}));
    EXPECT_EQ(window.command(CheckPath)->statusTip(),
              QStringLiteral("List the poses the machine cannot run as computed"));
    EXPECT_FALSE(window.command(PlotJoints)->statusTip().isEmpty());
    EXPECT_EQ(window.findingsPanel(), nullptr);
    EXPECT_EQ(window.jointPlot(), nullptr);

    window.command(CheckPath)->trigger();
    FindingsPanel* panel = window.findingsPanel();
    ASSERT_NE(panel, nullptr);
    auto* dock = qobject_cast<QDockWidget*>(panel->parentWidget());
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Check the path"));
    EXPECT_FALSE(dock->isHidden());
    dock->close();
    window.command(CheckPath)->trigger();
    EXPECT_EQ(window.findingsPanel(), panel);
    EXPECT_FALSE(dock->isHidden());

    window.command(PlotJoints)->trigger();
    JointPlot* plot = window.jointPlot();
    ASSERT_NE(plot, nullptr);
    EXPECT_TRUE(plot->isWindow());
    EXPECT_TRUE(plot->isVisible());
    // The test's screen is smaller than the plot's own size: the plot fits in it.
    const QSize screen = window.screen()->availableGeometry().size();
    EXPECT_LE(plot->width(), screen.width());
    EXPECT_LE(plot->height(), screen.height());
    plot->close();
    window.command(PlotJoints)->trigger();
    EXPECT_EQ(window.jointPlot(), plot);
    EXPECT_TRUE(plot->isVisible());
}

// Opened before or after the compute, both windows show the last check.
TEST_F(CheckWindows, AComputeFillsTheStatusBarThePanelAndThePlot)
{
    window.command(CheckPath)->trigger();
    computeTheCap();
    // What the run did, then what the check found.
    const QString status = window.summaryLine()->text();
    EXPECT_TRUE(status.startsWith(QStringLiteral("Computed "))) << status.toStdString();
    EXPECT_TRUE(status.endsWith(QStringLiteral(" \u2014 ") + checkSummary(doc.check)))
        << status.toStdString();
    ASSERT_FALSE(doc.check.findings.empty());
    QTreeWidget* list = window.findingsPanel()->list();
    EXPECT_EQ(list->topLevelItemCount(), int(doc.check.findings.size()));

    window.command(PlotJoints)->trigger();
    const QLineSeries* values = nullptr;
    for (QAbstractSeries* series : window.jointPlot()->chart(Joint::X)->series())
        if (series->name() == QStringLiteral("values"))
            values = qobject_cast<QLineSeries*>(series);
    ASSERT_NE(values, nullptr);
    EXPECT_GT(values->count(), 0);
}

TEST_F(CheckWindows, ADoubleClickOnAFindingPosesTheMachineAtItsWorstFrame)
{
    computeTheCap();
    window.command(CheckPath)->trigger();
    QTreeWidget* list = window.findingsPanel()->list();
    ASSERT_GT(list->topLevelItemCount(), 0);
    const PoseFinding& finding = doc.check.findings.front();
    ASSERT_GT(finding.worstPose, 0);
    emit list->itemDoubleClicked(list->topLevelItem(0), 0);
    EXPECT_EQ(doc.currentFrame, finding.worstPose);
    EXPECT_NEAR(tableX(), (*doc.path.jointCoordinates)[std::size_t(finding.worstPose)].x, 1e-9);
}

// A program opened from the File menu: the status bar says what was read and what the check
// found, the panel names each finding's program line, a double-click poses the machine there,
// and the frame line gives that line too.
TEST_F(CheckWindows, AProgramOpenedNamesItsLinesAndADoubleClickPosesTheMachineThere)
{
    QTemporaryDir dir;
    const QString job = dir.filePath(QStringLiteral("job.ngc"));
    QFile file(job);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("G0 X0 Y0 Z300\nG1 X10 F500\nG0 Z700\nM2\n");
    file.close();
    window.command(CheckPath)->trigger();
    {
        DialogAnswerer<QFileDialog> chooseFile([&job](QFileDialog& dialog) {
            DialogAnswerer<QFileDialog>::chooseFile(dialog, job);
            static_cast<QDialog&>(dialog).accept();
        });
        DialogAnswerer<QInputDialog> chooseStep([](QInputDialog& dialog) {
            dialog.setDoubleValue(0.0);
            dialog.accept();
        });
        window.command(OpenGCode)->trigger();
        ASSERT_TRUE(chooseFile.answered());
        ASSERT_TRUE(chooseStep.answered());
    }
    EXPECT_EQ(window.summaryLine()->text().toStdString(),
              QStringLiteral("Read %1: 3 moves, 3 rows at the programmed end points; estimated run "
                             "time 4 s \u2014 3 rows: Z "
                             "outside its limits at 1 pose, worst 700.0 mm at pose 3 (line 3)")
                  .arg(job)
                  .toStdString());
    QTreeWidget* list = window.findingsPanel()->list();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("pose 3 (line 3)"));
    emit list->itemDoubleClicked(list->topLevelItem(0), 0);
    EXPECT_EQ(doc.currentFrame, 2);
    EXPECT_TRUE(window.frameLine()->text().contains(QStringLiteral("C 0.000\u00b0   line 3")))
        << window.frameLine()->text().toStdString();
}

TEST_F(CheckWindows, AClickOnThePlotShowsThatFrameAndTheCursorFollowsTheFrames)
{
    std::vector<JointRow> rows;
    for (int i = 0; i < 50; ++i)
        rows.push_back({10.0 * i, -5.0, 200.0, 30.0, 45.0});
    takeRows(rows);
    window.command(PlotJoints)->trigger();
    JointPlot* plot = window.jointPlot();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plot));

    QChart* chart = plot->chart(Joint::A);
    auto* view = qobject_cast<QChartView*>(chart->scene()->views().first());
    // Pose 31 on the axis is the frame the status bar numbers 31: row 30.
    const QPoint at = view->mapFromScene(chart->mapToScene(chart->mapToPosition(QPointF(31, 30))));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(doc.currentFrame, 30);
    EXPECT_NEAR(tableX(), 300.0, 1e-9);
    EXPECT_TRUE(window.frameLine()->text().startsWith(QStringLiteral("Frame 31 / 50 ")));

    doc.slotAnimStepForward();
    EXPECT_EQ(plot->frame(), 31);
}

// The line is the frame's own joints; a row past A's travel is marked.
TEST_F(CheckWindows, TheStatusBarShowsTheFrameAndMarksOneOutsideTheTravel)
{
    QLabel* line = window.frameLine();
    EXPECT_TRUE(line->isHidden());
    takeRows({{10.0, -5.0, 200.0, 30.0, 45.0}, {12.5, -5.25, 201.0, -40.0, 50.0}});

    doc.showFrameAt(0);
    EXPECT_FALSE(line->isHidden());
    EXPECT_EQ(line->text(),
              QStringLiteral("Frame 1 / 2   X 10.000  Y -5.000  Z 200.000 mm"
                             "   A 30.000\u00b0  C 45.000\u00b0"));
    doc.slotAnimStepForward();
    EXPECT_EQ(
        line->text(),
        QStringLiteral("Frame 2 / 2   X 12.500  Y -5.250  Z 201.000 mm"
                       "   A -40.000\u00b0  C 50.000\u00b0  \u2014 outside the travel limits"));
    // Sized once: every frame's text fits without laying the status bar out again.
    EXPECT_EQ(line->minimumSize(), line->maximumSize());
    EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->width());

    // A new check hides the line of a frame of the old table.
    doc.recheck();
    EXPECT_TRUE(line->isHidden());
}

// A row moved off its pose is a finding at the default tolerance, and not once the panel
// widens it.
TEST_F(CheckWindows, ChangedTolerancesInThePanelCheckAgain)
{
    computeTheCap();
    (*doc.path.jointCoordinates)[3].x += 0.3;
    doc.recheck();
    window.command(CheckPath)->trigger();
    FindingsPanel* panel = window.findingsPanel();
    EXPECT_DOUBLE_EQ(panel->tipTolerance()->value(), doc.checkSettings.tipToleranceMm);
    EXPECT_DOUBLE_EQ(panel->axisTolerance()->value(), doc.checkSettings.axisToleranceDeg);
    const auto tipOff = [&] {
        return panel->list()
            ->findItems(QStringLiteral("Tip off the path"), Qt::MatchExactly)
            .size();
    };
    EXPECT_EQ(tipOff(), 1);

    panel->tipTolerance()->setValue(0.5);
    panel->axisTolerance()->setValue(2.0);
    EXPECT_DOUBLE_EQ(doc.checkSettings.tipToleranceMm, 0.5);
    EXPECT_DOUBLE_EQ(doc.checkSettings.axisToleranceDeg, 2.0);
    EXPECT_EQ(tipOff(), 0);
    EXPECT_EQ(window.summaryLine()->text(), checkSummary(doc.check));
}

// A command's tip or a message on the status bar leaves the summary and the frame line shown.
TEST_F(CheckWindows, TipsAndMessagesLeaveTheSummaryAndTheFrameLine)
{
    computeTheCap();
    doc.showFrameAt(3);
    const QString summary = window.summaryLine()->text();
    const QString frame = window.frameLine()->text();
    ASSERT_TRUE(summary.startsWith(QStringLiteral("Computed "))) << summary.toStdString();

    // What a menu entry under the mouse sends, and a message of the window's own.
    QStatusTipEvent tip(window.command(Compute)->statusTip());
    QApplication::sendEvent(&window, &tip);
    EXPECT_EQ(window.statusBar()->currentMessage(), window.command(Compute)->statusTip());
    window.statusBar()->showMessage(QStringLiteral("Loaded document: job.sim"), 2000);
    EXPECT_EQ(window.summaryLine()->text(), summary);
    EXPECT_EQ(window.frameLine()->text(), frame);
    EXPECT_FALSE(window.summaryLine()->isHidden());
    EXPECT_FALSE(window.frameLine()->isHidden());
    // However long, the summary never makes the window wider than its smallest width.
    EXPECT_GT(window.summaryLine()->sizeHint().width(), 700);
    EXPECT_LE(window.statusBar()->minimumSizeHint().width(), 700);

    // Results forgotten, the summary of their compute goes with them.
    doc.forgetResults();
    EXPECT_TRUE(window.summaryLine()->isHidden());
}

// With the machine's solids read, a path at the foot of a wall drives the tool into it: the
// panel lists the gouge after the pose check's findings, a double-click shows its first frame,
// and the plot marks the stretch.
TEST_F(CheckWindows, ACollisionIsListedShownAndMarked)
{
    doc.machineDirectory = QStringLiteral(MIRELO_DATA_DIR "/machine/");
    doc.importMachineShapes();
    doc.part.setShape(testshapes::floorWithAWall());
    doc.pathMode = PathKind::OuterWire;
    doc.setOrUnsetPathFace(testshapes::flatFaceAt(doc.part.shape, 10.0), true);
    doc.path.method = SolverMethod::InverseKinematics;
    doc.slotCompute();
    ASSERT_TRUE(doc.computed);
    ASSERT_TRUE(doc.check.collisions.collides());
    const CollisionStretch& gouge = doc.check.collisions.stretches.front();

    window.command(CheckPath)->trigger();
    QTreeWidget* list = window.findingsPanel()->list();
    QTreeWidgetItem* item = list->topLevelItem(int(doc.check.findings.size()));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(0), QStringLiteral("Tool gouges the part"));
    EXPECT_EQ(item->text(1),
              QStringLiteral("%1 poses, %2 to %3")
                  .arg(gouge.last - gouge.first + 1)
                  .arg(gouge.first + 1)
                  .arg(gouge.last + 1));
    emit list->itemDoubleClicked(item, 0);
    EXPECT_EQ(doc.currentFrame, gouge.first);
    EXPECT_NE(doc.solidsInWarningColour() & 1u << unsigned(collision::Body::Tool), 0u);

    window.command(PlotJoints)->trigger();
    const QAreaSeries* marks = nullptr;
    for (QAbstractSeries* series : window.jointPlot()->chart(Joint::Z)->series())
        if (series->name() == QStringLiteral("collisions"))
            marks = qobject_cast<QAreaSeries*>(series);
    ASSERT_NE(marks, nullptr);
    const QList<QPointF> stripe = marks->upperSeries()->points();
    ASSERT_GE(stripe.size(), 4);
    EXPECT_EQ(stripe.first().x(), gouge.first + 0.5);
    EXPECT_EQ(stripe[2].x(), gouge.last + 1.5);
}
