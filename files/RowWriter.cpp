/*
 * Checks triples and point tables, and formats them as tab-separated text. The problem functions
 * return the first problem found, or nothing, and belong before the output functions, which do not
 * check their values. pointRows() hands its loop to formatRowBlocks(), which may run it on several
 * blocks at once, so the loop writes only to the sink it is given.
 */
#include "RowWriter.h"

#include <cmath>

namespace rowwriter {

namespace {

bool finite(const Triple& t)
{
    return std::isfinite(t.x) && std::isfinite(t.y) && std::isfinite(t.z);
}

} // namespace

SaveProblem tripleProblem(const Triple& t, const char* what)
{
    if (!finite(t))
        return QStringLiteral("%1 holds a value that is not a finite number.")
            .arg(QLatin1String(what));
    return std::nullopt;
}

SaveProblem directionProblem(const Triple& t, const char* what)
{
    if (const SaveProblem problem = tripleProblem(t, what))
        return problem;
    // An exact test for zero is enough: RowReader::unit() scales by the largest component, so {0,
    // 0, 1e-300} still gives {0, 0, 1}.
    if (t.x == 0.0 && t.y == 0.0 && t.z == 0.0)
        return QStringLiteral("%1 has length zero.").arg(QLatin1String(what));
    return std::nullopt;
}

SaveProblem pointRowsProblem(std::span<const Triple> points, std::span<const Triple> normals)
{
    // The sizes must agree before the loop below, which uses one index for both spans.
    if (points.size() != normals.size())
        return QStringLiteral("the path has %1 points but %2 tool axes.")
            .arg(points.size())
            .arg(normals.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!finite(points[i]) || directionProblem(normals[i], "").has_value())
            return QStringLiteral("point %1 or its tool axis cannot be written (not a finite "
                                  "number, or an axis of length zero).")
                .arg(i + 1);
    }
    return std::nullopt;
}

void triple(TextSink& out, const Triple& t)
{
    out.number(t.x);
    out.tab();
    out.number(t.y);
    out.tab();
    out.number(t.z);
}

void pointRows(TextSink& out, std::span<const Triple> points, std::span<const Triple> normals)
{
    // Six numbers with a tab each, and one byte for the line end. The blocks' room is worked out
    // from this, so a longer row needs a larger value here.
    constexpr std::size_t longestRow = 6 * (TextSink::longestDouble + 1) + 1;
    formatRowBlocks(out, points.size(), longestRow,
                    [points, normals](TextSink& block, std::size_t first, std::size_t last) {
                        for (std::size_t i = first; i < last; ++i) {
                            triple(block, points[i]);
                            block.tab();
                            triple(block, normals[i]);
                            block.tab();
                            block.endLine();
                        }
                    });
}

SaveProblem finished(TextSink& out, const QIODevice& device)
{
    if (!out.finish())
        return device.errorString();
    return std::nullopt;
}

} // namespace rowwriter
