#pragma once

#include "SimulationRecord.h"

#include <vector>

// How a programmed move reaches its end point.
enum class MotionKind : unsigned char {
    Rapid,              // G0
    Linear,             // G1
    ClockwiseArc,       // G2, seen from +Z
    CounterclockwiseArc // G3
};

// What the feed number of a move means.
enum class FeedMode : unsigned char {
    Rapid,      // no feed: the machine's fastest motion
    PerMinute,  // G94: millimetres per minute (degrees per minute for a move of A or C alone)
    InverseTime // G93: 1 / the move's time in minutes
};

// The circle an arc of a program runs on, in X and Y (mm): its centre, its radius at the start
// and at the end (equal within the reader's tolerance), and the angle swept from start to end
// in radians, positive counterclockwise seen from +Z; a full circle sweeps 2 pi.
struct ArcPath
{
    double centreX = 0.0;
    double centreY = 0.0;
    double startRadius = 0.0;
    double endRadius = 0.0;
    double sweepRad = 0.0;
};

// One move of a program, in machine coordinates: millimetres and degrees, whatever the units
// the program was written in.
struct ProgrammedMove
{
    JointValues end;
    // As FeedMode says; 0 for a rapid.
    double feed = 0.0;
    // The line of the file the move is on, from 1, and its N number (-1 when it has none).
    int line = 0;
    int lineNumber = -1;
    // An arc's index in JointProgram::arcs; -1 for a straight move.
    int arc = -1;
    MotionKind motion = MotionKind::Rapid;
    FeedMode feedMode = FeedMode::Rapid;
};

// A whole program as read: where the machine starts and every move from there, in order. The
// arcs' circles are kept apart, as most moves of a program are straight.
struct JointProgram
{
    JointValues start;
    std::vector<ProgrammedMove> moves;
    std::vector<ArcPath> arcs;
};
