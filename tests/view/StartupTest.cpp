// The window's start-up: the first paint makes the viewer and the machine, once.
#include "MireloApp.h"
#include "MireloDoc.h"
#include "MireloView.h"
#include "SceneProbe.h"

#include <AIS_ListOfInteractive.hxx>

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

namespace {
int displayedCount(const Handle(AIS_InteractiveContext) & context)
{
    AIS_ListOfInteractive objects;
    context->DisplayedObjects(objects);
    return objects.Extent();
}
} // namespace

TEST(Startup, FirstPaintCreatesViewerAndMachineOnce)
{
    QElapsedTimer clock;
    clock.start();
    MireloApp window;
    // Set before show(), because the first paint builds the machine.
    window.document()->machineDirectory = QStringLiteral(MIRELO_DATA_DIR "/machine/");
    EXPECT_FALSE(window.isViewerReady());
    // Until a paint has happened, the viewer and the context are null handles.
    EXPECT_TRUE(window.view3d()->getViewer().IsNull());
    EXPECT_TRUE(window.document()->context.IsNull());

    window.resize(1000, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, sceneprobe::startUpWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(window.isViewerReady(), sceneprobe::startUpWaitMs);
    std::cout << "start-up to first frame: " << clock.elapsed() << " ms" << std::endl;

    MireloDoc& doc = *window.document();
    const Handle(V3d_Viewer) viewer = window.view3d()->getViewer();
    const Handle(AIS_InteractiveContext) context = doc.context;
    // A failed assertion ends the test here, before the null context could be dereferenced below.
    ASSERT_FALSE(viewer.IsNull());
    ASSERT_FALSE(context.IsNull());
    // Five solids and the tool, each with its axis marker.
    EXPECT_EQ(displayedCount(context), 12);
    for (KorlanObject* solid :
         {&doc.machine.frame, &doc.machine.tableXY, &doc.machine.tableZ, &doc.machine.tableA,
          &doc.machine.tableC, static_cast<KorlanObject*>(doc.machine.tool.get())})
        EXPECT_TRUE(context->IsDisplayed(solid->aisShape));
    // Handles share ownership, so these copies keep the first viewer, context and frame shape
    // alive. A replacement could not reuse their addresses and pass the equality checks.
    const Handle(AIS_Shape) frameShape = doc.machine.frame.aisShape;

    window.resize(1100, 760);
    window.repaint();
    window.view3d()->repaint();
    // Runs the event loop for a moment, so that resize and paint events still queued arrive before
    // the checks.
    QTest::qWait(50);
    EXPECT_EQ(window.view3d()->getViewer(), viewer);
    EXPECT_EQ(doc.context, context);
    EXPECT_EQ(doc.machine.frame.aisShape, frameShape);
    // Showing the machine a second time with new objects would raise this count above 12.
    EXPECT_EQ(displayedCount(context), 12);
    EXPECT_EQ(doc.pathMode, PathKind::None);
    EXPECT_FALSE(doc.computed);
    // The path must point at the document's own machine, not at a copy.
    EXPECT_EQ(doc.path.machine, &doc.machine);
}
