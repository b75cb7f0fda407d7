#pragma once

#include "PathModes.h"

// What one pose of the path holds in memory for a method: point, normal, joint row and a vertex
// of the drawing, plus an orientation matrix for method 1. The poses of a compute, and the rows
// a file brings, may take memoryForPoses() at most.
double bytesPerPose(SolverMethod method);
