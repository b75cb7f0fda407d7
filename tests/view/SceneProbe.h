#pragma once

#include "MireloApp.h"
#include "MireloDoc.h"
#include "MireloView.h"

#include <AIS_InteractiveContext.hxx>
#include <BRepTools.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>

#include <QApplication>
#include <QMouseEvent>
#include <QString>
#include <QTest>

#include <functional>
#include <optional>
#include <vector>

// Mouse work on the 3D view as a user does it: move over a model point, then click.
namespace sceneprobe {

inline QPoint pixelOf(MireloView& view, const gp_Pnt& p)
{
    Standard_Integer x = 0, y = 0;
    view.getView()->Convert(p.X(), p.Y(), p.Z(), x, y);
    return QPoint(x, y) / view.devicePixelRatioF();
}

inline void send(MireloView& view, QEvent::Type type, QPoint at, Qt::MouseButton button,
                 Qt::MouseButtons held, Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(at), QPointF(view.mapToGlobal(at)), button, held, keys);
    QApplication::sendEvent(&view, &event);
}

inline void hover(MireloView& view, QPoint at)
{
    send(view, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

inline void click(MireloView& view, QPoint at)
{
    send(view, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    send(view, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// Presses `button`, drags by `offset` in a few moves and releases, holding `keys`.
inline void drag(MireloView& view, QPoint from, QPoint offset, Qt::MouseButton button,
                 Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    send(view, QEvent::MouseButtonPress, from, button, button, keys);
    for (int step = 1; step <= 4; ++step)
        send(view, QEvent::MouseMove, from + offset * step / 4, Qt::NoButton, button, keys);
    send(view, QEvent::MouseButtonRelease, from + offset, button, Qt::NoButton, keys);
}

// Hovers the candidates in turn and returns the first pixel where `wanted` holds for the
// object under the cursor.
inline std::optional<QPoint> findPixel(
    MireloView& view, const Handle(AIS_InteractiveContext) & context,
    const std::vector<gp_Pnt>& candidates,
    const std::function<bool(const Handle(AIS_InteractiveObject) &)>& wanted)
{
    for (const gp_Pnt& candidate : candidates) {
        const QPoint at = pixelOf(view, candidate);
        hover(view, at);
        if (context->HasDetected() && wanted(context->DetectedInteractive()))
            return at;
    }
    return std::nullopt;
}

// How long a window may take to show and start its viewer: the view tests run side by side,
// each with a software renderer, so on a busy machine this takes far longer than the second it
// takes alone. The wait ends as soon as the window is ready.
constexpr int startUpWaitMs = 60000;

// Shows the window with the repository's machine and waits until its viewer is running, as
// after the program's start-up; false when it never got there.
inline bool startWindow(MireloApp& window)
{
    window.document()->machineDirectory = QStringLiteral(MIRELO_DATA_DIR "/machine/");
    window.show();
    return QTest::qWaitForWindowExposed(&window, startUpWaitMs)
        && QTest::qWaitFor([&] { return window.isViewerReady(); }, startUpWaitMs);
}

// Writes a shape to a BRep file, the way a user's part arrives.
inline bool writePart(const TopoDS_Shape& shape, const QString& fileName)
{
    return BRepTools::Write(shape, fileName.toLocal8Bit().constData());
}

} // namespace sceneprobe
