#pragma once

#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include "Kinematics.h"
#include "SolverVector.h"

// Writes into the 6 x 5 matrix J the non-zero entries of the derivative of (omega, tip) with
// respect to (C, A in radians, X, Y, Z) at q; the zero entries are left as they are, so J must
// start as a zero matrix. Rows: omega x, y, z (workpiece frame), tip x, y, z; columns: the
// solvers' joints (element()). `trig` holds the sines and cosines of q's A and C.
void resolvedRateJacobian(const math_Vector& q, const kinematics::RotaryTrig& trig,
                          double pivotOffset, double toolLength, math_Matrix& J);
void resolvedRateJacobian(const math_Vector& q, double pivotOffset, double toolLength,
                          math_Matrix& J);

// The three position rows alone, into a 3 x 5 matrix J3 that starts as a zero matrix.
void positionJacobian(const math_Vector& q, const kinematics::RotaryTrig& trig, double pivotOffset,
                      double toolLength, math_Matrix& J3);
