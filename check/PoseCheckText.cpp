#include "PoseCheckText.h"

#include <QStringList>

#include <cmath>

namespace {

const char* measureName(Measure measure)
{
    switch (measure) {
    case Measure::X: return "X";
    case Measure::Y: return "Y";
    case Measure::Z: return "Z";
    case Measure::A: return "A";
    case Measure::C: return "C";
    case Measure::Tip: return "tip";
    case Measure::ToolAxis: return "tool axis";
    case Measure::Linear: return "linear";
    case Measure::None: break;
    }
    return "";
}

bool inDegrees(Measure measure)
{
    return measure == Measure::A || measure == Measure::C || measure == Measure::ToolAxis;
}

// A value with its unit: one decimal from 1 up, two significant digits below.
QString withUnit(double value, Measure measure)
{
    const QString number = std::abs(value) >= 1.0 ? QString::number(value, 'f', 1)
                                                  : QString::number(value, 'g', 2);
    return inDegrees(measure) ? number + QChar(0x00B0) : number + QStringLiteral(" mm");
}

QString counted(int count, const char* one, const char* many)
{
    return QString::number(count) + ' ' + (count == 1 ? one : many);
}

QString poses(int count)
{
    return counted(count, "pose", "poses");
}

QString rows(int count)
{
    return counted(count, "row", "rows");
}

// The finding as one clause of the summary.
QString clause(const PoseFinding& f)
{
    const QString worst = findingWorst(f);
    switch (f.kind) {
    case FindingKind::NonFinite:
        return rows(f.count) + QStringLiteral(" holding a value that is not a number, first at pose ")
            + QString::number(f.first);
    case FindingKind::OutsideTravel:
        return findingTitle(f) + QStringLiteral(" at ") + poses(f.count) + QStringLiteral(", worst ")
            + withUnit(f.worst, f.measure) + QStringLiteral(" at pose ") + QString::number(f.worstPose);
    case FindingKind::NotReached:
    case FindingKind::Jump:
        return findingTitle(f) + QStringLiteral(" at ") + poses(f.count) + QStringLiteral(", worst ")
            + worst;
    case FindingKind::IterationLimit:
        return poses(f.count) + QStringLiteral(" stopped at the iteration limit");
    case FindingKind::MissingRows:
        return poses(f.count) + QStringLiteral(" without a joint row");
    case FindingKind::RowsWithoutPose:
        return rows(f.count) + QStringLiteral(" beyond the last pose");
    case FindingKind::NearVertical:
        return poses(f.count) + QStringLiteral(" near A = 0 where C is undefined");
    }
    return {};
}

} // namespace

QString findingTitle(const PoseFinding& f)
{
    switch (f.kind) {
    case FindingKind::NonFinite: return QStringLiteral("values that are not numbers");
    case FindingKind::OutsideTravel:
        return QString::fromLatin1(measureName(f.measure)) + QStringLiteral(" outside its limits");
    case FindingKind::NotReached:
        return f.measure == Measure::Tip ? QStringLiteral("tip off the path")
                                         : QStringLiteral("tool axis off the normal");
    case FindingKind::Jump:
        return f.measure == Measure::Linear ? QStringLiteral("linear jump")
                                            : QString::fromLatin1(measureName(f.measure))
                + QStringLiteral(" swing");
    case FindingKind::IterationLimit: return QStringLiteral("stopped at the iteration limit");
    case FindingKind::MissingRows: return QStringLiteral("poses without a joint row");
    case FindingKind::RowsWithoutPose: return QStringLiteral("rows beyond the last pose");
    case FindingKind::NearVertical: return QStringLiteral("near A = 0, C undefined");
    }
    return {};
}

QString findingRange(const PoseFinding& f)
{
    if (f.count == 1)
        return QStringLiteral("pose ") + QString::number(f.first);
    return poses(f.count) + QStringLiteral(", ") + QString::number(f.first) + QStringLiteral(" to ")
        + QString::number(f.last);
}

QString findingWorst(const PoseFinding& f)
{
    if (f.measure == Measure::None)
        return {};
    const QString at = QStringLiteral(" at pose ") + QString::number(f.worstPose);
    if (f.kind == FindingKind::OutsideTravel)
        return withUnit(f.worst, f.measure) + QStringLiteral(" (") + withUnit(std::abs(f.excess), f.measure)
            + QStringLiteral(" past its limit)") + at;
    return withUnit(f.worst, f.measure) + at;
}

QString checkSummary(const PoseCheck& check)
{
    const QString head = check.rows == check.poses
        ? poses(check.poses)
        : rows(check.rows) + QStringLiteral(" for ") + poses(check.poses);
    if (check.rows == 0 && check.poses == 0)
        return head + QStringLiteral(": nothing to check");
    QStringList clauses;
    for (const PoseFinding& finding : check.findings)
        if (!isNote(finding.kind))
            clauses << clause(finding);
    if (clauses.isEmpty())
        return head + QStringLiteral(": the machine can run every pose");
    return head + QStringLiteral(": ") + clauses.join(QStringLiteral("; "));
}
