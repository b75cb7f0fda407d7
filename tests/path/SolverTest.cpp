// The three solvers on the curved face of a sample part: the stored rows put the tool where the
// poses say, as closely as each method's stopping rule allows.
#include "CriteriaSolver.h"
#include "KorlanMachine.h"
#include "KorlanPath.h"
#include "SampleParts.h"

#include <BRepTools.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

namespace {

// The curved top face of the sample cap: a cylinder, so the normal turns along the path.
TopoDS_Face capCurvedFace()
{
    return sampleFace("cylinder-cap.brep", GeomAbs_Cylinder);
}

struct Errors
{
    double position = 0.0; // mm
    double axisRad = 0.0;
};

// The largest distance between the forward kinematics of each row and its pose, over the
// poses from `first` (all of them by default) to the end, or to `end` when given.
Errors largestErrors(const KorlanPath& path, std::size_t first = 0, std::size_t end = 0)
{
    Errors worst;
    const std::size_t stop = end == 0 ? path.points.size() : end;
    for (std::size_t i = first; i < stop; ++i) {
        const JointRow& row = (*path.jointCoordinates)[i];
        for (double joint : {row.x, row.y, row.z, row.aDeg, row.cDeg})
            EXPECT_TRUE(std::isfinite(joint)) << "row " << i;
        gp_XYZ tip;
        gp_Mat R;
        path.machine->forwardKinematics(row.x, row.y, row.z, row.aDeg, row.cDeg, tip, R);
        worst.position = std::max(worst.position, (tip - path.points[i].XYZ()).Modulus());
        worst.axisRad = std::max(worst.axisRad, gp_Dir(R.Column(3)).Angle(path.normals[i]));
    }
    return worst;
}

struct SolvedCap : ::testing::Test
{
    SolvedCap()
    {
        machine.resetPlacements();
        path.machine = &machine;
        path.pivotOffset = machine.pivotOffset;
        path.toolLength = machine.tool->length;
        path.face = capCurvedFace();
        for (TopExp_Explorer edges(BRepTools::OuterWire(path.face), TopAbs_EDGE); edges.More();
             edges.Next())
            path.edges.Append(edges.Current());
        path.discretisation = 10;
    }

    // Discretises and solves the path; the errors over all of its poses.
    Errors solve(SolverMethod method)
    {
        path.method = method;
        path.clearResults();
        path.discretise();
        EXPECT_TRUE(path.compute());
        EXPECT_EQ(path.jointCoordinates->size(), path.points.size());
        return largestErrors(path);
    }

    // The poses sampled on the edges, after the approach (methods 0 and 1: d + 1 poses;
    // method 2: the five descent poses).
    std::size_t firstEdgePose() const
    {
        return path.method == SolverMethod::ResolvedMotionRateCriteria
            ? 5
            : std::size_t(path.discretisation) + 1;
    }
    std::size_t endOfEdgePoses() const
    {
        return firstEdgePose() + std::size_t(path.edges.Length() * path.discretisation);
    }

    KorlanMachine machine;
    KorlanPath path;
};

} // namespace

TEST_F(SolvedCap, TheSampleFaceIsAPath)
{
    ASSERT_FALSE(path.face.IsNull());
    EXPECT_GE(path.edges.Length(), 4);
}

TEST_F(SolvedCap, InverseKinematicsIsExact)
{
    const Errors errors = solve(SolverMethod::InverseKinematics);
    EXPECT_LT(errors.position, 1e-9);
    EXPECT_LT(errors.axisRad, 1e-9);
}

// The angular steps are taken in degrees without the 180/pi factor, so a run stops while a
// small angular error is left. The approach and retract frames turn about a fixed axis and
// are not all reachable by a five-axis machine: there the run stops at the best compromise.
TEST_F(SolvedCap, ResolvedMotionRateStopsCloseToEveryPose)
{
    const Errors all = solve(SolverMethod::ResolvedMotionRate);
    const Errors onEdges = largestErrors(path, firstEdgePose(), endOfEdgePoses());
    std::cout << "method 1: largest position error " << all.position << " mm, axis error "
              << all.axisRad << " rad; on the edges " << onEdges.position << " mm, "
              << onEdges.axisRad << " rad; iterations " << path.minNbIter << " to "
              << path.maxNbIter << std::endl;
    EXPECT_LT(all.position, 0.05);
    EXPECT_LT(all.axisRad, 0.15);
    EXPECT_LT(onEdges.position, 0.05);
    EXPECT_LT(onEdges.axisRad, 1e-3);
}

// The tip stays on the path; the axis is free to lean from the normal, the more so right
// after the start (the joints start at zero and reach the first point mostly by tilting).
TEST_F(SolvedCap, CriteriaKeepTheTipOnThePathAndTheAxisNearTheNormal)
{
    for (CriteriaKind criteria : {CriteriaKind::MiddleOfRanges, CriteriaKind::MeanPose}) {
        path.criteria = criteria;
        const Errors all = solve(SolverMethod::ResolvedMotionRateCriteria);
        const Errors onEdges = largestErrors(path, firstEdgePose(), endOfEdgePoses());
        std::cout << "method 2, criteria " << toInt(criteria) << ": largest position error "
                  << all.position << " mm, axis deviation " << all.axisRad << " rad, on the edges "
                  << onEdges.axisRad << " rad; iterations " << path.minNbIter << " to "
                  << path.maxNbIter << std::endl;
        EXPECT_LT(all.position, 0.15) << toInt(criteria);
        EXPECT_LT(onEdges.axisRad, kinematics::degToRad(machine.maxDeviation)) << toInt(criteria);
    }
}

// WF = 1: no joint weights, only the alignment acts, so the axis follows the normal more
// closely than with WF = 0, where w0 = 0 and the joints are only pulled towards the target.
TEST_F(SolvedCap, WeightFactorSharesOrientationAgainstJointDisplacement)
{
    machine.orientationFactor = 1.0;
    const Errors orientationOnly = solve(SolverMethod::ResolvedMotionRateCriteria);
    for (double weight : machine.jointWeights)
        EXPECT_EQ(weight, 0.0);
    EXPECT_GT(machine.orientationWeight, 0.9);

    machine.orientationFactor = 0.0;
    const Errors displacementOnly = solve(SolverMethod::ResolvedMotionRateCriteria);
    EXPECT_EQ(machine.orientationWeight, 0.0);
    EXPECT_LT(orientationOnly.axisRad, displacementOnly.axisRad);
}

// One step from a pose whose tip is already on the point: it moves only in the position's
// null space, towards the target joints with WF = 0 and towards the normal with WF = 1.
TEST(CriteriaSolverStep, EachWeightFactorImprovesItsOwnGoal)
{
    KorlanMachine machine;
    machine.resetPlacements();
    const gp_Pnt P(20, -10, 30);
    const gp_Dir N(0.3, 0.2, 0.93);
    JointRow onPoint;
    machine.inverseKinematics(P, gp_Dir(-0.2, 0.3, 0.93), onPoint.x, onPoint.y, onPoint.z,
                              onPoint.aDeg, onPoint.cDeg);
    const auto start = [&] { return solverVector(onPoint); };
    const auto axisDot = [&](const math_Vector& q) {
        gp_XYZ tip;
        gp_Mat R;
        kinematics::forward(machine.geometry(), jointsOf(q), tip, R);
        return R.Column(3).Dot(N.XYZ());
    };
    const auto tipError = [&](const math_Vector& q) {
        gp_XYZ tip;
        gp_Mat R;
        kinematics::forward(machine.geometry(), jointsOf(q), tip, R);
        return (tip - P.XYZ()).Modulus();
    };

    machine.orientationFactor = 0.0;
    const CriteriaTarget middle = middleOfRangesTarget(machine);
    const auto pull = [&](const math_Vector& q) {
        double sum = 0.0;
        for (SolverJoint j : solverJoints)
            sum += at(middle.weights, j) * std::pow(at(q, j) - at(middle.joints, j), 2);
        return sum;
    };
    CriteriaSolver towardsMiddle(machine, machine.pivotOffset, machine.tool->length, middle, 0.0);
    math_Vector q = start();
    towardsMiddle.iterate(q, P, N);
    EXPECT_LT(pull(q), pull(start()));
    EXPECT_LT(tipError(q), 1e-2);

    machine.orientationFactor = 1.0;
    const CriteriaTarget noPull = middleOfRangesTarget(machine);
    machine.updateOrientationWeight();
    CriteriaSolver towardsNormal(machine, machine.pivotOffset, machine.tool->length, noPull,
                                 machine.orientationWeight);
    q = start();
    towardsNormal.iterate(q, P, N);
    EXPECT_GT(axisDot(q), axisDot(start()));
    EXPECT_LT(tipError(q), 1e-2);
}

TEST(CriteriaTargets, UndefinedTargetsNeverGiveNaN)
{
    KorlanMachine machine;
    machine.resetPlacements();
    machine.Xmin = machine.Xmax = 0.0; // an axis with no travel
    KorlanPath path;
    path.machine = &machine;
    path.pivotOffset = machine.pivotOffset;
    path.toolLength = machine.tool->length;
    path.method = SolverMethod::ResolvedMotionRateCriteria;
    path.sampledFor = SolverMethod::ResolvedMotionRateCriteria;
    path.maxIter = 50;
    // Normals that cancel out: the mean pose has no axis.
    path.points = {gp_Pnt(0, 0, 10), gp_Pnt(10, 0, 10)};
    path.normals = {gp_Dir(1, 0, 0), gp_Dir(-1, 0, 0)};
    for (CriteriaKind criteria : {CriteriaKind::MiddleOfRanges, CriteriaKind::MeanPose}) {
        path.criteria = criteria;
        ASSERT_TRUE(path.compute());
        for (const JointRow& row : *path.jointCoordinates)
            for (double joint : {row.x, row.y, row.z, row.aDeg, row.cDeg})
                EXPECT_TRUE(std::isfinite(joint)) << "criteria " << toInt(criteria);
    }
    for (double weight : machine.jointWeights)
        EXPECT_TRUE(std::isfinite(weight));
}
