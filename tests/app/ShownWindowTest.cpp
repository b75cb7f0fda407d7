// The window as a user sees it on a display: how the panel and the view share the width, the
// View toggles that follow the bars, and what the status bar says after a compute.
#include "ElidedLabel.h"
#include "FindingsPanel.h"
#include "MireloApp.h"
#include "MireloDoc.h"
#include "MireloView.h"
#include "PathTreeView.h"
#include "SampleParts.h"
#include "WorkingFolder.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <QAction>
#include <QDockWidget>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Shows the window and waits for its viewer; the display tests run side by side with a
// software renderer, so a busy machine may take many seconds (the wait ends when it is ready).
bool startWindow(MireloApp& window)
{
    constexpr int startUpWaitMs = 60000;
    window.document()->machineDirectory = QStringLiteral(MIRELO_DATA_DIR "/machine/");
    window.resize(1000, 700);
    window.show();
    return QTest::qWaitForWindowExposed(&window, startUpWaitMs)
        && QTest::qWaitFor([&] { return window.isViewerReady(); }, startUpWaitMs);
}

// The face that reaches highest: the top of a sample part.
TopoDS_Face highestFace(const TopoDS_Shape& shape)
{
    TopoDS_Face best;
    double bestZ = -1e100;
    for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
        Bnd_Box box;
        BRepBndLib::Add(faces.Current(), box);
        if (box.CornerMax().Z() > bestZ) {
            bestZ = box.CornerMax().Z();
            best = TopoDS::Face(faces.Current());
        }
    }
    return best;
}

} // namespace

TEST(ShownWindow, TheViewTakesAllTheWidthThePanelLeaves)
{
    MireloApp window;
    ASSERT_TRUE(startWindow(window));
    for (const int width : {1000, 1400}) {
        window.resize(width, 700);
        QTest::qWait(50);
        const auto* splitter = qobject_cast<QSplitter*>(window.centralWidget());
        const QWidget* tree = window.pathTree();
        const QWidget* view = window.view3d();
        EXPECT_LE(tree->width(), 125) << width;
        EXPECT_EQ(tree->x(), 0) << width;
        // Between the two only the splitter's handle, no blank band.
        EXPECT_EQ(view->x() - (tree->x() + tree->width()), splitter->handleWidth()) << width;
        EXPECT_EQ(view->x() + view->width(), splitter->width()) << width;
    }
}

TEST(ShownWindow, ViewTogglesFollowBarsHiddenFromTheContextMenu)
{
    MireloApp window;
    ASSERT_TRUE(startWindow(window));
    const struct
    {
        const char* bar;
        CommandId toggle;
    } bars[] = {{"file operations", CommandId::ToggleToolBar},
                {"Cas view operations", CommandId::ToggleCascadeToolBar},
                {"Animation", CommandId::ToggleAnimationToolBar}};
    for (const auto& b : bars) {
        auto* toolBar = window.findChild<QToolBar*>(QString::fromLatin1(b.bar));
        ASSERT_NE(toolBar, nullptr) << b.bar;
        // The window's context menu lists each bar's own toggle action.
        toolBar->toggleViewAction()->trigger();
        EXPECT_TRUE(toolBar->isHidden()) << b.bar;
        EXPECT_FALSE(window.command(b.toggle)->isChecked()) << b.bar;
        toolBar->toggleViewAction()->trigger();
        EXPECT_FALSE(toolBar->isHidden()) << b.bar;
        EXPECT_TRUE(window.command(b.toggle)->isChecked()) << b.bar;
    }
}

TEST(ShownWindow, StatusBarSaysWhatTheComputeDid)
{
    MireloApp window;
    ASSERT_TRUE(startWindow(window));
    MireloDoc& doc = *window.document();
    ASSERT_TRUE(doc.newDocumentFromFile(samplePartFile("plate.brep")));
    doc.slotPathOuterWire();
    doc.setOrUnsetPathFace(highestFace(doc.part.shape), true);

    doc.path.method = SolverMethod::InverseKinematics;
    doc.slotCompute();
    ASSERT_TRUE(doc.computed);
    const QString poses = QString::number(doc.path.points.size());
    QString status = window.summaryLine()->text();
    EXPECT_TRUE(status.startsWith(
        QStringLiteral("Computed %1 poses by \"Inverse kinematics\" in ").arg(poses)))
        << status.toStdString();
    EXPECT_FALSE(status.contains(QStringLiteral("iteration"))) << status.toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral("; estimated run time "))) << status.toStdString();

    // Two iterations are too few for most poses: the status bar counts those that stopped.
    doc.path.method = SolverMethod::ResolvedMotionRate;
    doc.path.maxIter = 2;
    doc.computed = false;
    doc.slotCompute();
    ASSERT_TRUE(doc.computed);
    const std::vector<bool>& flags = doc.path.stoppedAtIterationLimit;
    ASSERT_EQ(flags.size(), doc.path.points.size());
    const auto stopped = std::count(flags.begin(), flags.end(), true);
    EXPECT_EQ(doc.path.posesAtIterationLimit, static_cast<unsigned long>(stopped));
    EXPECT_GT(stopped, 0);
    status = window.summaryLine()->text();
    EXPECT_TRUE(status.contains(QStringLiteral("by \"Resolve motion rate\" in ")))
        << status.toStdString();
    EXPECT_TRUE(
        status.contains(QStringLiteral("; %1 stopped at the iteration limit (2)").arg(stopped)))
        << status.toStdString();
}

// However narrow the window, down to 1024 pixels and below, every animation command keeps its
// button in view, the animation bar taking a row of its own only when the top row is full.
TEST(ShownWindow, EveryAnimationCommandStaysInView)
{
    // The toolbars' images come from the run folder, as when the program starts there.
    const WorkingFolder runFolder(QStringLiteral(MIRELO_RUN_DIR));
    ASSERT_TRUE(runFolder.isEntered());
    MireloApp window;
    ASSERT_TRUE(startWindow(window));
    auto* animation = window.findChild<QToolBar*>(QStringLiteral("Animation"));
    auto* cascade = window.findChild<QToolBar*>(QStringLiteral("Cas view operations"));
    ASSERT_NE(animation, nullptr);
    ASSERT_NE(cascade, nullptr);
    for (int width = 1600; width >= 800; width -= 40) {
        window.resize(width, 768);
        QTest::qWait(30);
        for (QAction* action : animation->actions()) {
            const QWidget* button = animation->widgetForAction(action);
            ASSERT_NE(button, nullptr) << width;
            EXPECT_TRUE(button->isVisible()) << action->text().toStdString() << " at " << width;
            EXPECT_LE(button->mapTo(&window, QPoint(button->width(), 0)).x(), window.width())
                << width;
        }
    }
    // Wide enough, the bars share one row.
    window.resize(1600, 1000);
    QTest::qWait(30);
    EXPECT_EQ(animation->y(), cascade->y());
}

// The check's dock is as tall as its rows: the findings all show, and the 3D view keeps most
// of the height.
TEST(ShownWindow, TheCheckDockTakesTheHeightOfItsRows)
{
    MireloApp window;
    ASSERT_TRUE(startWindow(window));
    window.resize(1024, 768);
    MireloDoc& doc = *window.document();
    ASSERT_TRUE(doc.newDocumentFromFile(samplePartFile("cylinder-cap.brep")));
    doc.slotPathOuterWire();
    doc.setOrUnsetPathFace(firstFaceOfKind(doc.part.shape, GeomAbs_Cylinder), true);
    doc.path.method = SolverMethod::InverseKinematics;
    doc.slotCompute();
    ASSERT_TRUE(doc.computed);
    ASSERT_GE(doc.check.findings.size(), 2u);

    window.command(CommandId::CheckPath)->trigger();
    QTest::qWait(100);
    QTreeWidget* list = window.findingsPanel()->list();
    auto* dock = qobject_cast<QDockWidget*>(window.findingsPanel()->parentWidget());
    ASSERT_NE(dock, nullptr);
    EXPECT_LT(dock->height(), window.height() / 4) << dock->height();
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    const QRect last = list->visualItemRect(list->topLevelItem(list->topLevelItemCount() - 1));
    EXPECT_LE(last.bottom(), list->viewport()->height());
}
