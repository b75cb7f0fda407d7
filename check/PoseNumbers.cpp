/*
 * Names a table row for the texts, adding its program line where one is known.
 */
#include "PoseNumbers.h"

#include <QCoreApplication>

QString poseNumber(int index, RowLines rowLines)
{
    const QString pose = QString::number(index + 1);
    // A row outside rowLines, as with an empty span, gets its number alone.
    if (index < 0 || std::size_t(index) >= rowLines.size())
        return pose;
    const ProgramLine& line = rowLines[std::size_t(index)];
    const QString where = line.number < 0
        ? QCoreApplication::translate("PoseCheck", "line %1").arg(line.line)
        : QCoreApplication::translate("PoseCheck", "line %1, N%2").arg(line.line).arg(line.number);
    return QStringLiteral("%1 (%2)").arg(pose, where);
}
