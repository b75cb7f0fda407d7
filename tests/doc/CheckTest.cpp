// The check that follows every compute, the thresholds the user sets for it, and showing one
// frame of the result as the check's panel and plot ask.
#include "DocumentRecord.h"
#include "MireloDoc.h"
#include "PoseCheckText.h"
#include "ScriptedDocument.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A document answered by a script, the machine ready, no 3D view; the path is the outer
// wire of the given face.
struct Check : ::testing::Test, ScriptedDocument
{
    void pickOuterWire(const char* part, GeomAbs_SurfaceType type)
    {
        pickOuterWireOfLoneFace(part, type);
        // The pick forgot any results (an empty summary); the compute's check comes next.
        summaries.clear();
    }

    bool hasFinding(FindingKind kind, Measure measure) const
    {
        return std::any_of(
            doc.check.findings.begin(), doc.check.findings.end(),
            [&](const PoseFinding& f) { return f.kind == kind && f.measure == measure; });
    }

    QSignalSpy summaries{&doc, &MireloDoc::checked};
};

} // namespace

// Around the vertical face of the cap method 0 swings C by half a turn: the compute says so in
// one line, and the check covers every pose.
TEST_F(Check, AComputeChecksEveryRowAndSumsItUp)
{
    pickOuterWire("cylinder-cap.brep", GeomAbs_Cylinder);
    doc.path.method = SolverMethod::InverseKinematics;
    doc.slotCompute();
    ASSERT_TRUE(doc.computed);
    EXPECT_TRUE(prompts.asked().empty());

    EXPECT_EQ(doc.check.poses, int(doc.path.points.size()));
    EXPECT_EQ(doc.check.rows, int(doc.path.jointCoordinates->size()));
    EXPECT_EQ(doc.checkedRows().size(), doc.path.jointCoordinates->size());
    EXPECT_TRUE(hasFinding(FindingKind::Jump, Measure::C));
    EXPECT_FALSE(hasFinding(FindingKind::NotReached, Measure::Tip))
        << "method 0 reaches every pose";
    ASSERT_EQ(summaries.size(), 1);
    const QString summary = summaries[0][0].toString();
    EXPECT_EQ(summary, checkSummary(doc.check));
    EXPECT_TRUE(summary.startsWith(QString::number(doc.check.poses) + QStringLiteral(" poses: ")));
    EXPECT_TRUE(summary.contains(QStringLiteral("C swing at"))) << summary.toStdString();
}

// A row moved off its pose is found at the default tolerance and not at a wider one; the
// thresholds stay the document's.
TEST_F(Check, ChangedTolerancesCheckAgain)
{
    pickOuterWire("plate.brep", GeomAbs_Plane);
    doc.path.method = SolverMethod::InverseKinematics;
    doc.path.discretisation = 5;
    doc.slotCompute();
    ASSERT_TRUE(doc.computed);
    EXPECT_FALSE(hasFinding(FindingKind::NotReached, Measure::Tip));

    (*doc.path.jointCoordinates)[3].x += 0.5;
    doc.recheck();
    EXPECT_TRUE(hasFinding(FindingKind::NotReached, Measure::Tip));

    PoseCheckSettings wide = doc.checkSettings;
    wide.tipToleranceMm = 1.0;
    doc.setCheckSettings(wide);
    EXPECT_EQ(doc.checkSettings.tipToleranceMm, 1.0);
    EXPECT_FALSE(hasFinding(FindingKind::NotReached, Measure::Tip));
    EXPECT_EQ(summaries.size(), 3);
    EXPECT_EQ(summaries.last()[0].toString(), checkSummary(doc.check));
}

// A cancelled run has no result: the last check is dropped and the summary is empty.
TEST_F(Check, ACancelledComputeLeavesNothingChecked)
{
    pickOuterWire("plate.brep", GeomAbs_Plane);
    doc.path.method = SolverMethod::InverseKinematics;
    doc.path.discretisation = 5;
    doc.slotCompute();
    ASSERT_GT(doc.check.poses, 0);

    doc.computed = false;
    doc.path.method = SolverMethod::ResolvedMotionRateCriteria;
    prompts.duringProgress = [](KorlanPath& path, int) { path.slotCancel(); };
    doc.slotCompute();
    ASSERT_FALSE(doc.computed);
    EXPECT_EQ(doc.check.poses, 0);
    EXPECT_TRUE(doc.check.findings.empty());
    EXPECT_TRUE(doc.checkedRows().empty());
    ASSERT_EQ(summaries.size(), 2);
    EXPECT_TRUE(summaries[1][0].toString().isEmpty());
}

TEST_F(Check, ShowFrameAtPosesThatRowAndAnnouncesIt)
{
    std::vector<JointRow> table;
    for (int i = 0; i < 4; ++i)
        table.push_back({10.0 * i, -5.0, 200.0 + i, 30.0, 45.0 * i});
    doc.path.jointCoordinates = table;
    doc.frameCount = 4;
    doc.computed = true;
    QSignalSpy shown(&doc, &MireloDoc::frameShown);

    struct Case
    {
        int asked;
        int shown;
    };
    // Out of the table wraps as the steps do.
    for (const Case c : {Case{2, 2}, Case{0, 0}, Case{4, 0}, Case{-1, 3}}) {
        SCOPED_TRACE(c.asked);
        shown.clear();
        EXPECT_TRUE(doc.showFrameAt(c.asked));
        EXPECT_EQ(doc.currentFrame, c.shown);
        EXPECT_DOUBLE_EQ(doc.machine.tableXY.currentPlacement.TranslationPart().X(),
                         10.0 * c.shown);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0][0].toInt(), c.shown);
        EXPECT_EQ(shown[0][1].toInt(), 4);
    }
    // The steps announce their frame the same way.
    shown.clear();
    doc.slotAnimStepForward();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0][0].toInt(), 0);
    EXPECT_TRUE(prompts.asked().empty());

    doc.computed = false;
    shown.clear();
    EXPECT_FALSE(doc.showFrameAt(1));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(prompts.summary(), QStringList{"Warning: Nothing computed !"});
}

// New travel limits check the rows again at once: an X travel the rows leave is found, and the
// old limits find nothing again; the rows themselves stay.
TEST_F(Check, EditedLimitsCheckTheRowsAgain)
{
    pickOuterWire("plate.brep", GeomAbs_Plane);
    doc.path.method = SolverMethod::InverseKinematics;
    doc.path.discretisation = 5;
    doc.slotCompute();
    ASSERT_TRUE(doc.computed);
    const auto outsideX = [&] {
        return std::any_of(
            doc.check.findings.begin(), doc.check.findings.end(), [](const PoseFinding& f) {
                return f.kind == FindingKind::OutsideTravel && f.measure == Measure::X;
            });
    };
    ASSERT_FALSE(outsideX());
    const std::vector<JointValues> rows = jointValuesOf(*doc.path.jointCoordinates);
    double lowestX = rows.front().x;
    for (const JointValues& row : rows)
        lowestX = std::min(lowestX, row.x);
    const MachineLimits before{
        doc.machine.Cmin, doc.machine.Cmax, doc.machine.Amin, doc.machine.Amax, doc.machine.Xmin,
        doc.machine.Xmax, doc.machine.Ymin, doc.machine.Ymax, doc.machine.Zmin, doc.machine.Zmax};
    prompts.machineEdits.push_back([&](MachineLimits& limits) {
        limits.Xmax = lowestX + 1.0;
        return true;
    });
    prompts.machineEdits.push_back([&](MachineLimits& limits) {
        limits = before;
        return true;
    });

    doc.slotEditMachine();
    EXPECT_TRUE(outsideX());
    EXPECT_EQ(summaries.last()[0].toString(), checkSummary(doc.check));
    EXPECT_TRUE(doc.computed);
    EXPECT_EQ(jointValuesOf(*doc.path.jointCoordinates), rows);

    doc.slotEditMachine();
    EXPECT_FALSE(outsideX());
    EXPECT_TRUE(prompts.warnings().isEmpty());
}
