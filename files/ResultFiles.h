#pragma once

#include "FileOutcome.h"
#include "RowWriter.h"
#include "SimulationRecord.h"

#include <QByteArrayView>
#include <QIODevice>

#include <span>
#include <vector>

// The two result files, without labels: the joint-coordinates file (the row count, then
// X, Y, Z, A, C per row) and the cartesian-points file (the point count, then each point and
// its tool axis, every number followed by a tab).

// The discretised path as the cartesian-points file holds it; read axes have length 1.
struct CartesianPoints
{
    std::vector<Triple> points;
    std::vector<Triple> normals;
};

// Saves so that a failure leaves the old file as it was.
SaveProblem saveJointCoordinatesFile(const QString& fileName, std::span<const JointValues> rows);
SaveProblem saveCartesianPointsFile(const QString& fileName, std::span<const Triple> points,
                                    std::span<const Triple> normals);

// Reads a whole file into new rows; nothing else is touched.
ReadResult<std::vector<JointValues>> readJointCoordinatesFile(const QString& fileName,
                                                              const ReadControl& control = {});
ReadResult<CartesianPoints> readCartesianPointsFile(const QString& fileName,
                                                    const ReadControl& control = {});

// The same on a device or a text; problems in texts name the line only.
SaveProblem writeJointCoordinates(std::span<const JointValues> rows, QIODevice& device);
// The same for a table whose rows have the five fields of JointValues, written as it is.
template <class Row> SaveProblem writeJointRows(std::span<const Row> rows, QIODevice& device);
SaveProblem writeCartesianPoints(std::span<const Triple> points, std::span<const Triple> normals,
                                 QIODevice& device);
ReadResult<std::vector<JointValues>> readJointCoordinatesText(QByteArrayView text,
                                                              const ReadControl& control = {});
ReadResult<CartesianPoints> readCartesianPointsText(QByteArrayView text,
                                                    const ReadControl& control = {});

template <class Row> SaveProblem writeJointRows(std::span<const Row> rows, QIODevice& device)
{
    if (SaveProblem problem = rowwriter::jointRowsProblem(rows))
        return problem;
    TextSink out(device);
    out.number(static_cast<int>(rows.size()));
    out.endLine();
    rowwriter::jointRows(out, rows);
    return rowwriter::finished(out, device);
}
