#pragma once

#include "ProgramMoves.h"
#include "ProgramWords.h"

#include <vector>

// The modal state of a program being read, and what each line does with it, in the order the
// standard interpreter carries a line out: feed mode, feed, spindle and tool, units, tool
// length offset, distance mode, then the move, then the end of the program. Every move goes
// into `program` in machine coordinates (mm and degrees). It starts as the interpreter does:
// millimetres, absolute, units per minute, no feed rate, and no motion mode (G80), so that
// the first move must name its G0, G1, G2 or G3.
class ProgramInterpreter
{
public:
    explicit ProgramInterpreter(JointProgram& filled);

    // Carries out the words of one line of the file (`line` from 1); true when the line ends
    // the program (M2, M30). Throws ProgramFault when the line cannot be carried out.
    bool run(const LineWords& words, int line);

private:
    void setFeed(const LineWords& words);
    void checkToolWords(const LineWords& words) const;
    // The G code of the move the line makes, or gcode::motionOff when it makes none.
    int moveOf(const LineWords& words) const;
    void checkMoveWords(const LineWords& words, int move) const;
    void checkFeed(const LineWords& words, int move) const;
    // Where the axes named on the line go.
    JointValues endOf(const LineWords& words) const;
    void addMove(const LineWords& words, int move, int line);
    ArcPath arc(const LineWords& words, int move, const JointValues& end) const;

    JointValues position;
    JointProgram& program;
    int motion;
    double feed = 0.0;
    bool inches = false;
    bool incremental = false;
    bool inverseTime = false;
};
