#pragma once

#include <QString>

#include <span>

// How the check's texts number a row of the table: from 1 (the row index plus one), as the
// status bar numbers the frames, and for a row read from a program with its line beside it.

// Where a row comes from in a program read in: its line in the file, from 1, and that line's N
// number (-1 when it has none).
struct ProgramLine
{
    int line = 0;
    int number = -1;
};
// One per row of the table checked; empty when the rows come from no program.
using RowLines = std::span<const ProgramLine>;

// "12", or "12 (line 34)" and "12 (line 34, N340)" for a row of a program.
QString poseNumber(int index, RowLines rowLines);
