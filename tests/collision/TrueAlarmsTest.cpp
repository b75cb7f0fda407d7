// The collisions a machinist runs the check for, on parts the tests build: each is found, and
// its first pose is the first at which the kernel's exact distance says the solids meet.
#include "CollisionFixtures.h"
#include "SceneBodies.h"

#include "MachineSizes.h"

#include <BRepPrimAPI_MakeCylinder.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace collisiontest;
using collision::BodyPair;

namespace {

// The engine's gouge allowance on these parts: the default gouge depth and the part's mesh.
double allowance(const collision::Scene& scene)
{
    return collision::CheckSettings().gougeDepth
        + scene.bodies().deflection[std::size_t(Body::Part)];
}

// The kernel's distance for the pair at `row`: the cut pair's with the tool thinner by the
// gouge allowance, as the rule measures it.
double exactDistance(const collision::Scene& scene, const collision::SceneShapes& shapes,
                     const BodyPair& pair, const JointRow& row)
{
    if (pair == collision::cutPair)
        return kernelDistance(placedThinnerTool(shapes, row, allowance(scene)),
                              placedSolid(shapes, Body::Part, row));
    return kernelDistance(shapes, pair, row);
}

// Rows with the tip at each point of a straight run and the tool along one direction.
std::vector<JointRow> straightRun(const gp_Pnt& from, const gp_Vec& step, int count,
                                  const gp_Dir& axis)
{
    std::vector<gp_Pnt> points;
    for (int i = 0; i < count; ++i)
        points.push_back(from.Translated(step * i));
    return rowsThrough(points, std::vector<gp_Dir>(points.size(), axis));
}

struct AlarmCase
{
    const char* name;
    TopoDS_Shape part;
    std::vector<JointRow> rows;
    BodyPair pair;
};

std::vector<AlarmCase> alarmCases()
{
    using enum Body;
    const gp_Dir up(0, 0, 1);
    // A floor 10 high with a wall from y = 20 to 40 rising to 80.
    const TopoDS_Shape footOfWall =
        fused(box(-60, -40, 0, 60, 40, 10), box(-60, 20, 0, 60, 40, 80));
    // The same floor with a wall from y = 30 rising to 200: above the tool's top, below the
    // head's body, so only the spindle nose can meet it.
    const TopoDS_Shape highWall = fused(box(-60, -60, 0, 60, 60, 10), box(-60, 30, 0, 60, 50, 200));
    // A tower 300 high with a bracket at its foot standing 190 above the tower's +Y face.
    const TopoDS_Shape tallPart =
        fused(box(-10, -10, 0, 10, 10, 300), box(-60, -10, 0, 60, 200, 20));
    // A disc of radius 250 on the C table: tilting A swings its rim down into the X/Y table.
    const TopoDS_Shape disc = BRepPrimAPI_MakeCylinder(250.0, 20.0).Solid();
    std::vector<JointRow> tilting;
    for (int a = 0; a <= 60; ++a)
        tilting.push_back({0.0, 0.0, machinesizes::zMax, double(a), 0.0});
    return {
        // The tool runs along the floor towards the wall: its ball and shank go into the wall.
        {"foot of a wall",
         footOfWall,
         straightRun(gp_Pnt(0, 0.5, 10), gp_Vec(0, 1, 0), 20, up),
         {Tool, Part}},
        // The tool runs towards the high wall: the spindle nose (45 mm round the axis) meets it.
        {"wall higher than the tool",
         highWall,
         straightRun(gp_Pnt(0, -25.5, 10), gp_Vec(0, 1, 0), 20, up),
         {Head, Part}},
        // A = 90 on the tower's side, coming down towards its foot: the head meets the bracket.
        {"tall part at A 90",
         tallPart,
         straightRun(gp_Pnt(0, 10, 120.5), gp_Vec(0, 0, -2), 40, gp_Dir(0, 1, 0)),
         {Head, Part}},
        {"part tilted into the X/Y table", disc, tilting, {Part, XyTable}},
    };
}

} // namespace

TEST(TrueAlarms, EachIsFoundFirstWhereTheKernelSeesTheSolidsMeet)
{
    for (const AlarmCase& c : alarmCases()) {
        SCOPED_TRACE(c.name);
        const collision::SceneShapes shapes = machineWith(c.part);
        const collision::Scene& scene = sceneFor(c.name, c.part);
        for (const JointRow& row : c.rows)
            ASSERT_TRUE(inTravel(row));
        const collision::CheckResult result = collision::check(scene, c.rows);
        const std::vector<std::size_t> rows = touchingRows(scene, result, c.pair);
        ASSERT_FALSE(rows.empty()) << result.summary;
        const std::size_t first = rows.front();
        ASSERT_GT(first, 0u) << "the case must start clear";
        EXPECT_LE(exactDistance(scene, shapes, c.pair, c.rows[first]), 1e-6)
            << "pose " << first + 1;
        EXPECT_GT(exactDistance(scene, shapes, c.pair, c.rows[first - 1]), 0.0) << "pose " << first;
        // Once in, the solids stay in: every later row touches too.
        EXPECT_EQ(rows.size(), c.rows.size() - first) << result.summary;
    }
}
