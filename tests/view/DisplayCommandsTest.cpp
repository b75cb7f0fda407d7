// Color, Shading and Wireframe act on what the user picked at neutral point.
#include "DialogAnswerer.h"
#include "MireloApp.h"
#include "MireloDoc.h"
#include "SceneProbe.h"

#include <QColorDialog>

#include <gtest/gtest.h>

// Wireframe, shading and color are applied in turn to the picked frame, while the XY table, which
// is not picked, serves as the control that must stay as it was.
TEST(DisplayCommands, ActOnThePickedObjectOnly)
{
    MireloApp window;
    window.resize(1000, 800);
    MireloDoc& doc = *window.document();
    ASSERT_TRUE(sceneprobe::startWindow(window));
    MireloView& view = *window.view3d();
    view.slotCasFront();
    view.slotCasZoomAll();

    // Pick the column of the frame, whole, at neutral point.
    const Handle(AIS_Shape) frame = doc.machine.frame.aisShape;
    // Fifteen points up the column, from z = 200 to z = 900 in steps of 50, give the search
    // several places to try in case some do not show the frame.
    std::vector<gp_Pnt> column;
    for (double z = 200; z <= 900; z += 50)
        column.emplace_back(0, 600, z);
    const auto at =
        sceneprobe::findPixel(view, doc.context, column,
                              [&](const Handle(AIS_InteractiveObject) & o) { return o == frame; });
    // Stops the test when no pixel was found, since the optional is dereferenced in the click.
    ASSERT_TRUE(at.has_value());
    sceneprobe::click(view, *at);

    doc.slotCasWireframe();
    EXPECT_EQ(frame->DisplayMode(), int(AIS_WireFrame));
    EXPECT_FALSE(doc.machine.tableXY.aisShape->HasDisplayMode()) << "not picked: untouched";
    doc.slotCasShading();
    EXPECT_EQ(frame->DisplayMode(), int(AIS_Shaded));

    {
        // Created before slotCasColor(), because the dialog has to be answered by the time that
        // call returns.
        DialogAnswerer<QColorDialog> user([](QColorDialog& dialog) { dialog.reject(); });
        doc.slotCasColor();
        ASSERT_TRUE(user.answered());
    }
    Quantity_Color color;
    frame->Color(color);
    EXPECT_EQ(color.Name(), Quantity_NOC_GREEN4) << "cancelled: nothing changes";

    DialogAnswerer<QColorDialog> user([](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(255, 0, 0));
        static_cast<QDialog&>(dialog).accept();
    });
    doc.slotCasColor();
    ASSERT_TRUE(user.answered());
    frame->Color(color);
    // Name() gives the nearest named color, and pure red (255, 0, 0) falls on this one.
    EXPECT_EQ(color.Name(), Quantity_NOC_RED);
    doc.machine.tableXY.aisShape->Color(color);
    EXPECT_EQ(color.Name(), Quantity_NOC_YELLOW);
}
