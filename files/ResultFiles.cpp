/*
 * Saves and reads the two tables of results, joint rows and Cartesian points with their normals,
 * as text with the count of rows ahead of them. The savers to a file wrap the writers to a device
 * in saveWhole(). On the way back, the text and file versions share readJoints() or readPoints(),
 * so the same bytes are parsed by the same code wherever they come from.
 */
#include "ResultFiles.h"

#include "FileAccess.h"
#include "RowReader.h"
#include "RowWriter.h"

namespace {

std::vector<JointValues> readJoints(RowReader& in)
{
    std::vector<JointValues> rows;
    // The count is an argument of the call, so it is read from the text before the rows that
    // follow it.
    in.jointRows(in.count("row count", RowReader::shortestJointRow), rows);
    return rows;
}

CartesianPoints readPoints(RowReader& in)
{
    CartesianPoints result;
    in.pointRows(in.count("point count", RowReader::shortestPointRow), result.points,
                 result.normals);
    return result;
}

template <class T, class Read>
ReadResult<T> readFile(const QString& fileName, const ReadControl& control, Read read)
{
    QString problem;
    const std::optional<QByteArray> text = readWhole(fileName, control.memoryBytes, problem);
    // A file that could not be read whole ends here with the reason from readWhole(), before any
    // parsing. The bytes are freed on return, so the value `read` makes must own its data.
    if (!text)
        return {std::nullopt, problem, false, {}};
    return RowReader::run<T>(*text, control, shownName(fileName), read);
}

} // namespace

SaveProblem writeJointCoordinates(std::span<const JointValues> rows, QIODevice& device)
{
    return writeJointRows(rows, device);
}

SaveProblem writeCartesianPoints(std::span<const Triple> points, std::span<const Triple> normals,
                                 QIODevice& device)
{
    // Checked before the first byte goes out, so points and normals that are refused leave the
    // device as it was.
    if (SaveProblem problem = rowwriter::pointRowsProblem(points, normals))
        return problem;
    TextSink out(device);
    // The count stands on a line of its own, where readPoints() looks for it first.
    out.number(static_cast<int>(points.size()));
    out.endLine();
    rowwriter::pointRows(out, points, normals);
    return rowwriter::finished(out, device);
}

SaveProblem saveJointCoordinatesFile(const QString& fileName, std::span<const JointValues> rows)
{
    // The lambda copies the span, not the rows, so they must stay alive until the call returns.
    return saveWhole(fileName,
                     [rows](QIODevice& device) { return writeJointCoordinates(rows, device); });
}

SaveProblem saveCartesianPointsFile(const QString& fileName, std::span<const Triple> points,
                                    std::span<const Triple> normals)
{
    // The check of points against normals runs inside this call, and its problem reaches
    // saveWhole() as the lambda's result.
    return saveWhole(fileName, [points, normals](QIODevice& device) {
        return writeCartesianPoints(points, normals, device);
    });
}

ReadResult<std::vector<JointValues>> readJointCoordinatesText(QByteArrayView text,
                                                              const ReadControl& control)
{
    // Text in memory has no file name to show, hence the empty one; readFile() passes the shown
    // name in its place.
    return RowReader::run<std::vector<JointValues>>(text, control, QString(), readJoints);
}

ReadResult<CartesianPoints> readCartesianPointsText(QByteArrayView text, const ReadControl& control)
{
    return RowReader::run<CartesianPoints>(text, control, QString(), readPoints);
}

ReadResult<std::vector<JointValues>> readJointCoordinatesFile(const QString& fileName,
                                                              const ReadControl& control)
{
    return readFile<std::vector<JointValues>>(fileName, control, readJoints);
}

ReadResult<CartesianPoints> readCartesianPointsFile(const QString& fileName,
                                                    const ReadControl& control)
{
    return readFile<CartesianPoints>(fileName, control, readPoints);
}
