#pragma once

#include <Aspect_Window.hxx>
#include <V3d_Viewer.hxx>

#include <QWidget>

// Creates the kernel's viewer and the window bound to a widget's native window. The X11
// headers stay inside its .cpp: their macros clash with Qt and kernel names.
namespace nativeviewer {

Handle(V3d_Viewer) createViewer();
Handle(Aspect_Window) createWindow(QWidget* widget);

} // namespace nativeviewer
