// Every face of the sample parts with the default tool, the tool along the face's outward normal
// on points of its outer wire, where the rows are in travel: nothing is reported that the
// kernel's exact distance does not confirm. The faces' tops touch nothing; the tool touches the C
// table exactly where the wire runs so low that the ball dips below the table's top; the tool in
// the plate's hole gouges it.
#include "CollisionFixtures.h"
#include "SceneBodies.h"

#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace collisiontest;
using collision::BodyPair;

namespace {

struct FaceRows
{
    std::vector<JointRow> rows;
    std::vector<gp_Pnt> points;
    std::vector<gp_Dir> normals;
};

FaceRows rowsInTravel(const TopoDS_Face& face)
{
    std::vector<gp_Pnt> points;
    std::vector<gp_Dir> normals;
    sampleOuterWire(face, 20, points, normals);
    const std::vector<JointRow> rows = rowsThrough(points, normals);
    FaceRows kept;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!inTravel(rows[i]))
            continue;
        kept.rows.push_back(rows[i]);
        kept.points.push_back(points[i]);
        kept.normals.push_back(normals[i]);
    }
    return kept;
}

// The kernel's distance of a pair at a row, or on the way to it: the cut pair's with the tool
// thinner by the gouge allowance, as the rule measures it.
double exactDistance(const collision::Scene& scene, const collision::SceneShapes& shapes,
                     const BodyPair& pair, const JointRow& row)
{
    if (pair == collision::cutPair) {
        const double allowance = collision::CheckSettings().gougeDepth
            + scene.bodies().deflection[std::size_t(Body::Part)];
        return kernelDistance(placedThinnerTool(shapes, row, allowance),
                              placedSolid(shapes, Body::Part, row));
    }
    return kernelDistance(shapes, pair, row);
}

JointRow contactPose(const std::vector<JointRow>& rows, const collision::Contact& c)
{
    return c.onTheWay ? collision::between(rows[c.row - 1], rows[c.row], c.fraction) : rows[c.row];
}

// One sample part a test, so that ctest runs the three side by side.
class SampleParts : public ::testing::TestWithParam<const char*>
{};

} // namespace

TEST_P(SampleParts, EveryFaceReportsOnlyWhatTheKernelConfirms)
{
    const double radius = collision::SceneShapes().toolDiameter * 0.5;
    const char* const name = GetParam();
    const TopoDS_Shape part = dataShape(std::string("parts/") + name + ".brep");
    ASSERT_FALSE(part.IsNull()) << name;
    const collision::SceneShapes shapes = machineWith(part);
    const collision::Scene& scene = sceneFor(name, part);
    const int toolOnTable = scene.checkedIndex({Body::Tool, Body::CTable});
    int faceNumber = 0;
    for (TopExp_Explorer it(part, TopAbs_FACE); it.More(); it.Next()) {
        ++faceNumber;
        SCOPED_TRACE(testing::Message() << name << " face " << faceNumber);
        const FaceRows face = rowsInTravel(TopoDS::Face(it.Current()));
        if (face.rows.empty())
            continue;
        const collision::CheckResult result = collision::check(scene, face.rows);
        SCOPED_TRACE(result.summary);

        // The ball dips into the C table exactly where its centre is less than a radius
        // above the table's top (the part's base, z = 0).
        std::set<std::size_t> onTable;
        for (const collision::Contact& c : result.contacts)
            if (c.pair == toolOnTable && !c.onTheWay)
                onTable.insert(c.row);
        for (std::size_t i = 0; i < face.rows.size(); ++i) {
            const double centreHeight = face.points[i].Z() + radius * face.normals[i].Z();
            if (std::abs(centreHeight - radius) > 0.01) {
                EXPECT_EQ(onTable.count(i) == 1, centreHeight < radius) << "pose " << i + 1;
            }
        }

        // Each stretch starts where the kernel sees the solids meet, after a pose where it
        // sees them apart.
        for (const collision::Stretch& s : result.stretches) {
            const BodyPair pair = scene.checkedPairs()[std::size_t(s.pair)].pair;
            EXPECT_TRUE(pair == collision::cutPair || s.pair == toolOnTable)
                << collision::pairName(pair);
            const auto first = std::find_if(
                result.contacts.begin(), result.contacts.end(),
                [&](const collision::Contact& c) { return c.pair == s.pair && c.row == s.first; });
            EXPECT_LE(exactDistance(scene, shapes, pair, contactPose(face.rows, *first)), 1e-6)
                << collision::pairName(pair) << " at pose " << s.first + 1;
            if (s.first > 0 && !first->onTheWay) {
                EXPECT_GT(exactDistance(scene, shapes, pair, face.rows[s.first - 1]), 0.0)
                    << collision::pairName(pair) << " at pose " << s.first;
            }
        }

        // The nearest approach to the machine is the kernel's distance at that pose, to the
        // meshes' accuracy (the shank's to the part has no solid of its own to measure).
        std::size_t nearest = result.clearance.size();
        for (std::size_t row = 0; row < result.clearance.size(); ++row) {
            const collision::RowClearance& c = result.clearance[row];
            if (c.pair >= 0 && c.distance > 0.0
                && scene.checkedPairs()[std::size_t(c.pair)].pair.far != Body::Part
                && (nearest == result.clearance.size()
                    || c.distance < result.clearance[nearest].distance))
                nearest = row;
        }
        if (nearest < result.clearance.size()) {
            const collision::RowClearance& c = result.clearance[nearest];
            const BodyPair pair = scene.checkedPairs()[std::size_t(c.pair)].pair;
            EXPECT_NEAR(kernelDistance(shapes, pair, face.rows[nearest]), c.distance, 0.1)
                << collision::pairName(pair) << " at pose " << nearest + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Parts, SampleParts,
                         ::testing::Values("plate", "plate-with-hole", "cylinder-cap"),
                         [](const ::testing::TestParamInfo<const char*>& part) {
                             std::string name = part.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });
