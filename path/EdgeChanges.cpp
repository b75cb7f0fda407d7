/*
 * Locates edge changes by index arithmetic, then measures the gap between the neighbouring poses.
 */
#include "EdgeChanges.h"

#include "KorlanPath.h"

std::vector<EdgeChange> edgeChanges(const KorlanPath& path)
{
    const std::size_t edges = std::size_t(path.edges.Length());
    if (edges < 2 || path.points.size() != std::size_t(path.poseCount()))
        return {};
    const std::size_t samples = std::size_t(path.discretisation);
    std::vector<EdgeChange> changes;
    changes.reserve(edges - 1);
    for (std::size_t edge = 1; edge < edges; ++edge) {
        // A 51-pose approach and 50 samples per edge put edge 1 at pose 101.
        const std::size_t first = path.leadPoses() + edge * samples;
        // Pose first - 1 is the previous edge's last sample; a gap equal to the precision still
        // meets.
        const bool meet = path.points[first - 1].Distance(path.points[first]) <= path.precision;
        changes.push_back({first, meet});
    }
    return changes;
}
