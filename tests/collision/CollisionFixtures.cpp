/*
 * Turns points and normals on a part into joint rows, places the machine's solids at those rows,
 * and measures between them with Open CASCADE, apart from the collision engine under test. A
 * typical path samples a face's wire, solves the rows, drops those out of travel, then places two
 * solids at a row and takes their distance. Rows are solved for the default tool length but solids
 * are placed with the length in their `SceneShapes`, so the tip meets its point when the two
 * agree. The machine's solids and the scenes are kept in function statics and live until the
 * program ends.
 */
#include "CollisionFixtures.h"

#include "KinematicChain.h"
#include "MachineSizes.h"
#include "SampleParts.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Curve2d.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>

#include <cmath>
#include <map>
#include <memory>

namespace collisiontest {

namespace {

gp_Trsf translation(const machinesizes::Offset& offset)
{
    gp_Trsf t;
    t.SetTranslation(gp_Vec(offset.x, offset.y, offset.z));
    return t;
}

// The solid's placement as the document shows it: its motion on top of its rest placement.
gp_Trsf placement(Body body, const JointRow& row, double toolLength)
{
    using namespace machinesizes;
    // Forward kinematics for the row. In the products below the right-hand factor acts first: a
    // solid goes to its rest place, then moves with its axis.
    const kinematics::SolidMotions m = kinematics::solidMotions({pivotOffset, toolLength}, row);
    switch (body) {
    // The frame rides on no axis, so the row has no effect on it.
    case Body::Frame: return translation(frameBase);
    case Body::XyTable: return m.xyTable * translation(xyTableBase);
    case Body::Trunnion: return m.trunnion * translation(trunnionBase);
    case Body::CTable: return m.cTable * translation(cTableBase);
    case Body::Head: return m.head * translation(headBase(toolLength));
    // Tool and part need no rest offset: the tool is modelled with its tip at the origin and the
    // part in workpiece coordinates.
    case Body::Tool: return m.tool;
    case Body::Part: return m.part;
    }
    return {};
}

// The ball-end mill as the program builds it (tip at the origin, axis +Z), made thinner by
// `thinner` about the same axis and ball centre.
TopoDS_Shape toolSolid(double diameter, double length, double thinner = 0.0)
{
    // The centre depends on the full diameter, so thinning shrinks the ball around a fixed point
    // and lifts the tip. With diameter 10 and `thinner` 0.5 the centre stays at z = 5, the radius
    // is 4.5 and the tip is at z = 0.5. `thinner` must stay below half the diameter.
    const gp_Pnt centre(0.0, 0.0, diameter * 0.5);
    const double radius = diameter * 0.5 - thinner;
    // The shank runs from the ball's centre up to z = `length`, so thinning leaves its top end
    // where it was.
    const TopoDS_Shape shank =
        BRepPrimAPI_MakeCylinder(gp_Ax2(centre, gp_Dir(0, 0, 1)), radius, length - centre.Z())
            .Solid();
    const TopoDS_Shape ball = BRepPrimAPI_MakeSphere(centre, radius).Solid();
    return BRepAlgoAPI_Fuse(ball, shank).Shape();
}

// The tool has no stored shape and would fall through to the part here, so the caller must deal
// with `Body::Tool` first. The reference points into `shapes` and lasts no longer than it.
const TopoDS_Shape& shapeOf(const collision::SceneShapes& shapes, Body body)
{
    switch (body) {
    case Body::Frame: return shapes.frame;
    case Body::XyTable: return shapes.xyTable;
    case Body::Trunnion: return shapes.trunnion;
    case Body::CTable: return shapes.cTable;
    case Body::Head: return shapes.head;
    default: return shapes.part;
    }
}

} // namespace

TopoDS_Shape dataShape(const std::string& relative)
{
    return readBrepFile(std::string(MIRELO_DATA_DIR) + "/" + relative);
}

collision::SceneShapes machineWith(const TopoDS_Shape& part)
{
    // The files are read once, on the first call. Later calls copy the struct, which is cheap
    // because copied shapes share their geometry.
    static const collision::SceneShapes machine = [] {
        collision::SceneShapes shapes;
        shapes.frame = dataShape("machine/frame.brep");
        shapes.xyTable = dataShape("machine/table_XY.brep");
        shapes.trunnion = dataShape("machine/table_A.brep");
        shapes.cTable = dataShape("machine/table_C.brep");
        shapes.head = dataShape("machine/table_Z.brep");
        return shapes;
    }();
    // The part goes into a copy, so one caller's part doesn't reach the next.
    collision::SceneShapes shapes = machine;
    shapes.part = part;
    return shapes;
}

// The name alone is the key: a second call with a known name returns the first scene and ignores
// `part`, so a name must stand for one part throughout the test program. The map has no lock, so
// call this from one thread.
const collision::Scene& sceneFor(const std::string& name, const TopoDS_Shape& part)
{
    static std::map<std::string, std::unique_ptr<collision::Scene>> scenes;
    // A new name gets a null pointer here, filled just below. Map entries stay put as others are
    // added, so references handed out earlier remain valid.
    std::unique_ptr<collision::Scene>& scene = scenes[name];
    if (!scene)
        scene = std::make_unique<collision::Scene>(machineWith(part));
    return *scene;
}

TopoDS_Shape box(double x0, double y0, double z0, double x1, double y1, double z1)
{
    return BRepPrimAPI_MakeBox(gp_Pnt(x0, y0, z0), gp_Pnt(x1, y1, z1)).Solid();
}

TopoDS_Shape fused(const TopoDS_Shape& a, const TopoDS_Shape& b)
{
    BRepAlgoAPI_Fuse fuse(a, b);
    // Merges faces and edges that the union leaves split although they lie on the same surface or
    // line, such as the undersides of a floor and a wall that both start at z = 0. It has to come
    // before the result is fetched.
    fuse.SimplifyResult();
    return fuse.Shape();
}

// `normals` must have an entry for each point, as both are read with the same index.
std::vector<JointRow> rowsThrough(const std::vector<gp_Pnt>& points,
                                  const std::vector<gp_Dir>& normals)
{
    const kinematics::Geometry geometry{machinesizes::pivotOffset, machinesizes::defaultToolLength};
    std::vector<JointRow> rows;
    for (std::size_t i = 0; i < points.size(); ++i) {
        JointRow row;
        kinematics::inverse(geometry, points[i], normals[i], row);
        // C goes on from the row before rather than back round through a whole turn.
        if (!rows.empty())
            row.cDeg += 360.0 * std::round((rows.back().cDeg - row.cDeg) / 360.0);
        // C is now within half a turn of the row before: after 350, a solved 10 gives round(340 /
        // 360) = 1 and becomes 370. It can so grow past the C travel, which `inTravel` then turns
        // down.
        rows.push_back(row);
    }
    return rows;
}

// Adds to the two lists without clearing them, keeping a point and its normal at the same index.
// Holes aren't sampled, as their edges belong to inner wires.
void sampleOuterWire(const TopoDS_Face& face, int perEdge, std::vector<gp_Pnt>& points,
                     std::vector<gp_Dir>& normals)
{
    const BRepAdaptor_Surface surface(face);
    for (BRepTools_WireExplorer it(BRepTools::OuterWire(face), face); it.More(); it.Next()) {
        const TopoDS_Edge& edge = it.Current();
        const BRepAdaptor_Curve curve(edge);
        const BRepAdaptor_Curve2d pcurve(edge, face);
        // A reversed edge is walked from its last parameter to its first, so the points follow the
        // wire's direction instead of jumping back at that edge.
        const bool forward = edge.Orientation() != TopAbs_REVERSED;
        for (int k = 0; k < perEdge; ++k) {
            // s stops short of 1, since the next edge begins at that vertex: 20 points run from 0
            // to 0.95 and no corner comes twice.
            const double s = double(k) / perEdge;
            const double u = forward
                ? curve.FirstParameter() + s * (curve.LastParameter() - curve.FirstParameter())
                : curve.LastParameter() - s * (curve.LastParameter() - curve.FirstParameter());
            // The edge's curve on the face shares its parameter with the curve in space, so the
            // same u gives the surface position of the point.
            const gp_Pnt2d uv = pcurve.Value(u);
            BRepLProp_SLProps props(surface, uv.X(), uv.Y(), 1, 1e-9);
            // Where the surface has no normal, such as at a cone's tip, point and normal are both
            // left out and the lists stay paired.
            if (!props.IsNormalDefined())
                continue;
            gp_Dir normal = props.Normal();
            // The surface's own normal takes no account of the face's orientation; on a reversed
            // face it points into the material.
            if (face.Orientation() == TopAbs_REVERSED)
                normal.Reverse();
            points.push_back(curve.Value(u));
            normals.push_back(normal);
        }
    }
}

// The limits themselves count as in travel. A NaN joint fails its comparisons, so such a row is
// out.
bool inTravel(const JointRow& row)
{
    using namespace machinesizes;
    return row.x >= xMin && row.x <= xMax && row.y >= yMin && row.y <= yMax && row.z >= zMin
        && row.z <= zMax && row.aDeg >= aMin && row.aDeg <= aMax && row.cDeg >= cMin
        && row.cDeg <= cMax;
}

TopoDS_Shape placedSolid(const collision::SceneShapes& shapes, Body body, const JointRow& row)
{
    const TopoDS_Shape solid = body == Body::Tool
        ? toolSolid(shapes.toolDiameter, shapes.toolLength)
        : shapeOf(shapes, body);
    // The last argument asks for a copy of the geometry, leaving the solid in `shapes` as it was
    // for the next row.
    return BRepBuilderAPI_Transform(solid, placement(body, row, shapes.toolLength), true).Shape();
}

TopoDS_Shape placedThinnerTool(const collision::SceneShapes& shapes, const JointRow& row,
                               double thinner)
{
    // Uses the full tool's placement, so both tools share axis and ball centre and differ in
    // radius alone.
    return BRepBuilderAPI_Transform(toolSolid(shapes.toolDiameter, shapes.toolLength, thinner),
                                    placement(Body::Tool, row, shapes.toolLength), true)
        .Shape();
}

double kernelDistance(const TopoDS_Shape& a, const TopoDS_Shape& b)
{
    BRepExtrema_DistShapeShape distance(a, b);
    // NaN makes a caller's comparison fail, whichever way it points, so a failed measurement can't
    // pass for a distance.
    if (!distance.IsDone())
        return std::nan("");
    return distance.InnerSolution() ? 0.0 : distance.Value();
}

double kernelDistance(const collision::SceneShapes& shapes, const collision::BodyPair& pair,
                      const JointRow& row)
{
    // Both bodies are placed at the same row, and the tool at its full diameter: no gouge
    // allowance is taken off, even for the cut pair.
    return kernelDistance(placedSolid(shapes, pair.near, row), placedSolid(shapes, pair.far, row));
}

std::vector<std::size_t> touchingRows(const collision::Scene& scene,
                                      const collision::CheckResult& result,
                                      const collision::BodyPair& pair)
{
    // Contacts hold their pair as an index into the scene's checked pairs, so `result` must come
    // from a check of this same scene.
    const int k = scene.checkedIndex(pair);
    std::vector<std::size_t> rows;
    for (const collision::Contact& c : result.contacts)
        if (c.pair == k)
            rows.push_back(c.row);
    return rows;
}

} // namespace collisiontest
