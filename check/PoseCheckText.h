#pragma once

#include "PoseCheck.h"

#include <QString>

#include <span>

// The words the program uses for a check: the status bar's one line and the panel's columns,
// in the language of the application's translator (English without one).
// Poses are numbered from 1 (the row index plus one), as the status bar numbers the frames.
// Rows read from a program are named with their line as well, when the texts are given
// `rowLines`, one per row of the table checked: "pose 12 (line 34)".

// Where a row comes from in a program read in: its line in the file, from 1, and that line's N
// number (-1 when it has none).
struct ProgramLine
{
    int line = 0;
    int number = -1;
};
using RowLines = std::span<const ProgramLine>;

// What was found, e.g. "A outside its limits" or "tip off the path" (as in mid-sentence).
QString findingTitle(const PoseFinding& finding);
// The poses concerned, e.g. "47 poses, 45 to 256" or "pose 12".
QString findingRange(const PoseFinding& finding, RowLines rowLines = {});
// The worst value and where, e.g. "-32.1° at pose 12" (travel: the joint value and how far past
// the bound it is); empty for a finding without a worst value.
QString findingWorst(const PoseFinding& finding, RowLines rowLines = {});
// The whole check in one line, e.g. "205 poses: A outside its limits at 47 poses, worst -32.1°
// at pose 12; 3 poses stopped at the iteration limit"; notes are left to the panel.
QString checkSummary(const PoseCheck& check, RowLines rowLines = {});
