#include "NativeViewer.h"

#include <Aspect_DisplayConnection.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <Quantity_Color.hxx>
#include <V3d_Light.hxx>
#include <Xw_Window.hxx>

namespace nativeviewer {

namespace {
// One display connection and driver serve every viewer of the process.
Handle(OpenGl_GraphicDriver) graphicDriver()
{
    static Handle(OpenGl_GraphicDriver) driver =
        new OpenGl_GraphicDriver(new Aspect_DisplayConnection());
    return driver;
}
} // namespace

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
