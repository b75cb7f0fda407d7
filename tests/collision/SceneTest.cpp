// The scene: the machine's solids where their files and the machine's sizes put them, the
// mounted pairs found from the model, and bad geometry reported as a value.
#include "CollisionFixtures.h"

#include "MachineSizes.h"
#include "RestPlacements.h"
#include "SceneBodies.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace collisiontest;
using collision::BodyPair;

namespace {

TopoDS_Shape atRest(const TopoDS_Shape& shape, Body body)
{
    return BRepBuilderAPI_Transform(
               shape, collision::restPlacement(body, machinesizes::defaultToolLength), true)
        .Shape();
}

Bnd_Box boundsOf(const TopoDS_Shape& shape)
{
    Bnd_Box box;
    BRepBndLib::AddOptimal(shape, box, false);
    return box;
}

// A box whose every face carries a triangulation of one triangle with no area.
TopoDS_Shape flatTrianglesBox()
{
    TopoDS_Shape shape = box(0, 0, 0, 10, 10, 10);
    BRep_Builder builder;
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next()) {
        Handle(Poly_Triangulation) flat = new Poly_Triangulation(3, 1, false);
        flat->SetNode(1, gp_Pnt(0, 0, 0));
        flat->SetNode(2, gp_Pnt(1, 1, 1));
        flat->SetNode(3, gp_Pnt(2, 2, 2));
        flat->SetTriangle(1, Poly_Triangle(1, 2, 3));
        builder.UpdateFace(TopoDS::Face(it.Current()), flat);
    }
    return shape;
}

bool involves(const std::vector<collision::CheckedPair>& pairs, Body body)
{
    return std::any_of(pairs.begin(), pairs.end(), [&](const collision::CheckedPair& p) {
        return p.pair.near == body || p.pair.far == body;
    });
}

} // namespace

TEST(Scene, RestPlacementsSitTheMachineFilesOnOneAnother)
{
    const collision::SceneShapes files = machineWith(TopoDS_Shape());
    const TopoDS_Shape frame = atRest(files.frame, Body::Frame);
    const TopoDS_Shape xy = atRest(files.xyTable, Body::XyTable);
    const TopoDS_Shape trunnion = atRest(files.trunnion, Body::Trunnion);
    const TopoDS_Shape cTable = atRest(files.cTable, Body::CTable);
    const TopoDS_Shape head = atRest(files.head, Body::Head);

    // The C table's top is the workpiece origin's plane, centred on the C axis.
    double x0, y0, z0, x1, y1, z1;
    boundsOf(cTable).Get(x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR(z1, 0.0, 1e-6);
    EXPECT_NEAR(x0 + x1, 0.0, 1e-6);
    EXPECT_NEAR(y0 + y1, 0.0, 1e-6);
    // The head's spindle nose is the tool's top, on the tool's axis.
    boundsOf(head).Get(x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR(z0, machinesizes::defaultToolLength, 1e-6);
    const TopoDS_Shape toolTop =
        BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, machinesizes::defaultToolLength - 1.0),
                                gp_Pnt(0, 0, machinesizes::defaultToolLength))
            .Edge();
    EXPECT_NEAR(kernelDistance(toolTop, head), 0.0, 1e-6);

    // Each solid sits on the one that carries it; the trunnion turns in its bearings with 2 mm of
    // play.
    EXPECT_NEAR(kernelDistance(cTable, trunnion), 0.0, 1e-6);
    EXPECT_NEAR(kernelDistance(trunnion, xy), 2.0, 1e-6);
    EXPECT_NEAR(kernelDistance(xy, frame), 0.0, 1e-6);
    EXPECT_NEAR(kernelDistance(head, frame), 0.0, 1e-6);
}

TEST(Scene, MountedPairsComeFromTheModelAtTheHomePose)
{
    using enum Body;
    const collision::Scene& scene = sceneFor("plate", dataShape("parts/plate.brep"));
    std::vector<BodyPair> mounted;
    for (const collision::MountedPair& m : scene.mountedPairs())
        mounted.push_back(m.pair);
    EXPECT_EQ(mounted, (std::vector<BodyPair>{{Head, Frame}, {Tool, Head}, {Trunnion, XyTable}}));
    EXPECT_EQ(scene.checkedPairs().size(), 14u);
    EXPECT_EQ(scene.checkedIndex({Head, Frame}), -1);
    EXPECT_GE(scene.checkedIndex({Tool, CTable}), 0);
    EXPECT_TRUE(scene.problems().empty());

    // Under a tolerance smaller than the bearings' play, the trunnion is checked in them.
    collision::SceneSettings tight;
    tight.mountTolerance = 0.5;
    const collision::Scene tightScene(machineWith(dataShape("parts/plate.brep")), tight);
    EXPECT_EQ(tightScene.mountedPairs().size(), 2u);
    EXPECT_GE(tightScene.checkedIndex({Trunnion, XyTable}), 0);

    // A part is no piece of the machine: a part tall enough to reach the head at home is checked
    // against it, and touches it at every row.
    const TopoDS_Shape tower = box(-20, -20, 0, 20, 20, 600);
    const collision::Scene& towerScene = sceneFor("tower", tower);
    ASSERT_GE(towerScene.checkedIndex({Head, Part}), 0);
    const JointRow home = collision::SceneSettings().home;
    const collision::CheckResult result = collision::check(towerScene, std::vector<JointRow>{home});
    EXPECT_EQ(touchingRows(towerScene, result, {Head, Part}), std::vector<std::size_t>{0});
}

TEST(Scene, ACoarseTriangulationIsMeshedAgainOnACopy)
{
    // The display's triangulation of a part is far coarser than the check's tolerances.
    const TopoDS_Shape part = dataShape("parts/cylinder-cap.brep");
    BRepMesh_IncrementalMesh(part, 2.0, false, 0.8, false);
    const auto coarsest = [&] {
        double deflection = 0.0;
        for (TopExp_Explorer it(part, TopAbs_FACE); it.More(); it.Next()) {
            TopLoc_Location location;
            deflection = std::max(
                deflection,
                BRep_Tool::Triangulation(TopoDS::Face(it.Current()), location)->Deflection());
        }
        return deflection;
    };
    const double displayed = coarsest();
    ASSERT_GT(displayed, 0.5);
    const collision::Scene scene(machineWith(part));
    const double used = scene.bodies().deflection[std::size_t(Body::Part)];
    EXPECT_GT(used, 0.0);
    EXPECT_LE(used, collision::SceneSettings().partMeshing.deflection);
    EXPECT_EQ(coarsest(), displayed) << "the caller's shape was changed";
}

TEST(Scene, BadGeometryIsReportedAndItsPairsLeftOut)
{
    using enum Body;
    TopoDS_Compound edgeOnly;
    BRep_Builder builder;
    builder.MakeCompound(edgeOnly);
    builder.Add(edgeOnly, BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)).Edge());
    const struct
    {
        const char* what;
        TopoDS_Shape part;
        const char* problem;
    } cases[] = {
        {"no part", TopoDS_Shape(), "no part: the workpiece is left out of the collision check"},
        {"an edge", edgeOnly, "the part: it has no faces, it is not checked"},
        {"an unbounded plane", BRepBuilderAPI_MakeFace(gp_Pln()).Face(),
         "the part: 1 of its 1 faces could not be meshed, it is not checked"},
        {"triangles with no area", flatTrianglesBox(),
         "the part: it has no triangle with an area (a degenerate solid), it is not checked"},
    };
    const std::vector<JointRow> rows{{0, 0, 300, 0, 0}, {10, 10, 300, 10, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const collision::Scene scene(machineWith(c.part));
        ASSERT_EQ(scene.problems().size(), 1u);
        EXPECT_EQ(scene.problems()[0].text, c.problem);
        EXPECT_FALSE(involves(scene.checkedPairs(), Part));
        EXPECT_EQ(scene.checkedPairs().size(), 10u);
        const collision::CheckResult result = collision::check(scene, rows);
        EXPECT_TRUE(result.contacts.empty());
        EXPECT_NE(result.summary.find(c.problem), std::string::npos) << result.summary;
    }

    // A tool that is no ball-end mill, and a machine solid missing: their pairs are left out.
    collision::SceneShapes shapes = machineWith(dataShape("parts/plate.brep"));
    for (const double diameter : {0.0, std::nan(""), 400.0}) {
        shapes.toolDiameter = diameter;
        const collision::Scene scene(shapes);
        ASSERT_EQ(scene.problems().size(), 1u) << diameter;
        EXPECT_EQ(scene.problems()[0].body, Tool);
        EXPECT_FALSE(involves(scene.checkedPairs(), Tool));
        EXPECT_GE(scene.checkedIndex({Head, Part}), 0);
    }
    shapes = machineWith(dataShape("parts/plate.brep"));
    shapes.head = TopoDS_Shape();
    const collision::Scene headless(shapes);
    ASSERT_EQ(headless.problems().size(), 1u);
    EXPECT_EQ(headless.problems()[0].text, "the head: it is empty, it is not checked");
    EXPECT_FALSE(involves(headless.checkedPairs(), Head));
    EXPECT_GE(headless.checkedIndex({Tool, CTable}), 0);
}
