/*
 * Turns a finished pose check into translated words: a title, a range and a worst value for a
 * single finding, and one line for the whole check. That line starts with the count of poses or
 * rows, then joins a clause for each finding that is not a note, and ends with the collision text.
 * The clauses reuse the title and worst-value functions, so wording changed there changes the
 * summary too. Nothing is kept between calls; the caller's row lines are passed down to where
 * poses are numbered.
 */
#include "PoseCheckText.h"

#include "CollisionText.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

// Every text goes through the application's translator in the context "PoseCheck": the window
// installs the user's language, the batch none, so that its output stays English. Numbers are
// written with a point whatever the language, as everywhere in the program.
namespace {

// Takes literals marked elsewhere with QT_TRANSLATE_NOOP, which lets the translation tools collect
// them although this call sees just a variable; an unmarked literal passed here is not collected.
QString translated(const char* text)
{
    return QCoreApplication::translate("PoseCheck", text);
}

const char* measureName(Measure measure)
{
    switch (measure) {
    case Measure::X: return "X";
    case Measure::Y: return "Y";
    case Measure::Z: return "Z";
    case Measure::A: return "A";
    case Measure::C: return "C";
    case Measure::Tip: return QT_TRANSLATE_NOOP("PoseCheck", "tip");
    case Measure::ToolAxis: return QT_TRANSLATE_NOOP("PoseCheck", "tool axis");
    case Measure::Linear: return QT_TRANSLATE_NOOP("PoseCheck", "linear");
    case Measure::None: break;
    }
    return "";
}

// Measures not listed here are written in mm, so a new angular one has to be added. None would get
// mm as well, but findingWorst returns before it formats that.
bool inDegrees(Measure measure)
{
    return measure == Measure::A || measure == Measure::C || measure == Measure::ToolAxis;
}

// A value with its unit: one decimal from 1 up, two significant digits below.
QString withUnit(double value, Measure measure)
{
    // The absolute value picks the format, so -32.14 gives -32.1 and 0.0234 gives 0.023.
    // QString::number ignores the locale, which keeps the decimal point in translated texts.
    const QString number =
        std::abs(value) >= 1.0 ? QString::number(value, 'f', 1) : QString::number(value, 'g', 2);
    return inDegrees(measure) ? number + QChar(0x00B0) : number + QStringLiteral(" mm");
}

// "%1 pose" for one, "%1 poses" for any other count, in the words of the translation.
QString counted(int count, const char* one, const char* many)
{
    // Zero takes the plural form, as in "0 poses". Both forms must hold %1.
    return translated(count == 1 ? one : many).arg(count);
}

QString poses(int count)
{
    return counted(count, QT_TRANSLATE_NOOP("PoseCheck", "%1 pose"),
                   QT_TRANSLATE_NOOP("PoseCheck", "%1 poses"));
}

QString rows(int count)
{
    return counted(count, QT_TRANSLATE_NOOP("PoseCheck", "%1 row"),
                   QT_TRANSLATE_NOOP("PoseCheck", "%1 rows"));
}

// The finding as one clause of the summary.
QString clause(const PoseFinding& f, RowLines rowLines)
{
    switch (f.kind) {
    case FindingKind::NonFinite:
        return QCoreApplication::translate(
                   "PoseCheck", "%1 holding a value that is not a number, first at pose %2")
            .arg(rows(f.count), poseNumber(f.first, rowLines));
    case FindingKind::OutsideTravel:
        // Built here rather than with findingWorst, which would add how far past the limit the
        // joint is; the one-line summary leaves that out.
        return QCoreApplication::translate("PoseCheck", "%1 at %2, worst %3 at pose %4")
            .arg(findingTitle(f), poses(f.count), withUnit(f.worst, f.measure),
                 poseNumber(f.worstPose, rowLines));
    case FindingKind::NotReached:
    case FindingKind::Jump:
        return QCoreApplication::translate("PoseCheck", "%1 at %2, worst %3")
            .arg(findingTitle(f), poses(f.count), findingWorst(f, rowLines));
    case FindingKind::IterationLimit:
        return QCoreApplication::translate("PoseCheck", "%1 stopped at the iteration limit")
            .arg(poses(f.count));
    case FindingKind::MissingRows:
        return QCoreApplication::translate("PoseCheck", "%1 without a joint row")
            .arg(poses(f.count));
    case FindingKind::RowsWithoutPose:
        return QCoreApplication::translate("PoseCheck", "%1 beyond the last pose")
            .arg(rows(f.count));
    case FindingKind::NearVertical:
        return QCoreApplication::translate("PoseCheck", "%1 near A = 0 where C is undefined")
            .arg(poses(f.count));
    }
    return {};
}

} // namespace

QString findingTitle(const PoseFinding& f)
{
    const QString measure = translated(measureName(f.measure));
    switch (f.kind) {
    case FindingKind::NonFinite:
        return QCoreApplication::translate("PoseCheck", "values that are not numbers");
    case FindingKind::OutsideTravel:
        return QCoreApplication::translate("PoseCheck", "%1 outside its limits").arg(measure);
    case FindingKind::NotReached:
        // Anything but Tip gets the tool axis wording, so NotReached must carry Tip or ToolAxis.
        return f.measure == Measure::Tip
            ? QCoreApplication::translate("PoseCheck", "tip off the path")
            : QCoreApplication::translate("PoseCheck", "tool axis off the normal");
    case FindingKind::Jump:
        return f.measure == Measure::Linear
            ? QCoreApplication::translate("PoseCheck", "linear jump")
            : QCoreApplication::translate("PoseCheck", "%1 swing").arg(measure);
    case FindingKind::IterationLimit:
        return QCoreApplication::translate("PoseCheck", "stopped at the iteration limit");
    case FindingKind::MissingRows:
        return QCoreApplication::translate("PoseCheck", "poses without a joint row");
    case FindingKind::RowsWithoutPose:
        return QCoreApplication::translate("PoseCheck", "rows beyond the last pose");
    case FindingKind::NearVertical:
        return QCoreApplication::translate("PoseCheck", "near A = 0, C undefined");
    }
    return {};
}

QString findingRange(const PoseFinding& f, RowLines rowLines)
{
    if (f.count == 1)
        return QCoreApplication::translate("PoseCheck", "pose %1")
            .arg(poseNumber(f.first, rowLines));
    // The count may be smaller than the span: 47 poses from 45 to 256 lie among 212, with
    // unaffected ones between.
    return QCoreApplication::translate("PoseCheck", "%1, %2 to %3")
        .arg(poses(f.count), poseNumber(f.first, rowLines), poseNumber(f.last, rowLines));
}

QString findingWorst(const PoseFinding& f, RowLines rowLines)
{
    if (f.measure == Measure::None)
        return {};
    // The excess is signed, so its size is shown: a joint at -32.1 with excess -2.1 in row 11
    // reads "-32.1° (2.1° past its limit) at pose 12".
    if (f.kind == FindingKind::OutsideTravel)
        return QCoreApplication::translate("PoseCheck", "%1 (%2 past its limit) at pose %3")
            .arg(withUnit(f.worst, f.measure), withUnit(std::abs(f.excess), f.measure),
                 poseNumber(f.worstPose, rowLines));
    return QCoreApplication::translate("PoseCheck", "%1 at pose %2")
        .arg(withUnit(f.worst, f.measure), poseNumber(f.worstPose, rowLines));
}

QString checkSummary(const PoseCheck& check, RowLines rowLines)
{
    // Rows with no pose (a program read in) are counted as rows alone.
    const bool rowsAlone = check.poses == 0 && check.rows > 0;
    // Equal counts are tested first, so 0 rows and 0 poses give "0 poses"; 200 rows and 205 poses
    // give "200 rows for 205 poses", and 340 rows without poses give "340 rows".
    const QString head = check.rows == check.poses ? poses(check.poses)
        : rowsAlone                                ? rows(check.rows)
                    : QCoreApplication::translate("PoseCheck", "%1 for %2")
                          .arg(rows(check.rows), poses(check.poses));
    // Returns before the findings are read, because an empty check without findings would
    // otherwise be reported as one the machine can run.
    if (check.rows == 0 && check.poses == 0)
        return QCoreApplication::translate("PoseCheck", "%1: nothing to check").arg(head);
    QStringList clauses;
    for (const PoseFinding& finding : check.findings)
        if (!isNote(finding.kind))
            clauses << clause(finding, rowLines);
    const QString collisions = collisionSummary(check.collisions, rowLines);
    // collides() decides here, not the presence of collision text, so a check free of contact can
    // still append that text after the good verdict.
    if (clauses.isEmpty() && !check.collisions.collides()) {
        const QString runnable = rowsAlone
            ? QCoreApplication::translate("PoseCheck", "%1: the machine can run every row")
                  .arg(head)
            : QCoreApplication::translate("PoseCheck", "%1: the machine can run every pose")
                  .arg(head);
        return collisions.isEmpty()
            ? runnable
            : runnable + QCoreApplication::translate("PoseCheck", "; ") + collisions;
    }
    if (!collisions.isEmpty())
        clauses << collisions;
    return QCoreApplication::translate("PoseCheck", "%1: %2")
        .arg(head, clauses.join(QCoreApplication::translate("PoseCheck", "; ")));
}
