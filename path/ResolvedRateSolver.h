#pragma once

#include <gp_Mat.hxx>
#include <gp_Pnt.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include "SolverVector.h"

class MachineSettings;

// Newton steps through the pseudo-inverse of the full 6 x 5 Jacobian: tool tip onto the
// point, tool frame onto the target matrix. Its matrices are made once and reused.
class ResolvedRateSolver
{
public:
    // pivotOffset and toolLength are the path's copies, which the Jacobian uses; the forward
    // kinematics use the machine's live values. With exactAngleSteps the angular corrections
    // are turned into degrees before they are added; without, they are added as they are.
    ResolvedRateSolver(const MachineSettings& machine, double pivotOffset, double toolLength,
                       bool exactAngleSteps = false);

    // One step from q (solver order C, A, X, Y, Z) towards (P, Rt); returns |dq|, with the
    // angular corrections in radians, as the Jacobian gives them.
    double iterate(math_Vector& q, const gp_Pnt& P, const gp_Mat& Rt);
    // Steps until |dq| <= precision or maxIter steps; returns the steps taken (at least one).
    unsigned long solve(math_Vector& q, const gp_Pnt& P, const gp_Mat& Rt, double precision,
                        unsigned long maxIter);

private:
    const MachineSettings& machine;
    double pivotOffset;
    double toolLength;
    double degreesPerAngleStep; // what one unit of an angular correction adds to A and C
    math_Matrix J;
    math_Matrix Jpinv;
    math_Vector err;
    math_Vector dq;
};
