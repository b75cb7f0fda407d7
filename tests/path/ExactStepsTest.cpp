// The two ways methods 1 and 2 add their angular steps: as they come, in radians to degrees
// (the default, whose tables must never change), and exact, turned into degrees, which
// converges.
#include "CriteriaSolver.h"
#include "ResolvedRateSolver.h"
#include "SamplePaths.h"
#include "TestShapes.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <gp_Cone.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>

namespace {

// FNV-1a over the bits of every joint of every row: equal only for bit-identical tables.
std::uint64_t digest(const std::vector<JointRow>& rows)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const JointRow& row : rows)
        for (double joint : {row.x, row.y, row.z, row.aDeg, row.cDeg}) {
            unsigned char bytes[sizeof joint];
            std::memcpy(bytes, &joint, sizeof joint);
            for (unsigned char byte : bytes)
                hash = (hash ^ byte) * 1099511628211ULL;
        }
    return hash;
}

} // namespace

// Digests of the tables that the steps added as they come gave before the exact option existed, on
// the first face of each sample part, discretisation 5.
TEST(ExactAngleSteps, OffKeepsEveryTableBitIdentical)
{
    const struct
    {
        const char* part;
        int method;
        int criteria;
        std::uint64_t table;
    } cases[] = {
        {"plate.brep", 1, 0, 0x500d173ebf33d1dbULL},
        {"plate.brep", 2, 0, 0xf6b9e30ab573adafULL},
        {"plate.brep", 2, 1, 0x3e35780fbb394db3ULL},
        {"cylinder-cap.brep", 1, 0, 0xab0688f06c7fcf96ULL},
        {"cylinder-cap.brep", 2, 0, 0xd05ea65e44f3dea2ULL},
        {"cylinder-cap.brep", 2, 1, 0xe725f071a6cfa569ULL},
    };
    for (const auto& c : cases) {
        FacePath sample(samplePartFaces(c.part).front(), 5);
        sample.path.criteria = *criteriaKindFromInt(c.criteria);
        ASSERT_TRUE(sample.solve(c.method, false));
        EXPECT_EQ(digest(*sample.path.jointCoordinates), c.table)
            << c.part << " method " << c.method << " criteria " << c.criteria;
    }
}

namespace {

// Every face of the sample parts and curved faces made here: a sphere cap, a cone, a torus.
std::vector<std::pair<std::string, TopoDS_Face>> exactStepFaces()
{
    std::vector<std::pair<std::string, TopoDS_Face>> faces;
    for (const char* part : {"cylinder-cap.brep", "plate.brep", "plate-with-hole.brep"}) {
        int index = 0;
        for (const TopoDS_Face& face : samplePartFaces(part))
            faces.emplace_back(std::string(part) + " face " + std::to_string(index++), face);
    }
    const gp_Ax3 up(gp_Pnt(0, 0, 20), gp_Dir(0, 0, 1));
    faces.emplace_back("sphere cap",
                       BRepBuilderAPI_MakeFace(gp_Sphere(up, 80), 0, 2 * M_PI, 0.6, 1.3).Face());
    faces.emplace_back("cone",
                       BRepBuilderAPI_MakeFace(gp_Cone(up, 0.5, 60), 0, 2 * M_PI, -30, 20).Face());
    faces.emplace_back("torus",
                       BRepBuilderAPI_MakeFace(gp_Torus(up, 70, 25), 0, 1.5, 0.2, 1.4).Face());
    return faces;
}

struct PoseErrors
{
    double positionMm;
    double axisRad;
};

PoseErrors poseErrors(KorlanMachine& machine, const math_Vector& q, const gp_Pnt& P,
                      const gp_Dir& N)
{
    gp_XYZ tip;
    gp_Mat R;
    kinematics::forward(machine.geometry(), jointsOf(q), tip, R);
    return {(tip - P.XYZ()).Modulus(), gp_Dir(R.Column(3)).Angle(N)};
}

} // namespace

TEST(ExactAngleSteps, Method1ConvergesInAFewNewtonStepsOnEveryEdgePose)
{
    for (const auto& [name, face] : exactStepFaces()) {
        FacePath sample(face);
        sample.solve(1, true);
        const KorlanPath& path = sample.path;
        ResolvedRateSolver solver(sample.machine, path.pivotOffset, path.toolLength, true);
        const std::size_t first = std::size_t(path.discretisation) + 1;
        const std::size_t end = first + std::size_t(path.edges.Length() * path.discretisation);
        math_Vector q = solverVector();
        unsigned long most = 0;
        double worstTip = 0, worstAxis = 0;
        for (std::size_t i = 0; i < end; ++i) {
            const unsigned long k =
                solver.solve(q, path.points[i], path.orientations[i], path.precision, path.maxIter);
            if (i < first)
                continue;
            const JointRow& row = (*path.jointCoordinates)[i];
            const JointRow replayed = jointsOf(q);
            EXPECT_TRUE(row.x == replayed.x && row.y == replayed.y && row.z == replayed.z
                        && row.aDeg == replayed.aDeg && row.cDeg == replayed.cDeg)
                << name << ": the replay is the run, pose " << i;
            const PoseErrors errors =
                poseErrors(sample.machine, q, path.points[i], path.normals[i]);
            most = std::max(most, k);
            worstTip = std::max(worstTip, errors.positionMm);
            worstAxis = std::max(worstAxis, errors.axisRad);
        }
        EXPECT_LE(most, 10u) << name;
        EXPECT_LT(worstTip, 1e-3) << name;
        EXPECT_LT(worstAxis, 1e-6) << name;
    }
}

namespace {

// Replays a method 2 run pose by pose, as the run does, with the target and weight it used.
struct CriteriaReplay
{
    CriteriaReplay(FacePath& sample, bool exactAngleSteps)
        : path(sample.path)
        , target(path.criteria == CriteriaKind::MiddleOfRanges
                     ? middleOfRangesTarget(sample.machine)
                     : meanPoseTarget(sample.machine, path.points, path.normals))
        , solver(sample.machine, path.pivotOffset, path.toolLength, target,
                 sample.machine.orientationWeight, exactAngleSteps)
    {}

    // Solves pose i from where pose i - 1 left q; the iterations it took.
    unsigned long next(std::size_t i)
    {
        return solver.solve(q, path.points[i], path.normals[i], path.precision, path.maxIter);
    }

    const KorlanPath& path;
    CriteriaTarget target;
    CriteriaSolver solver;
    math_Vector q = solverVector();
};

} // namespace

TEST(ExactAngleSteps, Method2KeepsTheTipOnThePathAndConverges)
{
    for (int criteria : {0, 1})
        for (const auto& [name, face] : exactStepFaces()) {
            FacePath sample(face);
            sample.path.criteria = *criteriaKindFromInt(criteria);
            sample.solve(2, true);
            CriteriaReplay replay(sample, true);
            const std::size_t n = sample.path.points.size();
            std::size_t converged = 0;
            unsigned long most = 0;
            double worstTip = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const unsigned long k = replay.next(i);
                most = std::max(most, k);
                if (k >= sample.path.maxIter)
                    continue;
                ++converged;
                worstTip = std::max(worstTip,
                                    poseErrors(sample.machine, replay.q, sample.path.points[i],
                                               sample.path.normals[i])
                                        .positionMm);
            }
            EXPECT_LT(worstTip, 1e-3) << name << " criteria " << criteria;
            EXPECT_EQ(converged, n) << name << " criteria " << criteria;
            EXPECT_LT(most, sample.path.maxIter / 100) << name << " criteria " << criteria;
        }
}

namespace {

// One curved face under one criteria: each is a test of its own, so that they run side by
// side (the steps added as they come iterate to the limit on most poses, which takes a while).
struct CriteriaComparison
{
    std::string face;
    int criteria;
};

void PrintTo(const CriteriaComparison& c, std::ostream* out)
{
    *out << c.face << ", criteria " << c.criteria;
}

std::vector<CriteriaComparison> curvedFaceComparisons()
{
    std::vector<CriteriaComparison> cases;
    for (int criteria : {0, 1})
        for (const auto& [name, face] : exactStepFaces())
            if (name.rfind("plate", 0) != 0) // flat faces: the curved ones make the harder case
                cases.push_back({name, criteria});
    return cases;
}

std::string comparisonName(const ::testing::TestParamInfo<CriteriaComparison>& info)
{
    std::string name = info.param.face + " criteria " + std::to_string(info.param.criteria);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

TopoDS_Face exactStepFace(const std::string& name)
{
    for (const auto& [faceName, face] : exactStepFaces())
        if (faceName == name)
            return face;
    return {};
}

class ExactAngleStepsCriterion : public ::testing::TestWithParam<CriteriaComparison>
{};

} // namespace

// Pose by pose, the exact steps end with a criterion no worse than the steps added as they come
// reach (these stop at maxIter on most poses, with the tip up to about 0.01 mm off the path there,
// which lowers their criterion by some 1e-8: hence the margin). Where the normal passes
// the vertical, two runs may carry on in the two mirror branches (C half a turn apart, A of
// the other sign), which the weights rank differently; such poses are not compared.
// Both runs are replayed from the discretised path alone: the target of criteria 2 comes from
// its points and normals, so no compute of the whole path is needed first.
TEST_P(ExactAngleStepsCriterion, Method2EndsWithACriterionNoWorseThanAsWritten)
{
    const auto& [name, criteria] = GetParam();
    const TopoDS_Face face = exactStepFace(name);
    ASSERT_FALSE(face.IsNull()) << name;
    FacePath sample(face, 5);
    sample.path.criteria = *criteriaKindFromInt(criteria);
    sample.discretise(2, false);
    CriteriaReplay asWritten(sample, false), exact(sample, true);
    for (std::size_t i = 0; i < sample.path.points.size(); ++i) {
        asWritten.next(i);
        exact.next(i);
        const double turn =
            std::remainder(at(exact.q, SolverJoint::C) - at(asWritten.q, SolverJoint::C), 360.0);
        if (std::abs(turn) > 90.0)
            continue;
        const gp_Dir& N = sample.path.normals[i];
        EXPECT_LE(exact.solver.criterion(exact.q, N), exact.solver.criterion(asWritten.q, N) + 1e-6)
            << name << " criteria " << criteria << " pose " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(CurvedFaces, ExactAngleStepsCriterion,
                         ::testing::ValuesIn(curvedFaceComparisons()), comparisonName);

// A turned part's end face, square to the C axis, and a flat helical ramp like a thread's
// flank once made method 2 swing a pose between two turns, each lowering the criterion only by
// taking the tip off the path, until the iteration limit: 0.67 mm off at A = 7.2 degrees. Every
// pose must now converge, with its tip on its point and the criterion at a minimum along the
// path: no small turn of C or A, the tip kept on the point, lowers it.
TEST(ExactAngleSteps, Method2ConvergesOnEveryPoseOfTurnedAndHelicalFaces)
{
    std::vector<std::pair<std::string, TopoDS_Face>> faces;
    int index = 0;
    for (const TopoDS_Face& face : testshapes::turnedPartFaces())
        faces.emplace_back("turned part face " + std::to_string(index++), face);
    faces.emplace_back("helical ramp", testshapes::helicalRamp(30.0, 10.0, 3.0, 1.0));
    const double turnDeg = 0.01;
    for (int criteria : {0, 1})
        for (const auto& [name, face] : faces) {
            SCOPED_TRACE(name + " criteria " + std::to_string(criteria));
            FacePath sample(face);
            sample.path.criteria = *criteriaKindFromInt(criteria);
            ASSERT_TRUE(sample.solve(2, true));
            const KorlanPath& path = sample.path;
            EXPECT_EQ(path.posesAtIterationLimit, 0u);
            EXPECT_LT(path.maxNbIter, 50u);
            CriteriaReplay replay(sample, true);
            double worstTip = 0, worstDrop = 0;
            for (std::size_t i = 0; i < path.points.size(); ++i) {
                const math_Vector q = solverVector((*path.jointCoordinates)[i]);
                worstTip = std::max(
                    worstTip,
                    poseErrors(sample.machine, q, path.points[i], path.normals[i]).positionMm);
                const double reached = replay.solver.criterion(q, path.normals[i]);
                for (SolverJoint joint : rotaryJoints)
                    for (double turn : {-turnDeg, turnDeg}) {
                        math_Vector turned = q;
                        at(turned, joint) += turn;
                        const double there =
                            replay.solver.criterionOnPath(turned, path.points[i], path.normals[i]);
                        worstDrop = std::max(worstDrop, reached - there);
                    }
            }
            EXPECT_LT(worstTip, 1e-9);
            EXPECT_LE(worstDrop, 1e-12);
        }
}
