// The check's forward kinematics against the solvers' own residuals on a sample part: the poses
// it calls not reached are exactly those whose row the machine's kinematics put off the pose.
#include "PathFixtures.h"
#include "PoseCheck.h"
#include "PoseCheckText.h"

#include <BRepTools.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Wire.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <optional>

namespace {

struct Residuals
{
    std::vector<double> tipMm;
    std::vector<double> axisDeg;
};

// The residual of every row as the solvers measure it, through the machine's kinematics.
Residuals residuals(const KorlanMachine& machine, const KorlanPath& path)
{
    Residuals result;
    for (std::size_t i = 0; i < path.points.size(); ++i) {
        const JointRow& row = (*path.jointCoordinates)[i];
        gp_XYZ tip;
        gp_Mat R;
        machine.forwardKinematics(row.x, row.y, row.z, row.aDeg, row.cDeg, tip, R);
        result.tipMm.push_back((tip - path.points[i].XYZ()).Modulus());
        result.axisDeg.push_back(kinematics::radToDeg(gp_Dir(R.Column(3)).Angle(path.normals[i])));
    }
    return result;
}

std::optional<PoseFinding> notReached(const PoseCheck& check, Measure measure)
{
    for (const PoseFinding& finding : check.findings)
        if (finding.kind == FindingKind::NotReached && finding.measure == measure)
            return finding;
    return std::nullopt;
}

// The finding must count the residuals above the tolerance and name the largest.
void expectAgreement(const std::optional<PoseFinding>& finding, const std::vector<double>& residual,
                     double tolerance, double slack)
{
    const int above = int(std::count_if(residual.begin(), residual.end(),
                                        [&](double r) { return r > tolerance; }));
    if (above == 0) {
        EXPECT_FALSE(finding);
        return;
    }
    ASSERT_TRUE(finding);
    EXPECT_EQ(finding->count, above);
    const auto worst = std::max_element(residual.begin(), residual.end());
    EXPECT_EQ(finding->worstPose, int(worst - residual.begin()));
    EXPECT_NEAR(finding->worst, *worst, slack);
}

} // namespace

TEST(PoseCheckSolver, AgreesWithTheSolversResidualsOnTheSampleCap)
{
    for (SolverMethod method : {SolverMethod::InverseKinematics, SolverMethod::ResolvedMotionRate}) {
        PlanePath fixture;
        KorlanPath& path = fixture.path;
        path.face = sampleFace("cylinder-cap.brep", GeomAbs_Cylinder);
        ASSERT_FALSE(path.face.IsNull());
        for (TopExp_Explorer edges(BRepTools::OuterWire(path.face), TopAbs_EDGE); edges.More(); edges.Next())
            path.edges.Append(edges.Current());
        path.discretisation = 10;
        path.method = method;
        path.discretise();
        ASSERT_TRUE(path.compute());
        const Residuals solver = residuals(fixture.machine, path);
        std::cout << "method " << toInt(method) << ": "
                  << checkSummary(checkPath(fixture.machine, path, {}, PoseCheckSettings())).toStdString()
                  << std::endl;

        for (double tolerance : {1e-6, 1e-3, 0.05}) {
            SCOPED_TRACE(testing::Message() << "method " << toInt(method) << ", tolerance " << tolerance);
            PoseCheckSettings settings;
            settings.tipToleranceMm = tolerance;
            settings.axisToleranceDeg = tolerance;
            const PoseCheck check = checkPath(fixture.machine, path, {}, settings);
            EXPECT_EQ(check.poses, int(path.points.size()));
            expectAgreement(notReached(check, Measure::Tip), solver.tipMm, tolerance, 1e-9);
            // The check takes the angle from a cosine, whose rounding near 0 is about 1e-6 degrees.
            expectAgreement(notReached(check, Measure::ToolAxis), solver.axisDeg, tolerance, 1e-5);
        }
    }
}
