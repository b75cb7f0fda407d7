#pragma once

#include "ProgramMoves.h"
#include "RapidRates.h"

// How long a program read in takes to run (minutes), as a controller runs it: a feed move per
// minute (G94) at its feed along the tool's X Y Z travel (along the arc for G2 and G3), or
// along A and C together in degrees when no linear axis moves; an inverse-time move (G93) in
// 1 / F minutes; a rapid as long as its slowest axis takes at that axis's rapid rate
// (`rapidRates`). Accelerations are left out.
double programRunMinutes(const JointProgram& program, const RapidRates& rapidRates);
