#pragma once

#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include "Kinematics.h"

// Indices of the solver's joint vector q (1-based, as math_Vector): C, A in degrees, X, Y, Z in mm.
namespace solverjoint {
constexpr int C = 1;
constexpr int A = 2;
constexpr int X = 3;
constexpr int Y = 4;
constexpr int Z = 5;
}

// Writes into the 6 x 5 matrix J the non-zero entries of the derivative of (omega, tip) with
// respect to (C, A in radians, X, Y, Z) at q; the zero entries are left as they are, so J must
// start as a zero matrix. Rows: omega x, y, z (workpiece frame), tip x, y, z.
// `trig` holds the sines and cosines of q's A and C.
void resolvedRateJacobian(const math_Vector& q, const kinematics::RotaryTrig& trig,
                          double pivotOffset, double toolLength, math_Matrix& J);
void resolvedRateJacobian(const math_Vector& q, double pivotOffset, double toolLength,
                          math_Matrix& J);

// The three position rows alone, into a 3 x 5 matrix J3 that starts as a zero matrix.
void positionJacobian(const math_Vector& q, const kinematics::RotaryTrig& trig,
                      double pivotOffset, double toolLength, math_Matrix& J3);

// The solver's joints (C, A, X, Y, Z) as a stored joint set.
kinematics::Joints jointsOf(const math_Vector& q);
