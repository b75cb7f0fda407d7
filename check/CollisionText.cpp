/*
 * Puts the collision findings into translated words, once as a single summary line and once as a
 * list of lines. Both forms share the small helpers that word a contact, a count of poses, a
 * length or a shape problem, so they read alike. Pose indices stay counted from 0 in the findings
 * and go through poseNumber only when they enter a text.
 */
#include "CollisionText.h"

#include <QCoreApplication>
#include <QStringList>

// Every text goes through the application's translator in the context "PoseCheck", as the
// pose check's own texts do; the batch installs none, so its output stays English.
namespace {

using collision::Body;
using collision::BodyPair;

// The lookup happens at run time, so the literals are marked with QT_TRANSLATE_NOOP where they
// stand; the macro leaves the text as it is but lets Qt's tools collect it. A text without a
// translation comes back unchanged.
QString translated(const char* text)
{
    return QCoreApplication::translate("PoseCheck", text);
}

// The solid as the subject of a sentence: "head" touches ...
QString subjectName(Body body)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a body added later. The empty text after the switch covers a value outside the enumeration.
    switch (body) {
    case Body::Frame: return translated(QT_TRANSLATE_NOOP("PoseCheck", "frame"));
    case Body::XyTable: return translated(QT_TRANSLATE_NOOP("PoseCheck", "X/Y table"));
    case Body::Trunnion: return translated(QT_TRANSLATE_NOOP("PoseCheck", "A trunnion"));
    case Body::CTable: return translated(QT_TRANSLATE_NOOP("PoseCheck", "C table"));
    case Body::Head: return translated(QT_TRANSLATE_NOOP("PoseCheck", "head"));
    case Body::Tool: return translated(QT_TRANSLATE_NOOP("PoseCheck", "tool"));
    case Body::Part: return translated(QT_TRANSLATE_NOOP("PoseCheck", "part"));
    }
    return {};
}

// The solid as the object: ... touches "the part".
QString objectName(Body body)
{
    // The article belongs to each text, so a translation can inflect the whole phrase instead of
    // joining two words.
    switch (body) {
    case Body::Frame: return translated(QT_TRANSLATE_NOOP("PoseCheck", "the frame"));
    case Body::XyTable: return translated(QT_TRANSLATE_NOOP("PoseCheck", "the X/Y table"));
    case Body::Trunnion: return translated(QT_TRANSLATE_NOOP("PoseCheck", "the A trunnion"));
    case Body::CTable: return translated(QT_TRANSLATE_NOOP("PoseCheck", "the C table"));
    case Body::Head: return translated(QT_TRANSLATE_NOOP("PoseCheck", "the head"));
    case Body::Tool: return translated(QT_TRANSLATE_NOOP("PoseCheck", "the tool"));
    case Body::Part: return translated(QT_TRANSLATE_NOOP("PoseCheck", "the part"));
    }
    return {};
}

// "head touches the part", or for the tool in the part beyond the cut "tool gouges the part".
QString contactTitle(const BodyPair& pair)
{
    if (pair == collision::cutPair)
        return translated(QT_TRANSLATE_NOOP("PoseCheck", "tool gouges the part"));
    // Both names go in with one call of arg, which replaces the markers in a single pass; a name
    // containing a percent sign and a digit is not taken for a marker.
    return translated(QT_TRANSLATE_NOOP("PoseCheck", "%1 touches %2"))
        .arg(subjectName(pair.near), objectName(pair.far));
}

QString translatedPairName(const BodyPair& pair)
{
    return translated(QT_TRANSLATE_NOOP("PoseCheck", "%1 and %2"))
        .arg(subjectName(pair.near), subjectName(pair.far));
}

QString poses(int count)
{
    // Only a count of 1 takes the singular, so 0 reads "0 poses".
    return translated(count == 1 ? QT_TRANSLATE_NOOP("PoseCheck", "%1 pose")
                                 : QT_TRANSLATE_NOOP("PoseCheck", "%1 poses"))
        .arg(count);
}

// Millimetres as the texts show them: two decimals below 10 mm, one above, no trailing zeros.
QString millimetres(double value)
{
    // The decimals are chosen before rounding: 9.996 is below 10 and becomes "10.00", then "10",
    // while 12.34 becomes "12.3". A value of 0.004 becomes "0.00" and ends as "0", which
    // collisionLines relies on to drop a depth.
    QString text = QString::number(value, 'f', value < 10.0 ? 2 : 1);
    while (text.contains(QLatin1Char('.'))
           && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.')))) {
        // Zeros are cut only as far as the decimal point. Once it is gone, the remaining zeros
        // belong to the whole number, so "10.0" ends as "10" and not as "1".
        const bool point = text.endsWith(QLatin1Char('.'));
        text.chop(1);
        if (point)
            break;
    }
    return text;
}

// The count is passed apart from the bounds because the poses may have gaps: near misses at 3, 4
// and 9 are 3 poses within a range of 7. With a count of 1 the last pose is not read.
QString posesFromTo(int count, int first, int last, RowLines rowLines)
{
    if (count == 1)
        return translated(QT_TRANSLATE_NOOP("PoseCheck", "pose %1"))
            .arg(poseNumber(first, rowLines));
    return translated(QT_TRANSLATE_NOOP("PoseCheck", "%1, %2 to %3"))
        .arg(poses(count), poseNumber(first, rowLines), poseNumber(last, rowLines));
}

QString nearestApproach(const CollisionFindings& f, RowLines rowLines)
{
    // Without a nearest approach, the measured range is the most that can be said, so it stands in
    // as the lower bound.
    if (!f.hasNearest)
        return translated(QT_TRANSLATE_NOOP("PoseCheck",
                                            "nothing nearer than %1 mm to the head or the tool"))
            .arg(millimetres(f.clearanceRangeMm));
    return translated(QT_TRANSLATE_NOOP("PoseCheck", "nearest approach %1 mm at pose %2"))
        .arg(millimetres(f.nearestMm), poseNumber(f.nearestPose, rowLines));
}

QString notCheckedText(int count)
{
    return translated(QT_TRANSLATE_NOOP("PoseCheck",
                                        "%1 not checked for collisions (a joint is not a number)"))
        .arg(poses(count));
}

QString nearMissText(const CollisionFindings& f)
{
    return translated(QT_TRANSLATE_NOOP("PoseCheck", "%1 nearer than %2 mm"))
        .arg(poses(f.nearMisses), millimetres(f.nearMissMm));
}

// What is wrong with a shape the check could not use whole, in the words the engine uses in
// English: "the part: it has no faces, it is not checked".
QString problemText(const collision::SceneProblem& p)
{
    using collision::ShapeProblem;
    // The kinds handled here have a text that is complete by itself and return at once. The others
    // only choose the middle part of a sentence, which the end of the function joins with the
    // solid's name.
    switch (p.kind) {
    case ShapeProblem::NoPart:
        return translated(QT_TRANSLATE_NOOP(
            "PoseCheck", "no part: the workpiece is left out of the collision check"));
    case ShapeProblem::UnusableTool:
        // Six significant digits keep a tiny dimension visible: 0.0012 stays "0.0012", where
        // millimetres() would show "0".
        return translated(QT_TRANSLATE_NOOP("PoseCheck",
                                            "the tool: a diameter of %1 mm and a length "
                                            "of %2 mm make no ball-end mill, it is not "
                                            "checked"))
            .arg(QString::number(p.toolDiameter, 'g', 6), QString::number(p.toolLength, 'g', 6));
    case ShapeProblem::None: return QString::fromStdString(p.text);
    default: break;
    }
    QString what;
    switch (p.kind) {
    case ShapeProblem::Empty:
        what = translated(QT_TRANSLATE_NOOP("PoseCheck", "it is empty"));
        break;
    case ShapeProblem::NoFaces:
        what = translated(QT_TRANSLATE_NOOP("PoseCheck", "it has no faces"));
        break;
    case ShapeProblem::FacesNotMeshed:
        // Chained calls are fine here because the inserted values are plain numbers and cannot
        // bring in a marker: 3 and 12 give "3 of its 12 faces".
        what = translated(QT_TRANSLATE_NOOP("PoseCheck", "%1 of its %2 faces could not be meshed"))
                   .arg(p.facesNotMeshed)
                   .arg(p.faces);
        break;
    case ShapeProblem::Degenerate:
        what = translated(
            QT_TRANSLATE_NOOP("PoseCheck", "it has no triangle with an area (a degenerate solid)"));
        break;
    // Takes every kind not named above, so a new kind of problem reads as a kernel failure until
    // it gets its own case.
    default:
        what = translated(QT_TRANSLATE_NOOP("PoseCheck", "the geometry kernel failed on it: %1"))
                   .arg(QString::fromStdString(p.kernelMessage));
        break;
    }
    const char* rest = p.restChecked
        ? QT_TRANSLATE_NOOP("PoseCheck", "%1: %2, the rest of it is checked")
        : QT_TRANSLATE_NOOP("PoseCheck", "%1: %2, it is not checked");
    // The name and the reason are inserted together, so a kernel message that contains something
    // like "%1" is shown as it is.
    return translated(rest).arg(objectName(p.body), what);
}

} // namespace

QString collisionSummary(const CollisionFindings& f, RowLines rowLines)
{
    if (!f.run)
        return {};
    // The refusal is tested before the cancellation, so it is the one told when both are set.
    // Either way the line ends here, since collisionFindings leaves such a run without contacts or
    // clearances.
    if (!f.refusal.empty())
        return translated(QT_TRANSLATE_NOOP("PoseCheck", "collision check not run: %1"))
            .arg(QString::fromStdString(f.refusal));
    if (f.cancelled)
        return translated(QT_TRANSLATE_NOOP("PoseCheck", "collision check cancelled"));
    QStringList clauses;
    for (const CollidingPair& pair : f.pairs) {
        // Two whole sentences rather than a shared start with two endings, so a translation can
        // order the words of each freely.
        const char* where = pair.firstOnTheWay
            ? QT_TRANSLATE_NOOP("PoseCheck", "%1 at %2, first on the way to pose %3")
            : QT_TRANSLATE_NOOP("PoseCheck", "%1 at %2, first at pose %3");
        clauses << translated(where).arg(contactTitle(pair.pair), poses(pair.poses),
                                         poseNumber(pair.first, rowLines));
    }
    if (clauses.isEmpty())
        clauses << translated(QT_TRANSLATE_NOOP("PoseCheck", "no collision"));
    // Added even when there are collisions: it concerns the poses that touch nothing, which the
    // clauses before it do not cover.
    clauses << nearestApproach(f, rowLines);
    if (f.nearMisses > 0)
        clauses << nearMissText(f);
    if (f.uncheckedPoses > 0)
        clauses << notCheckedText(f.uncheckedPoses);
    for (const collision::SceneProblem& problem : f.problems)
        clauses << problemText(problem);
    return clauses.join(translated("; "));
}

// A cancelled or refused run has no stretches and no near misses, but its unchecked poses and
// shape problems were copied and still get their lines.
std::vector<FindingLine> collisionLines(const CollisionFindings& f, RowLines rowLines)
{
    std::vector<FindingLine> lines;
    if (!f.run)
        return lines;
    for (const CollisionStretch& s : f.stretches) {
        // The line jumps to where the stretch begins, not to its deepest pose. The frame stays an
        // index from 0, unlike the numbers in the texts.
        FindingLine line{contactTitle(s.pair), {}, {}, s.first};
        // Both ends belong to the stretch, so 139 to 141 is 3 poses.
        const int count = s.last - s.first + 1;
        // Only a stretch of a single pose is worded as on the way; a longer one gives its range,
        // even if it was first found on the move.
        line.poses = s.onTheWay && count == 1
            ? translated(QT_TRANSLATE_NOOP("PoseCheck", "on the way to pose %1"))
                  .arg(poseNumber(s.first, rowLines))
            : posesFromTo(count, s.first, s.last, rowLines);
        // A depth that rounds to nothing says nothing: the solids only just touch.
        if (millimetres(s.deepest) != QLatin1String("0"))
            line.worst = translated(QT_TRANSLATE_NOOP("PoseCheck", "%1 mm deep at pose %2"))
                             .arg(millimetres(s.deepest), poseNumber(s.deepestPose, rowLines));
        lines.push_back(line);
    }
    // A near miss implies a nearest approach, because addClearance updates the nearest before it
    // counts the miss. The nearest pose is then itself one of the near misses, so it serves as the
    // worst value and as the frame to show.
    if (f.nearMisses > 0) {
        FindingLine line{translated(QT_TRANSLATE_NOOP("PoseCheck", "near miss (nearer than %1 mm)"))
                             .arg(millimetres(f.nearMissMm)),
                         posesFromTo(f.nearMisses, f.firstNearMiss, f.lastNearMiss, rowLines),
                         {},
                         f.nearestPose};
        line.worst = translated(QT_TRANSLATE_NOOP("PoseCheck", "%1 mm at pose %2 (%3)"))
                         .arg(millimetres(f.nearestMm), poseNumber(f.nearestPose, rowLines),
                              translatedPairName(f.nearestPair));
        lines.push_back(line);
    }
    // This line and the shape problems below belong to no single pose, hence the frame -1.
    if (f.uncheckedPoses > 0)
        lines.push_back({notCheckedText(f.uncheckedPoses), {}, {}, -1});
    for (const collision::SceneProblem& problem : f.problems)
        lines.push_back({problemText(problem), {}, {}, -1});
    return lines;
}
