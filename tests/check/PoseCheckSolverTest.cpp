// The check's forward kinematics against the solvers' own residuals on a sample part: the poses
// it calls not reached are exactly those whose row the machine's kinematics put off the pose.
// The travel test of the check and of the export on the rows of a vertical face; the zone near
// A = 0 on the rows of flat faces.
#include "GCode.h"
#include "PathFixtures.h"
#include "PoseCheck.h"
#include "PoseCheckText.h"
#include "SamplePaths.h"

#include <BRepTools.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Wire.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
    const int above = int(
        std::count_if(residual.begin(), residual.end(), [&](double r) { return r > tolerance; }));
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
    for (SolverMethod method :
         {SolverMethod::InverseKinematics, SolverMethod::ResolvedMotionRate}) {
        PlanePath fixture;
        KorlanPath& path = fixture.path;
        path.face = sampleFace("cylinder-cap.brep", GeomAbs_Cylinder);
        ASSERT_FALSE(path.face.IsNull());
        for (TopExp_Explorer edges(BRepTools::OuterWire(path.face), TopAbs_EDGE); edges.More();
             edges.Next())
            path.edges.Append(edges.Current());
        path.discretisation = 10;
        path.method = method;
        path.discretise();
        ASSERT_TRUE(path.compute());
        const Residuals solver = residuals(fixture.machine, path);
        std::cout
            << "method " << toInt(method) << ": "
            << checkSummary(checkPath(fixture.machine, path, {}, PoseCheckSettings())).toStdString()
            << std::endl;

        for (double tolerance : {1e-6, 1e-3, 0.05}) {
            SCOPED_TRACE(testing::Message()
                         << "method " << toInt(method) << ", tolerance " << tolerance);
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

// The last approach pose onto a vertical face (its normal 28 degrees from X) has an axis whose
// z is a rounding below 0, hence A = 90.00000000000001 on a travel up to 90: the check and the
// export take it as on the bound. Past a bound by more than rounding, a joint stays outside,
// for the check, the export and the frame's status alike.
TEST(PoseCheckSolver, RoundingPastABoundIsWithinTheTravel)
{
    const double turn = kinematics::degToRad(28.0);
    const gp_Dir normal(std::cos(turn), std::sin(turn), 0.0);
    PlanePath fixture(normal);
    const gp_XYZ along = normal.XYZ() ^ gp_XYZ(0.0, 0.0, 1.0), height(0.0, 0.0, 5.0);
    fixture.setEdges(
        {BRepBuilderAPI_MakeEdge(gp_Pnt(height - 10.0 * along), gp_Pnt(height + 10.0 * along))});
    fixture.path.discretisation = 5;
    fixture.path.method = SolverMethod::InverseKinematics;
    fixture.path.discretise();
    ASSERT_TRUE(fixture.path.compute());
    const std::vector<JointRow>& rows = *fixture.path.jointCoordinates;
    CheckedMachine machine = checkedMachine(fixture.machine);
    ASSERT_EQ(at(machine.limits.upper, Joint::A), 90.0);
    const double highestA =
        std::max_element(rows.begin(), rows.end(), [](const JointRow& a, const JointRow& b) {
            return a.aDeg < b.aDeg;
        })->aDeg;
    ASSERT_GT(highestA, 90.0) << "the rounding this test is about";

    const PoseCheck check = checkPath(fixture.machine, fixture.path, {}, PoseCheckSettings());
    EXPECT_TRUE(check.runnable()) << checkSummary(check).toStdString();
    EXPECT_EQ(
        gcodeRefusal(rows, machine.limits, GCodeMotion{}, false).value_or(QString()).toStdString(),
        "");

    at(machine.limits.lower, Joint::C) = 0.0; // a bound at 0 allows the rounding of 1
    const double xLower = at(machine.limits.lower, Joint::X);
    const struct
    {
        Joint joint;
        double value;
        bool inside;
    } cases[] = {
        {Joint::A, std::nextafter(90.0, 100.0), true},
        {Joint::A, 90.0 + 1e-12, false},
        {Joint::X, std::nextafter(xLower, -1000.0), true},
        {Joint::X, xLower - 1e-11, false},
        {Joint::C, -1e-16, true},
        {Joint::C, -1e-14, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "joint " << jointLetter(c.joint) << " at " << c.value);
        std::vector<JointRow> table(3, rows.back());
        table[1].aDeg = 45.0;
        table[1].cDeg = 10.0;
        table[1][c.joint] = c.value;
        EXPECT_EQ(withinTravel(table[1], machine.limits), c.inside);
        const PoseCheck rowsAlone = checkPoses(
            machine, {}, {}, table, SolverMethod::InverseKinematics, {}, PoseCheckSettings());
        const bool outside =
            std::any_of(rowsAlone.findings.begin(), rowsAlone.findings.end(),
                        [](const PoseFinding& f) { return f.kind == FindingKind::OutsideTravel; });
        EXPECT_EQ(outside, !c.inside);
        EXPECT_EQ(gcodeRefusal(table, machine.limits, GCodeMotion{}, false).has_value(), !c.inside);
    }
}

// A three-axis job, the plate's top face by methods 0 and 1, keeps every row within the zone
// near A = 0 and C still: nothing to note, where each of its 502 poses once was. Method 2 as
// written turns C round the cylinder cap's top face with A in the zone: noted there.
TEST(PoseCheckSolver, TheZoneNearAZeroIsNotedWhereTheSolverTurnsC)
{
    const struct
    {
        const char* part;
        std::size_t face;
        int method;
        bool exactAngleSteps;
        bool noted;
    } cases[] = {
        {"plate.brep", 1, 0, false, false},
        {"plate.brep", 1, 1, false, false},
        {"plate.brep", 1, 1, true, false},
        {"cylinder-cap.brep", 4, 2, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.part << " face " << c.face << " method " << c.method
                                        << (c.exactAngleSteps ? " exact" : ""));
        FacePath sample(samplePartFaces(c.part).at(c.face));
        ASSERT_TRUE(sample.solve(c.method, c.exactAngleSteps));
        const std::vector<JointRow>& rows = *sample.path.jointCoordinates;
        const auto inZone = [](const JointRow& row) { return std::abs(row.aDeg) < 1.0; };
        const int zoneRows = int(std::count_if(rows.begin(), rows.end(), inZone));
        const PoseCheck check = checkPath(sample.machine, sample.path,
                                          sample.path.stoppedAtIterationLimit, PoseCheckSettings());
        const auto note =
            std::find_if(check.findings.begin(), check.findings.end(),
                         [](const PoseFinding& f) { return f.kind == FindingKind::NearVertical; });
        const bool noted = note != check.findings.end();
        if (!c.noted) {
            EXPECT_EQ(zoneRows, int(rows.size())) << "a job wholly in the zone";
            EXPECT_FALSE(noted) << (noted ? findingRange(*note).toStdString() : "");
            continue;
        }
        ASSERT_TRUE(noted);
        EXPECT_GT(note->count, zoneRows / 2);
        EXPECT_LE(note->count, zoneRows);
        EXPECT_TRUE(inZone(rows[std::size_t(note->first)])
                    && inZone(rows[std::size_t(note->last)]));
    }
}

// Sampled coarsely (three samples per edge), a path's steps are as long as the gap between two
// edges that do not meet, so the steps' median hides it; the edges' ends tell it. Edges that
// meet make no jump at their corner, whatever the method's framing before the first edge.
TEST(PoseCheckSolver, AMoveBetweenEdgesThatDoNotMeetIsAJumpAtAnyDiscretisation)
{
    const struct
    {
        const char* name;
        SolverMethod method;
        double secondEdgeStartY; // -20: the edges meet at their corner
        int jumpPose;            // -1: no jump
    } cases[] = {
        {"apart, method 0", SolverMethod::InverseKinematics, 20.0, 4 + 3},
        {"apart, method 1", SolverMethod::ResolvedMotionRate, 20.0, 4 + 3},
        {"meeting, method 0", SolverMethod::InverseKinematics, -20.0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlanePath fixture;
        fixture.setEdges({PlanePath::segment(-40, -20, 40, -20),
                          PlanePath::segment(40, c.secondEdgeStartY, -40, 60)});
        fixture.path.discretisation = 3;
        fixture.path.method = c.method;
        fixture.path.discretise();
        ASSERT_TRUE(fixture.path.compute());
        const PoseCheck check = checkPath(fixture.machine, fixture.path, {}, PoseCheckSettings());
        const auto jump =
            std::find_if(check.findings.begin(), check.findings.end(), [](const PoseFinding& f) {
                return f.kind == FindingKind::Jump && f.measure == Measure::Linear;
            });
        if (c.jumpPose < 0) {
            EXPECT_EQ(jump, check.findings.end()) << checkSummary(check).toStdString();
            continue;
        }
        ASSERT_NE(jump, check.findings.end()) << checkSummary(check).toStdString();
        EXPECT_EQ(jump->count, 1);
        EXPECT_EQ(jump->worstPose, c.jumpPose);
        EXPECT_NEAR(jump->worst, 40.0, 1e-6);
        // The same rows with nothing known of their edges: the statistics alone miss it.
        const PoseCheck rowsAlone =
            checkPoses(checkedMachine(fixture.machine), fixture.path.points, fixture.path.normals,
                       *fixture.path.jointCoordinates, c.method, {}, PoseCheckSettings());
        EXPECT_TRUE(rowsAlone.runnable()) << checkSummary(rowsAlone).toStdString();
    }
}
