// The tool's distance to a hierarchy against the plain minimum over every triangle, the
// closed-form pieces against answers worked out by hand, and the winding number that finds a
// body inside another.
#include "SegmentDistance.h"
#include "InsideMesh.h"
#include "SolidTriangles.h"

#include "CollisionFixtures.h"

#include <gtest/gtest.h>

#include <random>

using collision::segmentSegmentDistance;
using collision::segmentTriangleDistance;
using fcl::Vector3d;

// Works upward from single pieces to whole meshes. Hand-worked numbers first pin the closed-form
// segment and triangle distances; the triangle distance then serves as the reference for the
// hierarchy search, so a failure in the first test puts the second one's reference in doubt. The
// winding number is tried apart, on a cube whose inside is known. Both mesh tests stop if meshing
// reports a problem, since they read its vertices and triangles directly.
TEST(SegmentDistance, ClosedFormPiecesMatchWorkedCases)
{
    // A right triangle in the plane z = 0 whose long edge is x + y = 10. The point (10, 10) lies
    // (20 - 10) / sqrt(2) = sqrt(50) from that edge, and a segment at y = -4, z = 3 lies sqrt(16 +
    // 9) = 5 from the edge along x.
    const Vector3d a(0, 0, 0), b(10, 0, 0), c(0, 10, 0);
    const struct
    {
        const char* what;
        Vector3d p, q;
        double expected;
    } cases[] = {
        {"above the face, parallel", {1, 1, 3}, {2, 2, 3}, 3.0},
        {"through the face", {2, 2, -1}, {2, 2, 1}, 0.0},
        {"ending on the face", {2, 2, 0}, {2, 2, 5}, 0.0},
        {"beside an edge, parallel to it", {2, -4, 3}, {8, -4, 3}, 5.0},
        {"past a vertex", {-3, -4, 0}, {-3, -4, 0}, 5.0},
        {"across the long edge's outside", {10, 10, -1}, {10, 10, 1}, std::sqrt(50.0)},
        {"crossing over an edge", {5, -5, 2}, {5, 5, 2}, 2.0},
    };
    for (const auto& t : cases)
        EXPECT_NEAR(segmentTriangleDistance(t.p, t.q, a, b, c), t.expected, 1e-12) << t.what;
    EXPECT_NEAR(segmentSegmentDistance({0, 0, 0}, {1, 0, 0}, {0.5, 1, 1}, {0.5, 1, 5}),
                std::sqrt(2.0), 1e-12);
    // Both segments have zero length, so this is the plain distance between two points, 3-4-5.
    EXPECT_NEAR(segmentSegmentDistance({0, 0, 0}, {0, 0, 0}, {3, 4, 0}, {3, 4, 0}), 5.0, 1e-12);
}

TEST(SegmentDistance, HierarchyGivesTheNearestOfAllTriangles)
{
    const collision::SolidTriangles mesh =
        collision::solidTriangles(collisiontest::dataShape("parts/cylinder-cap.brep"),
                                  collision::MeshingSettings{0.05, 0.25});
    ASSERT_TRUE(mesh.problem.empty());
    collision::MeshModel model;
    model.beginModel();
    model.addSubModel(mesh.vertices, mesh.triangles);
    model.endModel();
    // One stack serves all 600 queries, so anything a query left behind that upset the next would
    // show.
    collision::TraversalStack stack;
    // The fixed seed repeats the same segments on each run of a build, so the index printed on
    // failure finds the case again.
    std::mt19937 random(21);
    std::uniform_real_distribution<double> coordinate(-120.0, 120.0);
    for (int i = 0; i < 300; ++i) {
        const Vector3d p(coordinate(random), coordinate(random), coordinate(random) * 0.5 + 30.0);
        const Vector3d q =
            p + Vector3d(coordinate(random), coordinate(random), coordinate(random)) * 0.3;
        // Larger than any distance here; passed as the limit below, it leaves the search in effect
        // unlimited.
        double nearest = 1e300;
        for (const fcl::Triangle& t : mesh.triangles)
            nearest = std::min(nearest,
                               segmentTriangleDistance(p, q, mesh.vertices[t[0]],
                                                       mesh.vertices[t[1]], mesh.vertices[t[2]]));
        EXPECT_NEAR(collision::segmentDistance(model, p, q, 1e300, stack), nearest, 1e-9) << i;
        // Under a limit the answer is the limit when the nearest is farther.
        EXPECT_NEAR(collision::segmentDistance(model, p, q, 5.0, stack), std::min(nearest, 5.0),
                    1e-9)
            << i;
    }
}

TEST(InsideMesh, WindingNumberTellsInsideFromOutside)
{
    const collision::SolidTriangles cube = collision::solidTriangles(
        collisiontest::box(0, 0, 0, 10, 10, 10), collision::MeshingSettings());
    ASSERT_TRUE(cube.problem.empty());
    const auto inside = [&](const Vector3d& p) {
        return collision::insideMesh(p, cube.vertices.data(), cube.triangles.data(),
                                     cube.triangles.size());
    };
    EXPECT_TRUE(inside({5, 5, 5}));
    // Only 0.01 from two faces, where the nearest triangles dominate the sum; the next point is as
    // close on the other side.
    EXPECT_TRUE(inside({9.99, 0.01, 5}));
    EXPECT_FALSE(inside({10.01, 5, 5}));
    EXPECT_FALSE(inside({-50, 5, 5}));
    // Outward triangles wind +1 round a point inside.
    EXPECT_NEAR(collision::windingNumber({5, 5, 5}, cube.vertices.data(), cube.triangles.data(),
                                         cube.triangles.size()),
                1.0, 1e-9);
}
