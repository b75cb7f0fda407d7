/*
 * Writes joint rows and tool poses as tab-separated text through a block writer, whose final flush
 * gives the result.
 */
#include "ResultFiles.h"

#include "BlockWriter.h"

#include <string>

namespace {
// With six digits 1234.5678 is written as 1234.57, so large coordinates keep fewer decimals.
constexpr int significantDigits = 6;
} // namespace

bool writeJointCoordinates(QIODevice& device, std::span<const JointRow> rows)
{
    BlockWriter out(device);
    out.text(std::to_string(rows.size()));
    out.endLine();
    for (const JointRow& row : rows) {
        out.general(row.x, significantDigits);
        for (double value : {row.y, row.z, row.aDeg, row.cDeg}) {
            out.put('\t');
            out.general(value, significantDigits);
        }
        out.endLine();
    }
    return out.flush();
}

bool writeCartesianPoints(QIODevice& device, std::span<const gp_Pnt> points,
                          std::span<const gp_Dir> normals)
{
    BlockWriter out(device);
    out.text(std::to_string(points.size()));
    out.endLine();
    // The count line and the loop follow points alone, so normals must hold at least as many
    // entries, in the same order.
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (double value : {points[i].X(), points[i].Y(), points[i].Z(), normals[i].X(),
                             normals[i].Y(), normals[i].Z()}) {
            out.general(value, significantDigits);
            out.put('\t');
        }
        out.endLine();
    }
    return out.flush();
}
