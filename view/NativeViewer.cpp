#include "NativeViewer.h"

#include <Aspect_DisplayConnection.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <Quantity_Color.hxx>
#include <V3d_Light.hxx>
#include <Xw_Window.hxx>

#include <QGuiApplication>

#include <future>
#include <mutex>
#include <system_error>

namespace nativeviewer {

namespace {

Handle(OpenGl_GraphicDriver) loadDriver()
{
    return new OpenGl_GraphicDriver(new Aspect_DisplayConnection());
}

// The driver being loaded on a worker, when one was started. The worker owns the display
// connection it opens until it is done; the window's thread uses it only after that.
std::shared_future<Handle(OpenGl_GraphicDriver)>& loading()
{
    static std::shared_future<Handle(OpenGl_GraphicDriver)> loaded;
    return loaded;
}

std::once_flag started;

// One display connection and driver serve every viewer of the process.
Handle(OpenGl_GraphicDriver) graphicDriver()
{
    static const Handle(OpenGl_GraphicDriver) driver = [] {
        // Past this point no worker starts: a second driver would be loaded for nothing.
        std::call_once(started, [] {});
        return loading().valid() ? loading().get() : loadDriver();
    }();
    return driver;
}

} // namespace

void startLoadingDriver()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    std::call_once(started, [] {
        try {
            loading() = std::async(std::launch::async, loadDriver).share();
        } catch (const std::system_error&) {
            // No thread to spare: the first viewer loads the driver as it always did.
        }
    });
}

Handle(V3d_Viewer) createViewer()
{
    Handle(V3d_Viewer) viewer = new V3d_Viewer(graphicDriver());
    viewer->SetDefaultViewSize(1000.0);
    viewer->SetDefaultViewProj(V3d_XposYnegZpos);
    viewer->SetDefaultBackgroundColor(Quantity_Color(Quantity_NOC_GRAY30));
    viewer->SetDefaultVisualization(V3d_ZBUFFER);
    viewer->SetDefaultShadingModel(Graphic3d_TypeOfShadingModel_Phong);
    viewer->SetDefaultComputedMode(true);
    viewer->SetDefaultLights();
    // The default headlight shines along the line of sight: faces turned alike from it look
    // the same. Shining from over the viewer's left shoulder it tells them apart.
    for (V3d_ListOfLightIterator light = viewer->ActiveLightIterator(); light.More(); light.Next())
        if (light.Value()->Type() == Graphic3d_TypeOfLightSource_Directional)
            light.Value()->SetDirection(gp_Dir(0.5, -0.7, -1.0));
    viewer->SetLightOn();
    return viewer;
}

Handle(Aspect_Window) createWindow(QWidget* widget)
{
    Handle(Xw_Window) window = new Xw_Window(graphicDriver()->GetDisplayConnection(),
                                             static_cast<Aspect_Drawable>(widget->winId()));
    window->SetBackground(Quantity_Color(Quantity_NOC_MATRAGRAY));
    return window;
}

} // namespace nativeviewer
