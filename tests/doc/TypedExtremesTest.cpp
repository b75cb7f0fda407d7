// Values typed into the dialogs at their extremes, through the document as a user would:
// each is refused with its range (the settings kept) or computed, never a crash nor a row that
// is no number. Long paths are counted before they are sampled.
#include "MireloDoc.h"
#include "SampleParts.h"
#include "ScriptedDocument.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>

namespace {

using Ask = ScriptedPrompts::Ask;

// A document on the plate's top face in outer-wire mode, answered by a script.
struct PlateSession : ScriptedDocument
{
    // Starts each session from values the dialogs accept, the whole top face's outer wire picked
    // and both counts set within their ranges. In a case that types one extreme, that extreme is
    // then the only value to refuse.
    PlateSession()
    {
        placeMachineSolids();
        pickOuterWire(firstFaceOfKind(placeSamplePart("plate.brep"), GeomAbs_Plane));
        doc.path.discretisation = 5;
        doc.path.maxIter = 300;
    }

    // The warnings asked so far, in order.
    QStringList warnings() const { return prompts.warnings(); }

    // Call this only once a compute has succeeded: it dereferences the optional joint rows without
    // a check. Infinities and NaN both fail it, while an empty list of rows passes.
    bool rowsAreNumbers() const
    {
        for (const JointRow& row : *doc.path.jointCoordinates)
            for (double joint : {row.x, row.y, row.z, row.aDeg, row.cDeg})
                if (!std::isfinite(joint))
                    return false;
        return true;
    }

    // Everything the four dialogs edit, to see that a refusal keeps it all.
    std::vector<double> settings() const
    {
        const KorlanMachine& m = doc.machine;
        const KorlanPath& p = doc.path;
        // The casts are needed because a braced list does not accept an int that would narrow to
        // double. No digit is lost, even for INT_MAX, so two snapshots can be compared with ==.
        // The tool's length stands in both the machine and the path, and a refusal has to leave
        // both alone.
        return {m.Cmin,
                m.Cmax,
                m.Amin,
                m.Amax,
                m.Xmin,
                m.Xmax,
                m.Ymin,
                m.Ymax,
                m.Zmin,
                m.Zmax,
                p.precision,
                double(p.discretisation),
                double(p.maxIter),
                m.maxDeviation,
                m.orientationFactor,
                m.tool->diameter,
                m.tool->length,
                p.toolLength,
                p.firstPoint.X(),
                p.firstPoint.Y(),
                p.firstPoint.Z(),
                p.firstNormal.X(),
                p.firstNormal.Y(),
                p.firstNormal.Z()};
    }
};

// One typed extreme: which command's dialog, and what the user leaves in it.
struct Extreme
{
    const char* name;
    // Called once, on a session of its own, after the method is set and the settings are recorded.
    std::function<void(PlateSession&)> type;
    // Compared as the start of the warning, so a case may give the first line alone or go on to
    // the sentence saying what was kept.
    const char* refusal; // empty: accepted, and the following compute gives finite rows
    SolverMethod method = SolverMethod::ResolvedMotionRate;
};

// Queues the answer first and opens the dialog second, since the slot looks for its scripted
// answer while it runs. The edit changes only the fields it names, and returning true stands for
// OK. The queued function holds its own copy of `edit`, so it does not depend on this call's
// parameter.
void typeOptions(PlateSession& s, std::function<void(SolverOptions&)> edit)
{
    s.prompts.optionEdits.push_back([edit](SolverOptions& o) {
        edit(o);
        return true;
    });
    s.doc.slotOptions();
}

// Works as typeOptions does, for the machine's limits: fields the edit does not touch keep what
// the dialog was opened with.
void typeLimits(PlateSession& s, std::function<void(MachineLimits&)> edit)
{
    s.prompts.machineEdits.push_back([edit](MachineLimits& l) {
        edit(l);
        return true;
    });
    s.doc.slotEditMachine();
}

void typeTool(PlateSession& s, double diameter, double length)
{
    // Captured by value, as the function is stored in the script's queue and must not refer to
    // this call's parameters. Both sizes are replaced together, so a case that is after one of
    // them passes an acceptable value for the other.
    s.prompts.toolEdits.push_back([=](ToolSize& t) {
        t = {diameter, length};
        return true;
    });
    s.doc.slotEditTool();
}

void typeFirstPoint(PlateSession& s, PoseValues pose)
{
    // The whole pose is replaced, the point's three coordinates first and then its normal's, so a
    // case has to give a usable normal too.
    s.prompts.pointEdits.push_back([=](PoseValues& p) {
        p = pose;
        return true;
    });
    s.doc.slotEditFirstPoint();
}

} // namespace

TEST(TypedExtremes, EachIsRefusedWithItsRangeOrComputed)
{
    using enum SolverMethod;
    const Extreme cases[] = {
        {"tool length 1e155", [](PlateSession& s) { typeTool(s, 19.05, 1e155); },
         "The tool length must be from 1 to 500 mm, not 1e+155 !\nThe tool is left as it was."},
        {"tool length 1e20", [](PlateSession& s) { typeTool(s, 19.05, 1e20); },
         "The tool length must be from 1 to 500 mm, not 1e+20 !"},
        {"tool diameter 150", [](PlateSession& s) { typeTool(s, 150, 400); },
         "The tool diameter must be from 0.1 to 100 mm, not 150 !"},
        {"WF tool orientation 1e8 %",
         [](PlateSession& s) {
             // The option is held as a fraction but refused in percent: 1e6 here is 1e6 x 100 =
             // 1e+08 % in the message.
             typeOptions(s, [](SolverOptions& o) { o.orientationFactor = 1e6; });
         },
         "The WF tool orientation must be from 0 to 100 %, not 1e+08 !\n"
         "The options are left as they were."},
        {"discretisation typed 1e20 (its type's end)",
         [](PlateSession& s) {
             // An int cannot hold 1e20, so the case uses the largest value the field can carry,
             // 2147483647, still far above the limit of 10000000.
             typeOptions(s, [](SolverOptions& o) { o.discretisation = INT_MAX; });
         },
         "The discretisation must be from 1 to 10000000 !"},
        {"discretisation 0",
         [](PlateSession& s) { typeOptions(s, [](SolverOptions& o) { o.discretisation = 0; }); },
         "The discretisation must be from 1 to 10000000 !"},
        {"maximum iterations 0",
         [](PlateSession& s) { typeOptions(s, [](SolverOptions& o) { o.maxIter = 0; }); },
         "The maximum number of iterations must be from 1 to 1000000000 !"},
        {"precision -1",
         [](PlateSession& s) { typeOptions(s, [](SolverOptions& o) { o.precision = -1; }); },
         "The precision must be from 0 to 10, not -1 !"},
        {"maximum deviation 1e300",
         [](PlateSession& s) { typeOptions(s, [](SolverOptions& o) { o.maxDeviation = 1e300; }); },
         "The maximum angular deviation must be from 0 to 180 deg, not 1e+300 !"},
        {"X min = X max = 1.7e308",
         [](PlateSession& s) {
             // Equal limits are in order, so the range check is the one that must refuse them. The
             // value is still finite, but twice it would overflow a double.
             typeLimits(s, [](MachineLimits& l) { l.Xmin = l.Xmax = 1.7e308; });
         },
         "The limit of X, Y and Z must be from -10000 to 10000 mm, not 1.7e+308 !\n"
         "The limits are left as they were."},
        {"X min above X max",
         [](PlateSession& s) {
             // Both values are well within -10000 to 10000, so only their order can be refused.
             typeLimits(s, [](MachineLimits& l) { l.Xmin = 10, l.Xmax = -10; });
         },
         "The minimum of X (10) must not be above its maximum (-10) !"},
        {"A rapid rate of 0",
         [](PlateSession& s) { typeLimits(s, [](MachineLimits& l) { l.rapidRates[3] = 0; }); },
         "The rapid rate must be from 1 to 1000000 per minute, not 0 !\n"
         "The limits are left as they were."},
        {"C limit 1e6 deg",
         [](PlateSession& s) { typeLimits(s, [](MachineLimits& l) { l.Cmax = 1e6; }); },
         "The limit of A and C must be from -100000 to 100000 deg, not 1e+06 !"},
        {"a point 1e300 mm away",
         [](PlateSession& s) {
             typeFirstPoint(s, {1e300, 0, 200, 0, 0, 1});
         },
         "The coordinate of a point must be from -10000 to 10000 mm, not 1e+300 !\n"
         "The point and its normal are left as they were."},
        // Accepted at the ends of their ranges, and computed.
        {"tool length 500", [](PlateSession& s) { typeTool(s, 19.05, 500); }, ""},
        {"tool length 500, method 2", [](PlateSession& s) { typeTool(s, 19.05, 500); }, "",
         ResolvedMotionRateCriteria},
        {"tool 0.1 x 1", [](PlateSession& s) { typeTool(s, 0.1, 1); }, ""},
        {"WF 100 %, precision 0",
         [](PlateSession& s) {
             typeOptions(s, [](SolverOptions& o) {
                 // The method is part of what this dialog edits, so it is set here as well as in
                 // the case's last field.
                 o.method = ResolvedMotionRateCriteria;
                 o.orientationFactor = 1.0;
                 o.precision = 0.0;
             });
         },
         "", ResolvedMotionRateCriteria},
        {"limits at the ends of their ranges",
         [](PlateSession& s) {
             // The order matters: the first four values are the ends for C and A in degrees, the
             // other six those of X, Y and Z in mm, where 100000 would be refused. The rapid rates
             // are not listed and take what the type gives them.
             typeLimits(s, [](MachineLimits& l) {
                 l = {-100000, 100000, -100000, 100000, -10000,
                      10000,   -10000, 10000,   -10000, 10000};
             });
         },
         "", ResolvedMotionRateCriteria},
        {"maximum deviation 180, WF 0 %",
         [](PlateSession& s) {
             typeOptions(s, [](SolverOptions& o) {
                 o.method = ResolvedMotionRateCriteria;
                 o.maxDeviation = 180;
                 o.orientationFactor = 0;
             });
         },
         "", ResolvedMotionRateCriteria},
    };
    // Every case gets a new session, so neither warnings nor typed values carry over and the count
    // of one warning holds for each.
    for (const Extreme& c : cases) {
        PlateSession session;
        session.doc.path.method = c.method;
        const std::vector<double> before = session.settings();
        c.type(session);
        // True when the text is not empty: the first character of "" is the terminating zero.
        if (*c.refusal) {
            // An ASSERT, as the next line reads the first warning and must not run on an empty
            // list.
            ASSERT_EQ(session.warnings().size(), 1) << c.name;
            EXPECT_TRUE(session.warnings()[0].startsWith(QString::fromUtf8(c.refusal)))
                << c.name << ": " << session.warnings()[0].toStdString();
            EXPECT_EQ(session.settings(), before) << c.name << ": the settings are kept";
        } else {
            EXPECT_TRUE(session.warnings().isEmpty()) << c.name;
        }
        // Whatever was typed, the compute that follows computes finite rows.
        session.doc.slotCompute();
        // This holds for refused cases too: the settings kept must still be ones that compute, not
        // merely equal to those before.
        EXPECT_TRUE(session.doc.computed)
            << c.name << ": " << session.warnings().join("|").toStdString();
        // Without a successful compute there may be no rows to read, and the failure is already
        // reported above.
        if (session.doc.computed) {
            EXPECT_TRUE(session.rowsAreNumbers()) << c.name;
        }
    }
}

TEST(TypedExtremes, APoseTheTravelCannotReachIsRefusedNamingIt)
{
    // 9000 mm above the part is a point in range, but no Z travel lifts the tool so far.
    PlateSession session;
    // 9000 is within the dialog's -10000 to 10000 mm, so typing it gives no warning. Only the
    // compute finds it out of reach: 9161.37 - 513.969 is some 8647 mm past the upper end of Z.
    typeFirstPoint(session, {0, 0, 9000, 0, 0, 1});
    EXPECT_TRUE(session.warnings().isEmpty());
    session.doc.slotCompute();
    EXPECT_FALSE(session.doc.computed);
    ASSERT_EQ(session.warnings().size(), 1);
    EXPECT_TRUE(session.warnings()[0].startsWith(
        QStringLiteral("The joints cannot be computed:\nPose 1 needs Z = 9161.37 mm, too far "
                       "outside its travel 63.5 to 513.969 mm")))
        << session.warnings()[0].toStdString();
    // A refused pose leaves no rows at all, not those of the poses before it.
    EXPECT_FALSE(session.doc.path.jointCoordinates.has_value());
}

TEST(TypedExtremes, LongPathsAreCountedBeforeTheyAreSampled)
{
    // Too many poses for any computer: refused with the count, nothing sampled.
    {
        PlateSession session;
        // Set on the path directly, because the options dialog would refuse anything above
        // 10000000 and the compute's own check would not be reached.
        session.doc.path.discretisation = INT_MAX;
        session.doc.slotCompute();
        ASSERT_EQ(session.warnings().size(), 1);
        const QString count = QString::number(session.doc.path.poseCount());
        EXPECT_TRUE(session.warnings()[0].startsWith(
            QStringLiteral("The path would have %1 poses, about ").arg(count)))
            << session.warnings()[0].toStdString();
        EXPECT_TRUE(session.doc.path.points.empty());
        EXPECT_FALSE(session.doc.computed);
    }
    // More than a million: asked first, with the count; no means nothing is sampled.
    {
        PlateSession session;
        // 400000 is accepted by the dialog and is itself below a million: what brings up the
        // question is the number of poses over the whole wire.
        typeOptions(session, [](SolverOptions& o) { o.discretisation = 400000; });
        session.prompts.confirmations.push_back(false);
        session.doc.slotCompute();
        // The options dialog is the first entry and the confirmation the second. A third would
        // mean that the compute went on after the no.
        ASSERT_EQ(session.prompts.asked().size(), 2u) << "asked before any progress is shown";
        const ScriptedPrompts::Question& question = session.prompts.asked()[1];
        EXPECT_EQ(question.ask, Ask::Confirm);
        EXPECT_TRUE(question.text.startsWith(
            QStringLiteral("The path will have %1 poses").arg(session.doc.path.poseCount())))
            << question.text.toStdString();
        EXPECT_TRUE(session.doc.path.points.empty());
        EXPECT_FALSE(session.doc.computed);
        EXPECT_TRUE(session.warnings().isEmpty()) << "declining is no fault";
    }
}

TEST(TypedExtremes, ALongSamplingShowsItsProgressAndCanBeCancelled)
{
    // Millions of poses: the sampling alone takes long enough to show its progress, and the
    // user cancels it as soon as it moves.
    PlateSession session;
    session.doc.path.method = SolverMethod::InverseKinematics;
    session.doc.path.discretisation = 1000000;
    // The yes to the question about more than a million poses; without it the compute would stop
    // before sampling.
    session.prompts.confirmations.push_back(true);
    int furthest = 0;
    session.prompts.duringProgress = [&](KorlanPath& path, int step) {
        furthest = std::max(furthest, step);
        // A call at step 0 must not cancel, or the sampling would end before it had moved and
        // `furthest` would stay 0.
        if (step > 0)
            path.slotCancel();
    };
    session.doc.slotCompute();
    // Two prompts in all, the confirmation and then the progress: the cancel brings up no further
    // message.
    EXPECT_EQ(session.prompts.summary().size(), 2);
    EXPECT_EQ(session.prompts.asked().back().ask, Ask::Progress);
    EXPECT_GT(furthest, 0) << "the sampling moved the progress on";
    // Stopping short of the full count shows that the cancel took effect during the sampling, not
    // after it.
    EXPECT_LT(furthest, session.doc.path.poseCount());
    EXPECT_FALSE(session.doc.computed);
    // The points sampled before the cancel are dropped, so no partial path is left behind.
    EXPECT_TRUE(session.doc.path.points.empty());
    EXPECT_TRUE(session.warnings().isEmpty()) << "a cancel is no fault";
}
