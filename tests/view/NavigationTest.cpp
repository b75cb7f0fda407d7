// Mouse navigation in the 3D view: which gestures zoom, pan or rotate, and which pick.
#include "MireloApp.h"
#include "MireloView.h"
#include "SceneProbe.h"

#include <Graphic3d_Camera.hxx>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// What a gesture can change of the camera.
struct CameraState
{
    // Points from the eye into the scene; a rotation changes it.
    gp_Dir direction;
    gp_Pnt center;
    double scale;
};

// Copies the values out, because Camera() hands back the view's live camera: a handle kept from
// before a gesture would show the state after it.
CameraState cameraOf(MireloView& view)
{
    const Handle(Graphic3d_Camera)& camera = view.getView()->Camera();
    return {camera->Direction(), camera->Center(), camera->Scale()};
}

struct Gesture
{
    const char* name;
    std::function<void(MireloView&)> arm; // a toolbar command before the gesture, if any
    Qt::MouseButton button;
    Qt::KeyboardModifiers keys;
    // Whether the gesture is expected to change the camera's direction, its center and its scale.
    bool turns, moves, scales;
    int picks; // selectionChanged() emissions at the release
};

} // namespace

TEST(Navigation, GesturesDoWhatTheyAreFor)
{
    MireloApp window;
    window.resize(1000, 800);
    ASSERT_TRUE(sceneprobe::startWindow(window));
    MireloView& view = *window.view3d();
    const auto none = [](MireloView&) {};
    const Gesture gestures[] = {
        {"plain left click-drag", none, Qt::LeftButton, Qt::NoModifier, false, false, false, 1},
        {"right drag", none, Qt::RightButton, Qt::NoModifier, false, false, false, 0},
        {"middle drag", none, Qt::MiddleButton, Qt::NoModifier, false, false, false, 0},
        {"Ctrl+left zooms, and picks nothing", none, Qt::LeftButton, Qt::ControlModifier, false,
         false, true, 0},
        {"Ctrl+middle pans", none, Qt::MiddleButton, Qt::ControlModifier, false, true, false, 0},
        {"Ctrl+right rotates", none, Qt::RightButton, Qt::ControlModifier, true, false, false, 0},
        {"Pan armed", [](MireloView& v) { v.slotCasPan(); }, Qt::LeftButton, Qt::NoModifier, false,
         true, false, 0},
        {"Dynamic zoom armed", [](MireloView& v) { v.slotCasDynZoom(); }, Qt::LeftButton,
         Qt::NoModifier, false, false, true, 0},
        {"Rotate armed", [](MireloView& v) { v.slotCasRotate(); }, Qt::LeftButton, Qt::NoModifier,
         true, false, false, 0},
        {"Ctrl+right wins over armed pan", [](MireloView& v) { v.slotCasPan(); }, Qt::RightButton,
         Qt::ControlModifier, true, false, false, 0},
    };
    for (const Gesture& g : gestures) {
        // Gives each gesture the same starting camera, whatever the one before it did.
        view.slotCasReset();
        // Made anew for each gesture, so its count starts from zero.
        QSignalSpy picks(&view, &MireloView::selectionChanged);
        g.arm(view);
        // Read after arming, so that only the drag itself can account for a difference.
        const CameraState before = cameraOf(view);
        // The second point is the distance moved, not the end; it is nonzero on both axes, so a
        // gesture that follows only one of them still has an effect.
        sceneprobe::drag(view, QPoint(400, 300), QPoint(60, 40), g.button, g.keys);
        const CameraState after = cameraOf(view);
        EXPECT_EQ(!after.direction.IsEqual(before.direction, 1e-9), g.turns) << g.name;
        // A rotation may shift the center too, so for gestures that turn the view the shift is
        // left out and this check passes with moves set to false.
        EXPECT_EQ(after.center.Distance(before.center) > 1e-6 && !g.turns, g.moves) << g.name;
        EXPECT_EQ(std::abs(after.scale - before.scale) > 1e-9, g.scales) << g.name;
        EXPECT_EQ(picks.count(), g.picks) << g.name;
        // Compared after plain gestures as well, where no mode was armed; for the armed ones it
        // shows that a command lasts for one drag.
        EXPECT_EQ(view.navigationMode(), 0) << g.name << ": a release disarms every mode";
    }
}

// A Ctrl+left click that did not move zoomed nothing: it picks as a plain click does.
TEST(Navigation, ACtrlClickThatDidNotMovePicks)
{
    MireloApp window;
    ASSERT_TRUE(sceneprobe::startWindow(window));
    MireloView& view = *window.view3d();
    QSignalSpy picks(&view, &MireloView::selectionChanged);
    // The zero distance makes this a press and release on the same pixel, unlike the Ctrl+left
    // drag in the gesture table, which must pick nothing.
    sceneprobe::drag(view, QPoint(300, 300), QPoint(0, 0), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(picks.count(), 1);
}

TEST(Navigation, StandardViewsResetAndHiddenLines)
{
    MireloApp window;
    ASSERT_TRUE(sceneprobe::startWindow(window));
    MireloView& view = *window.view3d();
    const struct
    {
        // A pointer to the view's command, so that one loop can run them all.
        void (MireloView::*command)();
        gp_Dir eyeSide; // where the eye sits, seen from the scene
    } views[] = {
        {&MireloView::slotCasFront, gp_Dir(1, 0, 0)},
        {&MireloView::slotCasTop, gp_Dir(0, 0, 1)},
        {&MireloView::slotCasLeft, gp_Dir(0, 1, 0)},
        {&MireloView::slotCasBack, gp_Dir(-1, 0, 0)},
        {&MireloView::slotCasRight, gp_Dir(0, -1, 0)},
        {&MireloView::slotCasBottom, gp_Dir(0, 0, -1)},
        {&MireloView::slotCasReset, gp_Dir(1, -1, 1)},
    };
    for (const auto& v : views) {
        (view.*v.command)();
        // The camera's direction runs from the eye to the scene, so it is reversed before the
        // comparison: the front view looks along -X, which puts the eye at +X. gp_Dir is
        // normalised, so (1, -1, 1) stands for a direction only, and the angle is in radians.
        EXPECT_LT(cameraOf(view).direction.Reversed().Angle(v.eyeSide), 1e-9);
    }

    // Hidden lines must be off at the start, or the switch to on below would prove nothing.
    EXPECT_TRUE(view.isHlrOff());
    view.slotCasHlrOn();
    EXPECT_FALSE(view.isHlrOff());
    // Asks the underlying view as well, since isHlrOff() alone does not tell what the view is
    // displaying.
    EXPECT_TRUE(view.getView()->ComputedMode());
    // Navigating shows the fast display, and it stays until "Hlr on" is chosen again.
    sceneprobe::drag(view, QPoint(300, 300), QPoint(30, 0), Qt::RightButton, Qt::ControlModifier);
    // The drag alone ended the computed display; slotCasHlrOff() was not called.
    EXPECT_FALSE(view.getView()->ComputedMode());
    // Turned on again first, so that the check after slotCasHlrOff() sees a real change from on to
    // off.
    view.slotCasHlrOn();
    EXPECT_TRUE(view.getView()->ComputedMode());
    view.slotCasHlrOff();
    EXPECT_FALSE(view.getView()->ComputedMode());
}
