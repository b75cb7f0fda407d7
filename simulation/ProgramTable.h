#pragma once

#include "FileOutcome.h"
#include "JointRow.h"
#include "PoseNumbers.h"
#include "RapidRates.h"

#include <QString>

#include <optional>
#include <vector>

// The step between the rows of a feed move when a program is opened and the user sets none (mm).
constexpr double defaultProgramStepMm = 1.0;

// The joint table an RS274/NGC program makes, as the window's document and the batch play and
// check it: a row at every programmed end point and rows in between at the step, each with the
// program line its move is on.
struct ProgramTable
{
    std::vector<JointRow> rows;
    // One per row.
    std::vector<ProgramLine> lines;
    // The moves the program made (rows at the programmed end points).
    std::size_t moves = 0;
    // How long the program runs (minutes): its feed moves at their feeds, its rapids at the
    // machine's rapid rates; none for a time no machine runs (a feed of a hair above 0).
    std::optional<double> minutes;
};

// What one row of a program's table takes in memory while it is made and played: the row as
// the reader makes it, the joint row, its line, and the row as a simulation record copies it.
double bytesPerProgramRow();

// Reads the program file and makes its table at `stepMm` (0: the programmed end points alone),
// within the memory `control` allows (its bytesPerRow is replaced by bytesPerProgramRow()), and
// times it at the machine's `rapidRates`.
// A program refused, too large, or cancelled gives no table and the reader's problem, which
// names the file, the line, the word and why. The machine starts at zero on every axis, as the
// standard interpreter does.
ReadResult<ProgramTable> readProgramTable(const QString& fileName, double stepMm,
                                          const RapidRates& rapidRates, ReadControl control);

// What was read, in a line for the status bar: "Read part.ngc: 120 moves, 1480 rows at a step
// of 1 mm; estimated run time 3 min 05 s".
QString programTableSummary(const QString& fileName, const ProgramTable& table, double stepMm);
