#pragma once

#include <Aspect_Window.hxx>
#include <V3d_Viewer.hxx>

#include <QWidget>

// Creates the kernel's viewer and the window bound to a widget's native window. The X11
// headers stay inside its .cpp: their macros clash with Qt and kernel names.
namespace nativeviewer {

// Starts opening the display connection and loading the OpenGL driver on a worker thread,
// once per process: it takes about a third of the first frame, and the window can be made
// meanwhile. Does nothing unless Qt draws through X11, the only windows the viewer binds to.
void startLoadingDriver();
// Waits for the driver (loading it here when it was not started); throws what loading threw.
Handle(V3d_Viewer) createViewer();
Handle(Aspect_Window) createWindow(QWidget* widget);

} // namespace nativeviewer
