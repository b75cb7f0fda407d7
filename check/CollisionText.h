#pragma once

#include "CollisionFindings.h"
#include "PoseNumbers.h"

#include <QString>

#include <vector>

// The words of the collision check, as the status bar's line and the check's list show them,
// in the language of the application's translator (English without one). Poses are numbered
// from 1, with their program line when `rowLines` gives them.

// "head touches the part at 12 poses, first at pose 140; nearest approach 0.8 mm at pose 37",
// with the near misses, the poses not checked and the shapes not used after it; empty when no
// collision check was made.
QString collisionSummary(const CollisionFindings& findings, RowLines rowLines = {});

// One line of the check's list: what, where, how bad, and the frame a double-click shows
// (-1 for a line about no pose).
struct FindingLine
{
    QString title;
    QString poses;
    QString worst;
    int frame = -1;
};

// The lines of the collision findings: one per colliding stretch, then the near misses, the
// poses not checked and the shapes not used.
std::vector<FindingLine> collisionLines(const CollisionFindings& findings, RowLines rowLines = {});
