// Chaining and sampling edges into tool poses, with the approach and the retract.
#include "DiscretisationError.h"
#include "PathFixtures.h"

#include <BRep_Tool.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Cylinder.hxx>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Checks how the edges of a path on a face become parallel arrays of poses: points, normals and,
// for one method, orientations. Each test sets up a PlanePath fixture, fills in its path, calls
// discretise() and reads the arrays by index, so the layout matters. With d samples per edge there
// are d + 1 approach poses, then d for each edge, then d + 1 retract poses;
// ResolvedMotionRateCriteria instead has five poses ahead of the edges and no retract. Unusable
// input must end in a DiscretisationError with the arrays empty.
struct CountCase
{
    SolverMethod method;
    int edgeCount;
    int discretisation;
    std::size_t expectedPoses;
};

// A wavy B-spline patch over 0..90 × 0..90 of three spans each way: its evaluation goes
// through the kernel's per-span caches.
TopoDS_Face wavyPatch()
{
    // The grid is square, so one set of knots and multiplicities can serve both directions.
    TColgp_Array2OfPnt poles(1, 6, 1, 6);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j)
            poles(i, j) = gp_Pnt(18.0 * (i - 1), 18.0 * (j - 1), 6.0 * std::sin(i * 1.3 + j * 0.7));
    TColStd_Array1OfReal knots(1, 4);
    TColStd_Array1OfInteger multiplicities(1, 4);
    for (int k = 1; k <= 4; ++k) {
        knots(k) = k - 1;
        // The end knots take degree + 1 = 4 and the inner ones 1. They must sum to poles + degree
        // + 1, here 4 + 1 + 1 + 4 = 6 + 3 + 1, or the surface's constructor raises an exception.
        multiplicities(k) = k == 1 || k == 4 ? 4 : 1;
    }
    Handle(Geom_BSplineSurface) surface =
        new Geom_BSplineSurface(poles, knots, knots, multiplicities, multiplicities, 3, 3);
    return BRepBuilderAPI_MakeFace(surface, 1e-7);
}

// Compares with no tolerance. A NaN on either side is unequal even to itself, so it counts as a
// mismatch.
bool same(const gp_XYZ& a, const gp_XYZ& b)
{
    return a.X() == b.X() && a.Y() == b.Y() && a.Z() == b.Z();
}

} // namespace

// Long edges are sampled in blocks side by side; the poses must be those of one sample after
// the other, bit for bit, on the B-spline patch's cached evaluation as on a curved face.
TEST(Discretisation, LongEdgesSampledInBlocksGiveThePosesOfOneSampleAfterTheOther)
{
    const TopoDS_Face faces[] = {wavyPatch(), sampleFace("cylinder-cap.brep", GeomAbs_Cylinder)};
    for (const TopoDS_Face& face : faces) {
        ASSERT_FALSE(face.IsNull());
        PlanePath fixture;
        KorlanPath& path = fixture.path;
        path.method = SolverMethod::ResolvedMotionRate;
        path.discretisation = 2 * 4096 + 3;
        path.face = face;
        // A degenerated edge has collapsed to a point and has no 3D curve to sample.
        for (TopExp_Explorer edges(face, TopAbs_EDGE); edges.More(); edges.Next())
            if (!BRep_Tool::Degenerated(TopoDS::Edge(edges.Current())))
                path.edges.Append(edges.Current());
        path.discretise();

        const int d = path.discretisation;
        // With d = 8195 the approach fills poses 0 to 8195, so the first edge sample is pose 8196.
        std::size_t pose = std::size_t(d) + 1; // after the approach
        int mismatches = 0;
        for (int i = 0; i < path.edges.Length(); ++i) {
            const BRepAdaptor_Curve& curve = path.curves[i];
            // The edge runs from whichever end its first sample lies at.
            gp_Pnt P;
            gp_Dir N;
            path.pointAndNormalAt(i, curve.FirstParameter(), P, N);
            // Zero tolerance: the first sample must be exactly the point at the curve's first
            // parameter, otherwise the edge is taken to run backwards.
            const bool forward = P.IsEqual(path.points[pose], 0.0);
            // There are d - 1 intervals between d samples, so both ends of the edge are sampled.
            // The sign carries the direction of travel.
            const double step =
                (curve.LastParameter() - curve.FirstParameter()) * (forward ? 1 : -1) / (d - 1);
            double U = forward ? curve.FirstParameter() : curve.LastParameter();
            // U grows by repeated addition and is not computed as start + k * step: the two round
            // differently, and the comparison below allows no difference in the last bit.
            for (int k = 0; k < d; ++k, ++pose, U += step) {
                path.pointAndNormalAt(i, U, P, N);
                gp_Mat R;
                fixture.machine.orientationMatrix(N, R, 0.0);
                const gp_Mat& sampled = path.orientations[pose];
                // Counting the mismatches gives one failure per face instead of one for each of
                // thousands of poses.
                mismatches += !same(P.XYZ(), path.points[pose].XYZ())
                    || !same(N.XYZ(), path.normals[pose].XYZ())
                    || !same(R.Column(1), sampled.Column(1))
                    || !same(R.Column(2), sampled.Column(2))
                    || !same(R.Column(3), sampled.Column(3));
            }
        }
        EXPECT_EQ(mismatches, 0);
        // The loops leave pose one past the last edge sample, so only the d + 1 retract poses may
        // remain.
        EXPECT_EQ(pose + std::size_t(d) + 1, path.points.size());
    }
}

TEST(Discretisation, PoseCountsPerMethod)
{
    using enum SolverMethod;
    // Three edges of 50 samples give 150 poses. The two transitions of 51 bring that to 252, while
    // the criteria method adds a fixed 5 whatever the discretisation, giving 155.
    const CountCase cases[] = {
        {InverseKinematics, 1, 4, 4 + 2 * 5},      {ResolvedMotionRate, 1, 4, 4 + 2 * 5},
        {ResolvedMotionRateCriteria, 1, 4, 4 + 5}, {ResolvedMotionRate, 3, 50, 252},
        {InverseKinematics, 3, 50, 252},           {ResolvedMotionRateCriteria, 3, 50, 155},
        {ResolvedMotionRate, 2, 1, 2 + 2 * 2},     {ResolvedMotionRateCriteria, 2, 1, 2 + 5},
    };
    for (const CountCase& c : cases) {
        PlanePath fixture;
        fixture.path.method = c.method;
        fixture.path.discretisation = c.discretisation;
        fixture.setEdges({PlanePath::segment(0, 0, 10, 0), PlanePath::segment(10, 0, 10, 10),
                          PlanePath::segment(10, 10, 0, 10)});
        // The sequence counts from 1, so Length() is the index of the last edge. Cutting from the
        // end keeps the remaining edges connected.
        while (fixture.path.edges.Length() > c.edgeCount)
            fixture.path.edges.Remove(fixture.path.edges.Length());
        // Asked while the path is still unsampled, so the count has to come from the settings and
        // the edges alone.
        EXPECT_EQ(fixture.path.poseCount(), (long long)c.expectedPoses) << "known before sampling";
        fixture.path.discretise();
        EXPECT_EQ(fixture.path.points.size(), c.expectedPoses)
            << "method " << toInt(c.method) << ", " << c.edgeCount
            << " edges, d = " << c.discretisation;
        EXPECT_EQ(fixture.path.normals.size(), fixture.path.points.size());
        // Only ResolvedMotionRate fills the orientations; the other two methods must leave them
        // empty.
        EXPECT_EQ(fixture.path.orientations.size(),
                  c.method == ResolvedMotionRate ? c.expectedPoses : 0u);
    }
}

struct ChainCase
{
    const char* name;
    TopoDS_Edge first, second;
    // Two ends closer than this count as joined; a gap equal to it does not.
    double precision;
    gp_Pnt firstSample;  // where the first edge's samples start
    gp_Pnt secondSample; // where the second edge's samples start
};

// With d = 3 and method 1 the first edge's samples are poses 4..6, the second's 7..9.
TEST(Discretisation, ChainingChoosesTheDirectionOfTravel)
{
    // The first edge is reversed when its start is the end that meets the second edge, as in "head
    // to head", where travel runs from (10,0,0) to (0,0,0). The second edge then starts at its end
    // nearest the joint. A gap of 0.25 under a precision of 0.5 still joins, but the sample stays
    // at 10.25 and is not moved to 10. At a gap of exactly 0.5 the second edge keeps its own
    // direction and starts at 20.
    const ChainCase cases[] = {
        {"continuation", PlanePath::segment(0, 0, 10, 0), PlanePath::segment(10, 0, 20, 0), 1e-4,
         gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)},
        {"tail to tail", PlanePath::segment(0, 0, 10, 0), PlanePath::segment(20, 0, 10, 0), 1e-4,
         gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)},
        {"head to head", PlanePath::segment(0, 0, 10, 0), PlanePath::segment(0, 0, 0, 10), 1e-4,
         gp_Pnt(10, 0, 0), gp_Pnt(0, 0, 0)},
        {"tail to head", PlanePath::segment(0, 0, 10, 0), PlanePath::segment(0, 10, 0, 0), 1e-4,
         gp_Pnt(10, 0, 0), gp_Pnt(0, 0, 0)},
        {"gap below precision", PlanePath::segment(0, 0, 10, 0),
         PlanePath::segment(20, 0, 10.25, 0), 0.5, gp_Pnt(0, 0, 0), gp_Pnt(10.25, 0, 0)},
        {"gap of exactly precision", PlanePath::segment(0, 0, 10, 0),
         PlanePath::segment(20, 0, 10.5, 0), 0.5, gp_Pnt(0, 0, 0), gp_Pnt(20, 0, 0)},
    };
    for (const ChainCase& c : cases) {
        PlanePath fixture;
        fixture.path.discretisation = 3;
        fixture.path.precision = c.precision;
        fixture.setEdges({c.first, c.second});
        fixture.path.discretise();
        const auto& points = fixture.path.points;
        // Two edges of 3 samples and two transitions of 4. The assertion stops the test before the
        // fixed indices below could run past the end.
        ASSERT_EQ(points.size(), 6u + 8u) << c.name;
        EXPECT_LT(distance(points[4], c.firstSample), 1e-9) << c.name;
        EXPECT_LT(distance(points[7], c.secondSample), 1e-9) << c.name;
        // The approach ends where the first edge's samples begin.
        EXPECT_LT(distance(points[3], c.firstSample), 1e-9) << c.name;
    }
}

TEST(Discretisation, TransitionsStartAndEndOnTheirPoses)
{
    PlanePath fixture;
    fixture.path.discretisation = 5;
    fixture.path.firstPoint = gp_Pnt(5, -40, 120);
    fixture.path.firstNormal = gp_Dir(0.2, -0.3, 1);
    fixture.path.lastPoint = gp_Pnt(-30, 60, 90);
    fixture.path.lastNormal = gp_Dir(-0.5, 0.1, 1);
    fixture.setEdges({PlanePath::segment(0, 0, 40, 0)});
    fixture.path.discretise();
    const auto& P = fixture.path.points;
    const auto& N = fixture.path.normals;
    // Poses 0 to 5 are the approach, 6 to 10 the edge and 11 to 16 the retract. Both transitions
    // include the pose on the edge, so P[5] lies on its start and P[11] on its end.
    ASSERT_EQ(P.size(), 5u + 12u);
    EXPECT_LT(distance(P[0], fixture.path.firstPoint), 1e-12);
    EXPECT_LT(N[0].Angle(fixture.path.firstNormal), 1e-12);
    EXPECT_LT(distance(P[5], gp_Pnt(0, 0, 0)), 1e-9);
    EXPECT_LT(N[5].Angle(gp_Dir(0, 0, 1)), 1e-9);
    EXPECT_LT(distance(P[11], gp_Pnt(40, 0, 0)), 1e-9);
    EXPECT_LT(distance(P.back(), fixture.path.lastPoint), 1e-9);
    EXPECT_LT(N.back().Angle(fixture.path.lastNormal), 1e-9);
    // Every orientation's third column is its pose's axis.
    for (std::size_t i = 0; i < P.size(); ++i)
        EXPECT_LT(gp_Dir(fixture.path.orientations[i].Column(3)).Angle(N[i]), 1e-9) << i;
    // The tool turns at a constant rate during the approach.
    for (int k = 1; k < 5; ++k)
        EXPECT_NEAR(N[k - 1].Angle(N[k]), N[k].Angle(N[k + 1]), 1e-9) << k;
}

TEST(Discretisation, AxisWithinTheToleranceIsHeldExactly)
{
    PlanePath fixture;
    fixture.path.discretisation = 4;
    // About 1e-7 rad away from the upward face normal.
    fixture.path.firstNormal = gp_Dir(1e-7, 0, 1);
    fixture.setEdges({PlanePath::segment(0, 0, 40, 0)});
    fixture.path.discretise();
    // Pose 4 is the last of the approach: even there the axis stays the given one and does not
    // jump to the face normal.
    for (int k = 0; k <= 4; ++k)
        EXPECT_TRUE(fixture.path.normals[k].IsEqual(fixture.path.firstNormal, 0.0)) << k;
}

// From an axis pointing down to the upward face normal: a half turn about an axis at right
// angles to the start axis, at a steady rate, with every pose defined.
TEST(Discretisation, OppositeAxesTurnSteadilyAboutAPerpendicularAxis)
{
    for (const gp_Dir start : {gp_Dir(0, 0, -1), gp_Dir(1e-9, 0, -1), gp_Dir(0.3, -0.2, -0.93)}) {
        PlanePath fixture;
        const int d = 10;
        fixture.path.discretisation = d;
        // Start and end are exactly opposite, so their cross product is zero and cannot supply an
        // axis to turn about.
        const gp_Dir end = start.Reversed();
        fixture.path.face =
            BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), end), -500, 500, -500, 500);
        fixture.path.firstNormal = start;
        // The cross product with the face normal lies in the plane, which keeps the edge on the
        // face for the tilted start too.
        fixture.setEdges({BRepBuilderAPI_MakeEdge(
            gp_Pnt(0, 0, 0),
            gp_Pnt(0, 0, 0).Translated(gp_Vec(end).Crossed(gp_Vec(0, 1, 0)) * 40))});
        fixture.path.discretise();
        const auto& N = fixture.path.normals;
        // Many perpendicular axes would do, so the one in use is read back from the first two
        // poses.
        const gp_Vec turnAxis = gp_Vec(N[0]).Crossed(gp_Vec(N[1]));
        // One step is 180 / 10 = 18 degrees, for a magnitude near 0.31. A zero vector would make
        // Normalized() raise an exception.
        ASSERT_GT(turnAxis.Magnitude(), 1e-6);
        for (int k = 0; k <= d; ++k) {
            EXPECT_NEAR(N[k].Angle(start), k * M_PI / d, 1e-6) << k;
            // A zero dot product keeps the normal in the plane across the axis; the angle check
            // alone would let it wander off sideways.
            EXPECT_LT(std::abs(gp_Vec(N[k]).Dot(turnAxis.Normalized())), 1e-6) << k;
        }
        EXPECT_LT(N[d].Angle(end), 1e-6);
    }
}

TEST(Discretisation, DownwardNormalsAreReversed)
{
    // The face normal points down here, so the samples must carry its opposite, (-0.1, 0, 1)
    // normalised.
    PlanePath fixture(gp_Dir(0.1, 0, -1));
    fixture.path.discretisation = 5;
    fixture.setEdges({PlanePath::segment(0, 0, 10, 0)});
    fixture.path.discretise();
    // The five edge samples, which follow the six approach poses.
    for (std::size_t i = 6; i < 11; ++i) {
        EXPECT_GT(fixture.path.normals[i].Z(), 0.0) << i;
        EXPECT_LT(fixture.path.normals[i].Angle(gp_Dir(-0.1, 0, 1)), 1e-9) << i;
    }
}

TEST(Discretisation, MethodTwoDescendsOntoTheFirstSample)
{
    PlanePath fixture;
    fixture.path.method = SolverMethod::ResolvedMotionRateCriteria;
    fixture.path.discretisation = 3;
    fixture.setEdges({PlanePath::segment(4, 5, 10, 5)});
    fixture.path.discretise();
    const auto& P = fixture.path.points;
    ASSERT_EQ(P.size(), 8u);
    // The descent starts 10 above the first sample and drops 2 per pose. The sixth height, 0, is
    // already the first edge sample, pose 5.
    const double heights[] = {10, 8, 6, 4, 2, 0};
    for (int k = 0; k < 6; ++k)
        EXPECT_LT(distance(P[k], gp_Pnt(4, 5, heights[k])), 1e-12) << k;
}

// What the user can pick must never crash: the problem is named and no pose is kept.
TEST(Discretisation, UnusablePathsAreRefusedWithNoPoses)
{
    struct
    {
        const char* name;
        // Breaks one thing in a fixture that already holds a valid edge.
        std::function<void(PlanePath&)> spoil;
        // Text that the error message must contain.
        const char* mentions;
    } cases[] = {
        {"no samples", [](PlanePath& f) { f.path.discretisation = 0; }, "at least 1"},
        {"a vertex among the edges",
         [](PlanePath& f) {
             // The sequence accepts any shape, so a vertex goes in without complaint and has to be
             // caught by discretise(). A good edge stands before it, whose poses must not survive
             // either.
             TopExp_Explorer vertices(PlanePath::segment(0, 0, 1, 0), TopAbs_VERTEX);
             f.path.edges.Append(vertices.Current());
         },
         "not an edge"},
        {"an edge off a curved face",
         [&](PlanePath& f) {
             // On a plane the kernel can work out an edge's 2D curve by projection, but on a
             // cylinder it must be stored with the edge. This segment was built without one, hence
             // the curved face.
             f.path.face = BRepBuilderAPI_MakeFace(gp_Cylinder(gp_Ax3(), 10), 0, 1, 0, 5);
         },
         "no curve on the face"},
    };
    for (auto& c : cases) {
        PlanePath fixture;
        fixture.setEdges({PlanePath::segment(0, 0, 10, 0)});
        c.spoil(fixture);
        try {
            fixture.path.discretise();
            // Reached only when nothing was thrown. It does not end the test, so the remaining
            // cases still run.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const DiscretisationError& error) {
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos)
                << c.name << ": " << error.what();
        }
        EXPECT_TRUE(fixture.path.points.empty()) << c.name;
        EXPECT_TRUE(fixture.path.normals.empty()) << c.name;
        EXPECT_TRUE(fixture.path.orientations.empty()) << c.name;
    }
}
