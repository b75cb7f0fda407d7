#pragma once

#include "FileOutcome.h"
#include "ProgramMoves.h"

#include <vector>

// The joint table a program makes: a row at every programmed end point, and rows in between
// so that feed moves show at the step the user sets.
//
// A feed move (G1, G2, G3) is cut into the fewest equal parts no longer than the step along
// its combined length: the root of the sum of the squares of its X, Y and Z travel in mm
// (along the arc for G2 and G3) and of its A and C turns in degrees, a degree counted as a
// millimetre. That is the length a feed rate applies to (F covers the combined move of every
// axis named), so along a move the rows are as far apart in time as in length, and the
// animation, a row per tick, shows the program's speeds in proportion; a turn of A or C alone
// shows at `step` degrees a row instead of in one jump. Rapids, and every move at a step of 0,
// give their end point alone.

// One row of the table, with the move it belongs to.
struct ProgramRow
{
    // Machine coordinates: mm and degrees.
    JointValues joints;
    // The move's feed, as ProgrammedMove::feed; 0 for a rapid.
    double feed = 0.0;
    // The move's line of the file (from 1) and its N number (-1 when it has none).
    int line = 0;
    int lineNumber = -1;
    MotionKind motion = MotionKind::Rapid;
    FeedMode feedMode = FeedMode::Rapid;
    // True at the end point the program gives, false for a row in between.
    bool programmedEnd = true;
};

// How many rows the program makes at `stepMm`, counted without making them, so that a caller
// can ask or refuse first; it saturates at the largest long long. A step that is not a
// length above 0 counts one row a move.
long long programRowCount(const JointProgram& program, double stepMm);

// The rows at `stepMm` (0: the programmed end points alone). Refused, with the count, when
// they would be more than `mostRows`: a huge arc at a tiny step is bounded by the same rule
// as the poses of a compute. Progress and cancel as a file's read.
ReadResult<std::vector<ProgramRow>> programRows(const JointProgram& program, double stepMm,
                                                long long mostRows,
                                                const ReadControl& control = {});
