// The commands that edit the document through a dialog, answered by a script as a user would.
#include "MireloDoc.h"
#include "ScriptedDocument.h"

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Ask = ScriptedPrompts::Ask;

// A document whose machine is ready, answered by a script, with no 3D view.
struct EditFixture : ::testing::Test, ScriptedDocument
{
    EditFixture()
    {
        placeMachineSolids();
        // Set by hand, with no solver run, so that a test can tell a command that discards the
        // results (false afterwards) from one that keeps them.
        doc.computed = true;
    }

    // Keeps the order and drops the texts, so one comparison proves both which questions came and
    // that no warning came between or after them.
    std::vector<Ask> kindsAsked() const
    {
        std::vector<Ask> kinds;
        for (const ScriptedPrompts::Question& question : prompts.asked())
            kinds.push_back(question.ask);
        return kinds;
    }
};

// Read from the base placement, which is what an edit of the tool length moves.
double headHeight(const MireloDoc& doc)
{
    return doc.machine.tableZ.basePlacement.TranslationPart().Z();
}

double topOf(const TopoDS_Shape& shape)
{
    Bnd_Box box;
    // The two false flags leave out any triangulation and the shape's tolerances. The box then
    // fits the geometry itself, closely enough to compare to 1e-6.
    BRepBndLib::AddOptimal(shape, box, false, false);
    return box.CornerMax().Z();
}

// Every ordered comparison with NaN is false, so a check written as "refuse if too small" would
// let it through.
const double notANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST_F(EditFixture, OptionsAcceptedStoreTheValuesAndRecomputeTheWeights)
{
    // Runs while slotOptions waits for its answer: the expectations see the values the dialog
    // opens with, the assignments play the user's typing, and returning true is OK.
    prompts.optionEdits.push_back([](SolverOptions& options) {
        EXPECT_EQ(options.method, SolverMethod::ResolvedMotionRate);
        EXPECT_EQ(options.criteria, CriteriaKind::MiddleOfRanges);
        EXPECT_EQ(options.precision, 0.0001);
        EXPECT_EQ(options.discretisation, 50);
        EXPECT_EQ(options.maxIter, 10000u);
        EXPECT_EQ(options.maxDeviation, 15.0);
        EXPECT_EQ(options.orientationFactor, 0.8);
        options.method = SolverMethod::ResolvedMotionRateCriteria;
        options.criteria = CriteriaKind::MeanPose;
        options.orientationFactor = 0.35;
        options.discretisation = 12;
        options.precision = 0.01;
        options.maxIter = 300;
        options.maxDeviation = 20.0;
        return true;
    });
    doc.slotOptions();
    EXPECT_EQ(kindsAsked(), std::vector{Ask::EditOptions});
    EXPECT_EQ(doc.path.method, SolverMethod::ResolvedMotionRateCriteria);
    EXPECT_EQ(doc.path.criteria, CriteriaKind::MeanPose);
    EXPECT_EQ(doc.path.discretisation, 12);
    EXPECT_EQ(doc.path.precision, 0.01);
    EXPECT_EQ(doc.path.maxIter, 300u);
    EXPECT_EQ(doc.machine.maxDeviation, 20.0);
    EXPECT_DOUBLE_EQ(doc.machine.orientationFactor, 0.35);
    // The weight depends on both edited values: 0.35 * cos(20 deg) is about 0.3289. Had the old
    // deviation of 15 degrees been used, it would be about 0.3381 and fail here.
    EXPECT_NEAR(doc.machine.orientationWeight, 0.35 * std::cos(20 * M_PI / 180), 1e-12);
    EXPECT_GT(doc.machine.jointWeights[1], 0.0);
    EXPECT_FALSE(doc.computed);
}

TEST_F(EditFixture, DialogsClosedWithoutOkChangeNothing)
{
    // Copied before any slot runs, since the check is against this document's own state and not
    // against fixed defaults.
    const double xmin = doc.machine.Xmin;
    const SolverMethod method = doc.path.method;
    const gp_Pnt first = doc.path.firstPoint;
    const double length = doc.machine.tool->length;
    // Each answer changes the values shown, then closes the dialog without OK.
    prompts.optionEdits.push_back([](SolverOptions& options) {
        options.method = SolverMethod::InverseKinematics;
        return false;
    });
    prompts.machineEdits.push_back([](MachineLimits& limits) {
        limits.Xmin = -1;
        return false;
    });
    prompts.pointEdits.push_back([](PoseValues& pose) {
        pose.px = 99;
        return false;
    });
    prompts.toolEdits.push_back([](ToolSize& tool) {
        tool.length = 50;
        return false;
    });
    doc.slotOptions();
    doc.slotEditMachine();
    doc.slotEditFirstPoint();
    doc.slotEditTool();
    // Four dialogs and no warning: values from a dialog closed without OK are not even complained
    // about.
    EXPECT_EQ(kindsAsked(),
              (std::vector{Ask::EditOptions, Ask::EditMachine, Ask::EditPoint, Ask::EditTool}));
    EXPECT_EQ(doc.machine.Xmin, xmin);
    EXPECT_EQ(doc.path.method, method);
    // A tolerance of 0 accepts no shift at all, however small.
    EXPECT_TRUE(doc.path.firstPoint.IsEqual(first, 0.0));
    EXPECT_EQ(doc.machine.tool->length, length);
    EXPECT_TRUE(doc.computed);
}

TEST_F(EditFixture, MachineLimitsAcceptedAreStoredEachInItsPlace)
{
    prompts.machineEdits.push_back([](MachineLimits& limits) {
        EXPECT_EQ(limits.Cmin, -99999.999);
        EXPECT_EQ(limits.Xmax, 307.71846);
        EXPECT_EQ(limits.rapidRates, defaultRapidRates);
        // The bounds run min then max for C, A, X, Y and Z, then the rapid rates. No two values
        // are alike, so any two fields swapped on the way to the machine would show.
        limits = {-1, 1, -2, 2, -3, 3, -4, 4, -5, 5, {9000, 8000, 7000, 600, 500}};
        return true;
    });
    doc.slotEditMachine();
    const KorlanMachine& m = doc.machine;
    EXPECT_EQ(m.rapidRates, (RapidRates{9000, 8000, 7000, 600, 500}));
    EXPECT_EQ((std::vector{m.Cmin, m.Cmax, m.Amin, m.Amax, m.Xmin, m.Xmax, m.Ymin, m.Ymax, m.Zmin,
                           m.Zmax}),
              (std::vector<double>{-1, 1, -2, 2, -3, 3, -4, 4, -5, 5}));
    EXPECT_TRUE(doc.computed) << "limits alone do not discard the results";
}

TEST_F(EditFixture, PointEditNormalisesTheOrientationOrRefusesAZeroOne)
{
    const struct
    {
        double ox, oy, oz;
        // gp_Dir scales to unit length, so (0, 0, 5) is expected as (0, 0, 1), and (1, 1, 1) as
        // three components of about 0.577.
        gp_Dir expected;
    } accepted[] = {
        {1, 1, 1, gp_Dir(1, 1, 1)},
        {0, 0, 5, gp_Dir(0, 0, 1)},
    };
    for (const auto& c : accepted) {
        // Taken anew in each pass, because the pass before has stored its own point.
        const gp_Pnt shown = doc.path.lastPoint;
        prompts.pointEdits.push_back([&](PoseValues& pose) {
            EXPECT_EQ(pose.py, shown.Y());
            pose.px = 12;
            pose.ox = c.ox;
            pose.oy = c.oy;
            pose.oz = c.oz;
            return true;
        });
        doc.slotEditLastPoint();
        EXPECT_EQ(doc.path.lastPoint.X(), 12.0);
        EXPECT_LT(doc.path.lastNormal.Angle(c.expected), 1e-15);
    }
    const gp_Pnt kept = doc.path.lastPoint;
    const gp_Dir keptNormal = doc.path.lastNormal;
    // Three directions without a usable length: plain zero, NaN, and 1e-320, which is not zero
    // itself but whose square underflows to 0.
    for (const double zero : {0.0, notANumber, 1e-320}) {
        // A new script for each pass, so that asked() holds just this pass: the dialog at index 0
        // and the warning at index 1.
        ScriptedPrompts refusal;
        doc.prompts = &refusal;
        refusal.pointEdits.push_back([&](PoseValues& pose) {
            // The position alone would be valid. Finding the old point afterwards shows that a bad
            // direction refuses the whole pose, not just the normal.
            pose = {99, 0, 0, zero, zero, zero};
            return true;
        });
        doc.slotEditLastPoint();
        ASSERT_EQ(refusal.asked().size(), 2u) << zero;
        EXPECT_EQ(refusal.asked()[1].ask, Ask::Warn) << zero;
        EXPECT_TRUE(refusal.asked()[1].text.contains(QStringLiteral("cannot be a normal"))) << zero;
        EXPECT_TRUE(doc.path.lastPoint.IsEqual(kept, 0.0)) << zero;
        EXPECT_TRUE(doc.path.lastNormal.IsEqual(keptNormal, 0.0)) << zero;
    }
    EXPECT_TRUE(doc.computed);
}

TEST_F(EditFixture, ToolEditRaisesTheHeadAndRebuildsTheTool)
{
    // Written straight into the tool, which leaves the head where it is. The height is measured
    // after this, so the edit from 100 to 120 must account for the full 20 of rise.
    doc.machine.tool->length = 100.0;
    const double before = headHeight(doc);
    prompts.toolEdits.push_back([](ToolSize& tool) {
        EXPECT_EQ(tool.diameter, 19.05);
        EXPECT_EQ(tool.length, 100.0);
        tool.length = 120;
        return true;
    });
    doc.slotEditTool();
    EXPECT_NEAR(headHeight(doc) - before, 20.0, 1e-12);
    EXPECT_EQ(doc.machine.tool->length, 120.0);
    // The path holds a tool length of its own, which must follow the machine's.
    EXPECT_EQ(doc.path.toolLength, 120.0);
    EXPECT_NEAR(topOf(doc.machine.tool->shape), 120.0, 1e-6);
    EXPECT_FALSE(doc.computed);
}

TEST_F(EditFixture, ToolThatCannotBeMadeIsRefusedWhole)
{
    // Builds a solid first, so that there is one to recognise after the refusals.
    doc.machine.tool->buildShape();
    const TopoDS_Shape shape = doc.machine.tool->shape;
    const double before = headHeight(doc);
    // The pair 20 and 10 has two positive numbers and is still refused, so the rule is more than a
    // test of sign.
    for (const ToolSize size : {ToolSize{0, 50}, {-3, 50}, {20, 10}, {20, notANumber}}) {
        ScriptedPrompts user;
        doc.prompts = &user;
        user.toolEdits.push_back([&](ToolSize& tool) {
            tool = size;
            return true;
        });
        doc.slotEditTool();
        // ASSERT and not EXPECT: without a second question, reading asked()[1] below would run
        // past the end.
        ASSERT_EQ(user.asked().size(), 2u) << size.diameter << " x " << size.length;
        EXPECT_EQ(user.asked()[1].ask, Ask::Warn);
        EXPECT_TRUE(user.asked()[1].text.contains(QStringLiteral("cannot be made")));
    }
    EXPECT_EQ(doc.machine.tool->diameter, 19.05);
    EXPECT_EQ(doc.machine.tool->length, 161.3662);
    // IsSame compares identity, not form: a solid rebuilt to the same sizes would fail.
    EXPECT_TRUE(doc.machine.tool->shape.IsSame(shape));
    EXPECT_EQ(headHeight(doc), before);
    EXPECT_TRUE(doc.computed);
}

TEST_F(EditFixture, InformationBoxesShowTheDocumentsFigures)
{
    doc.slotMeanMachine();
    doc.slotPathOuterWire();
    doc.slotIteration();
    // Three slots but two boxes: choosing the outer wire asks and tells nothing.
    EXPECT_EQ(kindsAsked(), (std::vector{Ask::Inform, Ask::Inform}));
    EXPECT_EQ(
        prompts.summary(),
        (QStringList{"Mean joint coordinates: Cmoy[deg]=0\nAmoy[deg]=37.5\nXmoy[mm]=-72.7075\n"
                     "Ymoy[mm]=4.47421\nZmoy[mm]=288.735",
                     "Number of iterations: No iterations were made: \"Inverse kinematics\" "
                     "solves each pose at once, and no iterative method has run on this "
                     "path."}));
}

// A document that no one answers (a tool, a test) cancels every question at once and writes
// what it would have shown to the error stream.
TEST(UnattendedDocument, CancelsQuestionsAndWritesMessages)
{
    // No prompts are assigned here, so the document answers with its own default. The calls below
    // do the setting up that the fixture does elsewhere.
    MireloDoc doc;
    doc.machine.resetPlacements();
    doc.initPath();
    doc.initSimulation();
    const double length = doc.machine.tool->length;
    const double xmin = doc.machine.Xmin;
    ::testing::internal::CaptureStderr();
    doc.slotMeanMachine();
    doc.slotCompute();
    doc.slotEditTool();
    doc.slotEditMachine();
    doc.slotOptions();
    // Ends the capture and returns the text of all five commands together, so the searches below
    // do not depend on their order.
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("Mean joint coordinates: Cmoy[deg]=0\n"), std::string::npos) << written;
    // Nothing was picked, so slotCompute stops at this warning.
    EXPECT_NE(written.find("Warning: No edge selected !\n"), std::string::npos) << written;
    EXPECT_EQ(doc.machine.tool->length, length);
    EXPECT_EQ(doc.machine.Xmin, xmin);
    EXPECT_EQ(doc.path.method, SolverMethod::ResolvedMotionRate);
}
