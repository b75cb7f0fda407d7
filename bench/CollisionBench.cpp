// The collision check of a 10,000-pose path along the sample cap's top face, on every core,
// next to a bare loop that only asks the library for the same pairs' distances at the same
// poses, also on every core: the check's own cost is the ratio of the two.
#include "CollisionCheck.h"
#include "KinematicChain.h"
#include "PairQuery.h"
#include "UsableCores.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Curve2d.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <fcl/geometry/shape/capsule.h>
#include <fcl/narrowphase/distance.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <thread>

namespace {

constexpr int rowCount = 10000;

TopoDS_Shape read(const char* relative)
{
    TopoDS_Shape shape;
    BRep_Builder builder;
    BRepTools::Read(shape, (std::string(MIRELO_DATA_DIR) + "/" + relative).c_str(), builder);
    return shape;
}

// The cap's curved top face: the face a user picks on this part.
TopoDS_Face topFace(const TopoDS_Shape& part)
{
    for (TopExp_Explorer it(part, TopAbs_FACE); it.More(); it.Next())
        if (BRepAdaptor_Surface(TopoDS::Face(it.Current())).GetType() == GeomAbs_Cylinder)
            return TopoDS::Face(it.Current());
    return {};
}

// The rows that put the tip on points along the face's outer wire, the tool along the face's
// outward normal, by the closed-form inverse; C goes on from the row before.
std::vector<JointRow> wireRows(const TopoDS_Face& face, int count,
                               const kinematics::Geometry& geometry)
{
    std::vector<TopoDS_Edge> edges;
    for (BRepTools_WireExplorer it(BRepTools::OuterWire(face), face); it.More(); it.Next())
        edges.push_back(it.Current());
    const BRepAdaptor_Surface surface(face);
    std::vector<JointRow> rows;
    const int perEdge = count / int(edges.size());
    for (const TopoDS_Edge& edge : edges) {
        const BRepAdaptor_Curve curve(edge);
        const BRepAdaptor_Curve2d pcurve(edge, face);
        const double u0 = curve.FirstParameter(), u1 = curve.LastParameter();
        for (int k = 0; k < perEdge; ++k) {
            const double s = double(k) / perEdge;
            const double u =
                edge.Orientation() == TopAbs_REVERSED ? u1 - s * (u1 - u0) : u0 + s * (u1 - u0);
            const gp_Pnt2d uv = pcurve.Value(u);
            BRepLProp_SLProps props(surface, uv.X(), uv.Y(), 1, 1e-9);
            gp_Dir normal = props.Normal();
            if (face.Orientation() == TopAbs_REVERSED)
                normal.Reverse();
            JointRow row;
            kinematics::inverse(geometry, curve.Value(u), normal, row);
            if (!rows.empty())
                row.cDeg += 360.0 * std::round((rows.back().cDeg - row.cDeg) / 360.0);
            rows.push_back(row);
        }
    }
    return rows;
}

// The machine's solids and the cap, as read from their files (with no triangulation).
collision::SceneShapes capShapes()
{
    collision::SceneShapes shapes;
    shapes.frame = read("machine/frame.brep");
    shapes.xyTable = read("machine/table_XY.brep");
    shapes.trunnion = read("machine/table_A.brep");
    shapes.cTable = read("machine/table_C.brep");
    shapes.head = read("machine/table_Z.brep");
    shapes.part = read("parts/cylinder-cap.brep");
    return shapes;
}

struct CapPath
{
    CapPath()
    {
        const collision::SceneShapes shapes = capShapes();
        scene = std::make_unique<collision::Scene>(shapes);
        rows = wireRows(topFace(shapes.part), rowCount, scene->bodies().geometry);
    }
    std::unique_ptr<collision::Scene> scene;
    std::vector<JointRow> rows;
};

const CapPath& capPath()
{
    static const CapPath path;
    return path;
}

void reportRows(benchmark::State& state, std::size_t rows)
{
    state.SetItemsProcessed(state.iterations() * int64_t(rows));
    state.counters["scene_MB"] = double(capPath().scene->memoryBytes()) / 1e6;
}

void BM_CollisionCheck(benchmark::State& state)
{
    const CapPath& path = capPath();
    collision::CheckSettings settings;
    settings.threads = unsigned(state.range(0));
    for (auto _ : state) {
        const collision::CheckResult result = collision::check(*path.scene, path.rows, settings);
        benchmark::DoNotOptimize(result.clearance.data());
    }
    reportRows(state, path.rows.size());
}
BENCHMARK(BM_CollisionCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Building the scene: meshing the six solids and building their hierarchies, once per part,
// tool and machine.
void BM_BuildScene(benchmark::State& state)
{
    const collision::SceneShapes shapes = capShapes();
    for (auto _ : state) {
        const collision::Scene scene(shapes);
        benchmark::DoNotOptimize(scene.checkedPairs().data());
    }
}
BENCHMARK(BM_BuildScene)->Unit(benchmark::kMillisecond);

// One thread's library objects: the scene's hierarchies, and the tool (ball and shank, the ball
// thinner for the part, the shank alone) as the library's capsules.
struct BareObjects
{
    explicit BareObjects(const collision::SceneBodies& bodies)
    {
        for (std::size_t i = 0; i < collision::bodyCount; ++i)
            if (bodies.meshes[i])
                solids[i] = std::make_unique<fcl::CollisionObjectd>(
                    std::const_pointer_cast<collision::MeshModel>(bodies.meshes[i]));
        const double r = bodies.toolRadius, segment = bodies.toolLength - r;
        const double thinner = collision::CheckSettings().gougeDepth
            + bodies.deflection[std::size_t(collision::Body::Part)];
        tool = std::make_unique<fcl::CollisionObjectd>(std::make_shared<fcl::Capsuled>(r, segment));
        cut = std::make_unique<fcl::CollisionObjectd>(
            std::make_shared<fcl::Capsuled>(r - thinner, segment));
        shank = std::make_unique<fcl::CollisionObjectd>(
            std::make_shared<fcl::Capsuled>(r, segment - r));
        centre = fcl::Transform3d::Identity();
        centre.translation() << 0.0, 0.0, r + segment * 0.5;
        shankCentre = fcl::Transform3d::Identity();
        shankCentre.translation() << 0.0, 0.0, 2.0 * r + (segment - r) * 0.5;
    }
    std::array<std::unique_ptr<fcl::CollisionObjectd>, collision::bodyCount> solids;
    std::unique_ptr<fcl::CollisionObjectd> tool, cut, shank;
    fcl::Transform3d centre, shankCentre;
};

double cappedDistance(fcl::CollisionObjectd* a, fcl::CollisionObjectd* b, double cap)
{
    fcl::DistanceRequestd request;
    request.gjk_solver_type = fcl::GST_INDEP;
    fcl::DistanceResultd result;
    result.min_distance = cap;
    fcl::distance(a, b, request, result);
    return result.min_distance;
}

// Every checked pair's distance under the clearance range and the shank's, at every row.
double bareRows(const collision::Scene& scene, const std::vector<JointRow>& rows, std::size_t begin,
                std::size_t end, BareObjects& objects)
{
    const double cap = collision::CheckSettings().clearanceRange;
    const auto object = [&](collision::Body body, bool cutPair) {
        return body == collision::Body::Tool ? (cutPair ? objects.cut.get() : objects.tool.get())
                                             : objects.solids[std::size_t(body)].get();
    };
    double sum = 0.0;
    collision::Placements placements;
    for (std::size_t i = begin; i < end; ++i) {
        collision::placeBodies(scene.bodies().geometry, scene.bodies().rest, rows[i], placements);
        for (std::size_t b = 0; b < collision::bodyCount; ++b)
            if (objects.solids[b])
                objects.solids[b]->setTransform(placements[b]);
        const fcl::Transform3d& toolAt = placements[std::size_t(collision::Body::Tool)];
        objects.tool->setTransform(toolAt * objects.centre);
        objects.cut->setTransform(toolAt * objects.centre);
        objects.shank->setTransform(toolAt * objects.shankCentre);
        for (const collision::CheckedPair& p : scene.checkedPairs()) {
            const bool cutPair = p.pair == collision::cutPair;
            sum += cappedDistance(object(p.pair.near, cutPair), object(p.pair.far, cutPair), cap);
        }
        sum += cappedDistance(objects.shank.get(),
                              objects.solids[std::size_t(collision::Body::Part)].get(), cap);
    }
    return sum;
}

void BM_BareLibraryCalls(benchmark::State& state)
{
    const CapPath& path = capPath();
    const unsigned threads = state.range(0) > 0 ? unsigned(state.range(0)) : usableCores();
    std::vector<std::unique_ptr<BareObjects>> objects;
    for (unsigned t = 0; t < threads; ++t)
        objects.push_back(std::make_unique<BareObjects>(path.scene->bodies()));
    for (auto _ : state) {
        std::vector<double> sums(threads, 0.0);
        std::vector<std::thread> workers;
        const std::size_t n = path.rows.size();
        for (unsigned t = 1; t < threads; ++t)
            workers.emplace_back([&, t] {
                sums[t] = bareRows(*path.scene, path.rows, n * t / threads, n * (t + 1) / threads,
                                   *objects[t]);
            });
        sums[0] = bareRows(*path.scene, path.rows, 0, n / threads, *objects[0]);
        for (std::thread& w : workers)
            w.join();
        benchmark::DoNotOptimize(sums.data());
    }
    reportRows(state, path.rows.size());
}
BENCHMARK(BM_BareLibraryCalls)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The engine's own queries of the same pairs at the same rows, on one thread, with nothing of the
// check round them: what the moves between rows, the containment tests and the findings add.
void BM_EngineQueriesAlone(benchmark::State& state)
{
    const CapPath& path = capPath();
    const collision::SceneBodies& bodies = path.scene->bodies();
    const collision::CheckSettings settings;
    collision::SceneObjects objects(
        bodies, settings.gougeDepth + bodies.deflection[std::size_t(collision::Body::Part)]);
    collision::Placements placements;
    for (auto _ : state) {
        double sum = 0.0;
        for (const JointRow& row : path.rows) {
            collision::placeBodies(bodies.geometry, bodies.rest, row, placements);
            objects.place(placements);
            for (const collision::CheckedPair& p : path.scene->checkedPairs())
                sum += objects.separation(p.pair, settings.clearanceRange, false);
            sum += objects.shankDistance(settings.clearanceRange);
        }
        benchmark::DoNotOptimize(sum);
    }
    reportRows(state, path.rows.size());
}
BENCHMARK(BM_EngineQueriesAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
