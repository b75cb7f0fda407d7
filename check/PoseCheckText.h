#pragma once

#include "PoseCheck.h"
#include "PoseNumbers.h"

#include <QString>

// The words the program uses for a check: the status bar's one line and the panel's columns,
// in the language of the application's translator (English without one).
// Poses are numbered from 1 (the row index plus one), as the status bar numbers the frames.
// Rows read from a program are named with their line as well, when the texts are given
// `rowLines`: "pose 12 (line 34)".

// What was found, e.g. "A outside its limits" or "tip off the path" (as in mid-sentence).
QString findingTitle(const PoseFinding& finding);
// The poses concerned, e.g. "47 poses, 45 to 256" or "pose 12".
QString findingRange(const PoseFinding& finding, RowLines rowLines = {});
// The worst value and where, e.g. "-32.1° at pose 12" (travel: the joint value and how far past
// the bound it is); empty for a finding without a worst value.
QString findingWorst(const PoseFinding& finding, RowLines rowLines = {});
// The whole check in one line, e.g. "205 poses: A outside its limits at 47 poses, worst -32.1°
// at pose 12; 3 poses stopped at the iteration limit"; notes are left to the panel. What the
// collision check found follows the pose check's findings.
QString checkSummary(const PoseCheck& check, RowLines rowLines = {});
