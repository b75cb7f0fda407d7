#pragma once

#include "FileOutcome.h"
#include "SimulationRecord.h"
#include "TextSink.h"

#include <span>

// The writing steps the three files share, and the checks that keep the program from writing
// a file it would refuse to read: every value finite, every tool axis of some length, one axis
// per point.
namespace rowwriter {

SaveProblem tripleProblem(const Triple& t, const char* what);
SaveProblem directionProblem(const Triple& t, const char* what);
SaveProblem pointRowsProblem(std::span<const Triple> points, std::span<const Triple> normals);
SaveProblem jointRowsProblem(std::span<const JointValues> rows);

// x "\t" y "\t" z, no line end.
void triple(TextSink& out, const Triple& t);
// One line per point: the point, its axis, each number followed by a tab.
void pointRows(TextSink& out, std::span<const Triple> points, std::span<const Triple> normals);
// One line per row: X, Y, Z, A, C separated by tabs.
void jointRows(TextSink& out, std::span<const JointValues> rows);
// The device's failure as a problem, once the sink is finished.
SaveProblem finished(TextSink& out, const QIODevice& device);

} // namespace rowwriter
