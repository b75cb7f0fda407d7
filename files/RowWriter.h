#pragma once

#include "FileOutcome.h"
#include "JointOrder.h"
#include "RowBlocks.h"
#include "SimulationRecord.h"
#include "TextSink.h"

#include <QString>

#include <cmath>
#include <span>

// The writing steps the three files share, and the checks that keep the program from writing
// a file it would refuse to read: every value finite, every tool axis of some length, one axis
// per point.
namespace rowwriter {

SaveProblem tripleProblem(const Triple& t, const char* what);
SaveProblem directionProblem(const Triple& t, const char* what);
SaveProblem pointRowsProblem(std::span<const Triple> points, std::span<const Triple> normals);
// A joint row is JointValues or any struct with the same five fields (the solver's own table
// is written as it is, without a copy).
template <class Row> SaveProblem jointRowsProblem(std::span<const Row> rows);

// x "\t" y "\t" z, no line end.
void triple(TextSink& out, const Triple& t);
// One line per point: the point, its axis, each number followed by a tab.
void pointRows(TextSink& out, std::span<const Triple> points, std::span<const Triple> normals);
// One line per row: X, Y, Z, A, C separated by tabs.
template <class Row> void jointRows(TextSink& out, std::span<const Row> rows);
// The device's failure as a problem, once the sink is finished.
SaveProblem finished(TextSink& out, const QIODevice& device);

// The file record's rows, which convert from their vector.
inline SaveProblem jointRowsProblem(std::span<const JointValues> rows)
{
    return jointRowsProblem<JointValues>(rows);
}
inline void jointRows(TextSink& out, std::span<const JointValues> rows)
{
    jointRows<JointValues>(out, rows);
}

template <class Row> SaveProblem jointRowsProblem(std::span<const Row> rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!isFiniteRow(rows[i]))
            return QStringLiteral("joint row %1 holds a value that is not a finite number.")
                .arg(i + 1);
    }
    return std::nullopt;
}

template <class Row> void jointRows(TextSink& out, std::span<const Row> rows)
{
    constexpr std::size_t longestRow = 5 * (TextSink::longestDouble + 1);
    formatRowBlocks(out, rows.size(), longestRow,
                    [rows](TextSink& block, std::size_t first, std::size_t last) {
                        for (const Row& r : rows.subspan(first, last - first)) {
                            block.number(r.x);
                            block.tab();
                            block.number(r.y);
                            block.tab();
                            block.number(r.z);
                            block.tab();
                            block.number(r.aDeg);
                            block.tab();
                            block.number(r.cDeg);
                            block.endLine();
                        }
                    });
}

} // namespace rowwriter
