#pragma once

#include "EdgeChanges.h"
#include "JointRow.h"

#include <span>
#include <vector>

struct PoseCheckSettings;

// A step between two consecutive rows that the machine should not feed through: far above
// the path's typical step in X, Y, Z together, in A or in C, or a move between two edges of
// the path that do not meet, however small the path's other steps are.
struct JumpStep
{
    std::size_t row = 0;   // the row the step arrives at
    double linearMm = 0.0; // the X, Y, Z step
    double aDeg = 0.0;
    double cDeg = 0.0;
    bool linear = false; // the X, Y, Z step is far above the typical one, or the edges are apart
    bool a = false;
    bool c = false;
};

// Every jump of the rows, in row order: the one rule that both the check's findings and the
// links of a G-code program follow. `changes` are where the rows pass from one path edge to the
// next (none for rows that no path was sampled into). A step next to a row that is not a
// number is not a step; none at all when the settings look for no jump (a program's rows).
// Linear in the rows.
std::vector<JumpStep> jumpSteps(std::span<const JointRow> rows, std::span<const EdgeChange> changes,
                                const PoseCheckSettings& settings);
