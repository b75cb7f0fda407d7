/*
 * Turns toolbar slots and mouse events into camera calls on a single kernel view. The constructor
 * only starts background loading; initViewer() builds the viewer, window and view, and until then
 * v3dView is null and the camera slots and paint events do nothing. Toolbar slots arm currentMode,
 * mouse moves act on it or on Ctrl combinations, and a release disarms it. Camera changes are made
 * without immediate update and end in one redraw().
 */
#include "MireloView.h"

#include "FontDatabase.h"
#include "NativeViewer.h"

#include <Quantity_Color.hxx>
#include <Standard_Failure.hxx>

#include <QMouseEvent>

MireloView::MireloView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
    // A native window of its own gives the widget the winId() that createWindow() binds to.
    setAttribute(Qt::WA_NativeWindow);
    setFocusPolicy(Qt::StrongFocus);
    // The graphics driver and the fonts load while the window is made and its graphics set up.
    nativeviewer::startLoadingDriver();
    fontdatabase::startLoading();
}

MireloView::~MireloView()
{
    // The view is taken out of its viewer while the viewer and window handles are still held.
    if (!v3dView.IsNull())
        v3dView->Remove();
    v3dView.Nullify();
    viewer.Nullify();
    window.Nullify();
}

void MireloView::initViewer()
{
    viewer = nativeviewer::createViewer();
    window = nativeviewer::createWindow(this);
    v3dView = viewer->CreateView();
    v3dView->SetWindow(window);
    // Without this, every camera call would redraw at once; we redraw once per step. Set
    // first, so that not even the background's colour draws a frame before the scene is made.
    v3dView->SetImmediateUpdate(false);
    v3dView->SetBackgroundColor(Quantity_Color(Quantity_NOC_BLACK));
    // The viewer's default is computed mode on; hlrOff starts true, so this turns it off for the
    // first scene.
    v3dView->SetComputedMode(!hlrOff);
    if (!window->IsMapped())
        window->Map();
    // Without tracking, Qt sends moves only while a button is down, and highlighting under the
    // cursor would stop.
    setMouseTracking(true);
    // The first scene may hold labels: drawing them needs the fonts.
    fontdatabase::waitUntilLoaded();
}

void MireloView::setContext(const Handle(AIS_InteractiveContext) & documentContext)
{
    context = documentContext;
}

void MireloView::slotDocumentChanged(bool erase)
{
    // Removed, not only erased: hidden-line display would show erased objects again.
    if (erase && !context.IsNull())
        context->RemoveAll(true);
    redraw();
}

void MireloView::slotHasSelected(bool b)
{
    hasSelection = b;
}

void MireloView::slotCasZoomAll()
{
    if (v3dView.IsNull())
        return;
    // Fits with a 1% margin; false leaves the drawing to redraw(), after the depth range is fitted
    // too.
    v3dView->FitAll(0.01, false);
    v3dView->ZFitAll(1.0);
    redraw();
}

void MireloView::slotCasDynZoom()
{
    currentMode = ModeDynZoom;
}

void MireloView::slotCasPan()
{
    currentMode = ModePan;
}

void MireloView::slotCasRotate()
{
    currentMode = ModeRotation;
}

void MireloView::slotCasFront()
{
    setProjection(V3d_Xpos);
}

void MireloView::slotCasTop()
{
    setProjection(V3d_Zpos);
}

void MireloView::slotCasLeft()
{
    setProjection(V3d_Ypos);
}

void MireloView::slotCasBack()
{
    setProjection(V3d_Xneg);
}

void MireloView::slotCasRight()
{
    setProjection(V3d_Yneg);
}

void MireloView::slotCasBottom()
{
    setProjection(V3d_Zneg);
}

void MireloView::slotCasReset()
{
    if (v3dView.IsNull())
        return;
    // No update here: setProjection() then draws once, with the final orientation.
    v3dView->Reset(false);
    setProjection(V3d_XposYnegZpos);
}

void MireloView::slotCasHlrOff()
{
    if (v3dView.IsNull())
        return;
    v3dView->SetComputedMode(false);
    hlrOff = true;
    redraw();
}

void MireloView::slotCasHlrOn()
{
    if (v3dView.IsNull())
        return;
    v3dView->SetComputedMode(true);
    hlrOff = false;
    redraw();
}

void MireloView::setProjection(V3d_TypeOfOrientation orientation)
{
    if (v3dView.IsNull())
        return;
    v3dView->SetProj(orientation);
    redraw();
}

// Callers check v3dView first. hlrOff is left alone, so isHlrOff() still reports the toolbar's
// choice.
void MireloView::degenerateStep()
{
    if (!hlrOff)
        v3dView->SetComputedMode(false);
}

void MireloView::redraw()
{
    if (!v3dView.IsNull())
        v3dView->Redraw();
}

void MireloView::mousePressEvent(QMouseEvent* event)
{
    // Qt reports logical pixels, the kernel's window counts device pixels: at a ratio of 1.5,
    // (100, 50) becomes (150, 75).
    const QPoint position = event->position().toPoint() * devicePixelRatioF();
    xPrev = position.x();
    yPrev = position.y();
    zoomedSincePress = false;
    if (currentMode == ModeRotation) {
        if (v3dView.IsNull())
            return;
        degenerateStep();
        // The 0.0 threshold keeps a press near the border from starting a turn about the line of
        // sight.
        v3dView->StartRotation(position.x(), position.y(), 0.0);
    } else if (currentMode < ModeNone || currentMode > ModeRotation) {
        throw Standard_Failure(" incompatible Current Mode ");
    }
}

void MireloView::mouseMoveEvent(QMouseEvent* event)
{
    if (v3dView.IsNull())
        return;
    const QPoint position = event->position().toPoint() * devicePixelRatioF();
    const int x = position.x();
    const int y = position.y();
    const Qt::MouseButtons buttons = event->buttons();
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    const bool left = buttons.testFlag(Qt::LeftButton);

    // The order of the tests decides overlaps: Ctrl+left pans while ModePan is armed, and zooms
    // only when neither rotation nor pan is.
    if ((buttons.testFlag(Qt::RightButton) && ctrl) || (left && currentMode == ModeRotation)) {
        degenerateStep();
        // A Ctrl+right press did not start a rotation, so the first move does; setting the mode
        // keeps later moves from restarting it.
        if (currentMode != ModeRotation) {
            v3dView->StartRotation(x, y, 0.0);
            currentMode = ModeRotation;
        }
        v3dView->Rotation(x, y);
        redraw();
    } else if ((buttons.testFlag(Qt::MiddleButton) && ctrl) || (left && currentMode == ModePan)) {
        degenerateStep();
        // Screen y grows downwards, the view's upwards: from (100, 200) to (110, 190) pans by (10,
        // 10), right and up.
        v3dView->Pan(x - xPrev, yPrev - y, 1.0);
        xPrev = x;
        yPrev = y;
        redraw();
    } else if (left && (ctrl || currentMode == ModeDynZoom)) {
        degenerateStep();
        v3dView->Zoom(xPrev, yPrev, x, y);
        // Compared before xPrev and yPrev are overwritten; a move event that stays on the same
        // pixel still counts as a click.
        zoomedSincePress = zoomedSincePress || x != xPrev || y != yPrev;
        xPrev = x;
        yPrev = y;
        redraw();
    } else if (!context.IsNull()) {
        // Redraws by itself, and only when what lies under the cursor changes.
        context->MoveTo(x, y, v3dView, true);
    }
}

void MireloView::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt leaves the released button out of buttons(), so it is tested separately through button().
    const bool leftHeld =
        event->button() == Qt::LeftButton || event->buttons().testFlag(Qt::LeftButton);
    // A Ctrl+left drag that zoomed meant the zoom, not a pick where it ended.
    if (currentMode == ModeNone && leftHeld && !zoomedSincePress)
        emit selectionChanged();
    // Cleared only after the test above, so ending a toolbar-armed drag does not pick. An armed
    // mode lasts until the next release of any button.
    currentMode = ModeNone;
}

void MireloView::paintEvent(QPaintEvent*)
{
    redraw();
}

void MireloView::resizeEvent(QResizeEvent*)
{
    if (!v3dView.IsNull())
        v3dView->MustBeResized();
}
