#pragma once

#include <AIS_InteractiveContext.hxx>
#include <Aspect_Window.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

#include <QWidget>

// The 3D view: owns the viewer and its single view, navigates it with the mouse and the
// toolbar, and reports a plain left click so that the document can pick.
class MireloView : public QWidget
{
    Q_OBJECT
public:
    explicit MireloView(QWidget* parent);
    ~MireloView() override;

    // Creates the viewer and binds it to this widget's native window; called once, at the
    // main window's first paint.
    void initViewer();
    // The document's interactive context, used for dynamic highlighting and erasing.
    void setContext(const Handle(AIS_InteractiveContext) & documentContext);

    const Handle(V3d_Viewer) & getViewer() const { return viewer; }
    const Handle(V3d_View) & getView() const { return v3dView; }
    bool hasSelected() const { return hasSelection; }
    int navigationMode() const { return currentMode; }
    bool isHlrOff() const { return hlrOff; }

    // The kernel draws into the native window; Qt must not paint it.
    QPaintEngine* paintEngine() const override { return nullptr; }

signals:
    void selectionChanged();

public slots:
    void slotDocumentChanged(bool erase);
    void slotHasSelected(bool b);
    void slotCasZoomAll();
    void slotCasDynZoom();
    void slotCasPan();
    void slotCasFront();
    void slotCasTop();
    void slotCasLeft();
    void slotCasBack();
    void slotCasRight();
    void slotCasBottom();
    void slotCasRotate();
    void slotCasReset();
    void slotCasHlrOff();
    void slotCasHlrOn();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Navigation modes armed by the toolbar.
    enum Mode { ModeNone = 0, ModeDynZoom = 1, ModePan = 2, ModeRotation = 3 };

    void setProjection(V3d_TypeOfOrientation orientation);
    // Fast display during navigation: hidden lines stay off until "Hlr on" is chosen again.
    void degenerateStep();
    void redraw();

    Handle(AIS_InteractiveContext) context;
    Handle(Aspect_Window) window;
    Handle(V3d_Viewer) viewer;
    Handle(V3d_View) v3dView;
    bool hasSelection = false;
    int currentMode = ModeNone;
    int xPrev = 0;
    int yPrev = 0;
    bool hlrOff = true;
    // A Ctrl+left drag has zoomed since the last press.
    bool zoomedSincePress = false;
};
