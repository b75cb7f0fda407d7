// The cost of "Show path": our polyline object against the bare primitive it wraps (a
// structure holding one array of polylines), and against the kernel edges it replaced, for
// paths of 1e5 and 1e6 poses. Each is built, displayed and drawn once, then redrawn; the time
// and the growth of the resident memory are printed. Needs an X display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/path_drawing_bench
#include "PathPolyline.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Graphic3d_Structure.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <Xw_Window.hxx>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGE_SIZE));
}

// A path that winds round a cylinder, as an outer wire sampled finely does.
std::vector<gp_Pnt> windingPath(int count)
{
    std::vector<gp_Pnt> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        const double t = 40.0 * M_PI * i / count;
        points.emplace_back(60.0 * std::cos(t), 60.0 * std::sin(t), 20.0 * i / count);
    }
    return points;
}

struct Cost
{
    double showSeconds; // build, display, first drawing
    double redrawSeconds;
    double bytes; // resident growth while shown
};

// Shows one drawing made by `show`, draws it, redraws it, then removes it with `hide`.
Cost measure(const Handle(V3d_View) & view, const std::function<void()>& show,
             const std::function<void()>& hide)
{
    view->Redraw();
    const double before = residentBytes();
    const Clock::time_point start = Clock::now();
    show();
    view->Redraw();
    const Clock::time_point shown = Clock::now();
    view->Redraw();
    const Clock::time_point redrawn = Clock::now();
    const double bytes = residentBytes() - before;
    hide();
    view->Redraw();
    return {std::chrono::duration<double>(shown - start).count(),
            std::chrono::duration<double>(redrawn - shown).count(), bytes};
}

// The viewer of one measuring process: a window of its own on the X display.
struct Scene
{
    Scene()
    {
        Handle(Aspect_DisplayConnection) display = new Aspect_DisplayConnection();
        viewer = new V3d_Viewer(new OpenGl_GraphicDriver(display));
        viewer->SetDefaultLights();
        viewer->SetLightOn();
        Handle(Xw_Window) window = new Xw_Window(display, "path drawing bench", 0, 0, 800, 600);
        view = viewer->CreateView();
        view->SetWindow(window);
        view->SetImmediateUpdate(false);
        window->Map();
        view->SetProj(V3d_XposYnegZpos);
        view->SetSize(300.0);
        context = new AIS_InteractiveContext(viewer);
    }

    Handle(V3d_Viewer) viewer;
    Handle(V3d_View) view;
    Handle(AIS_InteractiveContext) context;
};

Cost measureBare(Scene& scene, const std::vector<gp_Pnt>& points)
{
    Handle(Graphic3d_Structure) bare;
    return measure(
        scene.view,
        [&] {
            bare = new Graphic3d_Structure(scene.viewer->StructureManager());
            Handle(Graphic3d_ArrayOfPolylines) line =
                new Graphic3d_ArrayOfPolylines(int(points.size()));
            for (const gp_Pnt& point : points)
                line->AddVertex(point);
            Handle(Graphic3d_Group) group = bare->NewGroup();
            group->SetGroupPrimitivesAspect(
                new Graphic3d_AspectLine3d(Quantity_NOC_WHITE, Aspect_TOL_SOLID, 1.0));
            group->AddPrimitiveArray(line);
            bare->Display();
        },
        [&] { bare->Erase(); });
}

Cost measurePolyline(Scene& scene, const std::vector<gp_Pnt>& points)
{
    Handle(PathPolyline) polyline;
    return measure(
        scene.view,
        [&] {
            polyline = new PathPolyline(points);
            scene.context->Display(polyline, false);
        },
        [&] { scene.context->Remove(polyline, false); });
}

Cost measureKernelEdges(Scene& scene, const std::vector<gp_Pnt>& points)
{
    Handle(AIS_Shape) edges;
    return measure(
        scene.view,
        [&] {
            TopoDS_Compound compound;
            BRep_Builder builder;
            builder.MakeCompound(compound);
            for (std::size_t i = 0; i + 1 < points.size(); ++i)
                builder.Add(compound, BRepBuilderAPI_MakeEdge(points[i], points[i + 1]).Edge());
            edges = new AIS_Shape(compound);
            scene.context->Display(edges, false);
        },
        [&] { scene.context->Remove(edges, false); });
}

const char* const drawings[] = {"bare", "polyline", "edges"};

// Measures one drawing of `count` poses in this process (so that memory freed by another
// measurement cannot hide this one's growth) and prints its three figures.
int measureOne(const std::string& drawing, int count)
{
    Scene scene;
    const std::vector<gp_Pnt> points = windingPath(count);
    measureBare(scene, windingPath(1000)); // the driver's own set-up, outside the figures
    const Cost cost = drawing == "bare" ? measureBare(scene, points)
        : drawing == "polyline"         ? measurePolyline(scene, points)
                                        : measureKernelEdges(scene, points);
    std::printf("%.6f %.6f %.0f\n", cost.showSeconds, cost.redrawSeconds, cost.bytes);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3)
        return measureOne(argv[1], std::atoi(argv[2]));
    for (int count : {100000, 1000000}) {
        Cost bare{};
        for (const char* drawing : drawings) {
            // The kernel edges take a minute and gigabytes for 1e6 poses: 1e5 shows enough.
            if (std::string(drawing) == "edges" && count > 100000)
                continue;
            const std::string command =
                std::string(argv[0]) + " " + drawing + " " + std::to_string(count);
            FILE* child = popen(command.c_str(), "r");
            Cost cost{};
            if (!child
                || std::fscanf(child, "%lf %lf %lf", &cost.showSeconds, &cost.redrawSeconds,
                               &cost.bytes)
                    != 3) {
                std::printf("%s %d: no figures\n", drawing, count);
                continue;
            }
            pclose(child);
            if (std::string(drawing) == "bare")
                bare = cost;
            std::printf("%-8s %8d poses: show %7.3f s (%5.2f x bare), redraw %7.4f s (%5.2f x "
                        "bare), %8.1f MB (%6.1f bytes a pose)\n",
                        drawing, count, cost.showSeconds, cost.showSeconds / bare.showSeconds,
                        cost.redrawSeconds, cost.redrawSeconds / bare.redrawSeconds,
                        cost.bytes / 1e6, cost.bytes / count);
        }
    }
    return 0;
}
