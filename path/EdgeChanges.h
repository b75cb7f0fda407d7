#pragma once

#include <cstddef>
#include <vector>

class KorlanPath;

// A place where the sampled poses pass from one edge of the path to the next: the first pose
// of the new edge, and whether the previous edge's end meets its start (within the path's
// precision). Where they do not meet, the tool has to leave the part to reach the next edge.
struct EdgeChange
{
    std::size_t firstPose = 0;
    bool endsMeet = true;
};

// The changes of edge in the poses of the path, as its sampling lays them out (the approach or
// the descent, then the same number of samples on every edge); none when the poses are not one
// sampling of the path's edges with its current settings (poses read from elsewhere, or made
// for another method).
std::vector<EdgeChange> edgeChanges(const KorlanPath& path);
