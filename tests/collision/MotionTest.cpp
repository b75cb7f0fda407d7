// The moves between rows: two rows each clear whose move passes through the part are found on
// the way, where the kernel sees the solids meet, and only when the moves are checked.
#include "CollisionFixtures.h"

#include "MachineSizes.h"

#include <gtest/gtest.h>

using namespace collisiontest;

namespace {

struct MoveCase
{
    const char* name;
    TopoDS_Shape part;
    std::vector<JointRow> rows;
};

std::vector<MoveCase> moveCases()
{
    const double tipAt30 = 30.0 + machinesizes::defaultToolLength;
    return {
        // The tool jumps across a fin 4 mm thick, 30 mm below its top, in one move along Y.
        {"across a fin",
         box(-60, -2, 0, 60, 2, 60),
         {{0.0, 30.0, tipAt30, 0.0, 0.0}, {0.0, -30.0, tipAt30, 0.0, 0.0}}},
        // C turns half round with the tool still: an arm off the C axis sweeps through it.
        {"C turning an arm through the tool",
         box(20, -5, 0, 60, 5, 60),
         {{0.0, -40.0, tipAt30, 0.0, 0.0}, {0.0, -40.0, tipAt30, 0.0, 180.0}}},
    };
}

} // namespace

TEST(Motion, AMoveThroughThePartIsFoundOnTheWay)
{
    for (const MoveCase& c : moveCases()) {
        SCOPED_TRACE(c.name);
        const collision::SceneShapes shapes = machineWith(c.part);
        const collision::Scene& scene = sceneFor(c.name, c.part);
        for (const JointRow& row : c.rows)
            EXPECT_GT(kernelDistance(shapes, collision::cutPair, row), 1.0);

        collision::CheckSettings rowsOnly;
        rowsOnly.betweenRows = false;
        EXPECT_TRUE(collision::check(scene, c.rows, rowsOnly).contacts.empty());

        const collision::CheckResult result = collision::check(scene, c.rows);
        ASSERT_EQ(result.contacts.size(), 1u) << result.summary;
        const collision::Contact& found = result.contacts.front();
        EXPECT_EQ(found.row, 1u);
        EXPECT_TRUE(found.onTheWay);
        EXPECT_EQ(scene.checkedPairs()[std::size_t(found.pair)].pair, collision::cutPair);
        const JointRow onTheWay = collision::between(c.rows[0], c.rows[1], found.fraction);
        EXPECT_LE(kernelDistance(shapes, collision::cutPair, onTheWay), 1e-6)
            << "at " << found.fraction << " of the move";
        EXPECT_EQ(result.stretches.size(), 1u);
    }
}
