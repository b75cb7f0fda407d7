/*
 * Fills the solvers' derivative matrices from closed formulas. One helper writes the tip rows,
 * starting at row 4 below the three rotation rows or at row 1 on their own, so both matrices share
 * the same formulas. Entries that are zero at every pose are skipped, so a matrix that began as
 * zeros can be refilled without clearing it.
 */
#include "ResolvedRateJacobian.h"

#include "Kinematics.h"

#include <cmath>

namespace {

// Writes the non-zero entries of the position rows into rows firstRow .. firstRow + 2.
void writePositionRows(const math_Vector& q, const kinematics::RotaryTrig& trig, double pivotOffset,
                       double toolLength, math_Matrix& J, int firstRow)
{
    using enum SolverJoint;
    const double sA = trig.sA, cA = trig.cA, sC = trig.sC, cC = trig.cC;
    const double x = at(q, X);
    const double y = at(q, Y);
    const double w = at(q, Z) + pivotOffset - toolLength;

    const int px = firstRow, py = firstRow + 1, pz = firstRow + 2;
    J(px, element(C)) = x * sC - y * cC * cA + w * cC * sA;
    J(px, element(A)) = (w * cA + y * sA) * sC;
    J(px, element(X)) = -cC;
    J(px, element(Y)) = -sC * cA;
    J(px, element(Z)) = sC * sA;

    J(py, element(C)) = x * cC + y * sC * cA - w * sC * sA;
    J(py, element(A)) = (w * cA + y * sA) * cC;
    J(py, element(X)) = sC;
    J(py, element(Y)) = -cC * cA;
    J(py, element(Z)) = cC * sA;

    // The height differentiated here is y * sA + w * cA, free of x and C, so those two columns
    // stay unwritten.
    J(pz, element(A)) = y * cA - w * sA;
    J(pz, element(Y)) = sA;
    J(pz, element(Z)) = cA;
}

} // namespace

void resolvedRateJacobian(const math_Vector& q, const kinematics::RotaryTrig& trig,
                          double pivotOffset, double toolLength, math_Matrix& J)
{
    using enum SolverJoint;
    // A turns the tool about (-cC, sC, 0), the same vector as the X column of the position rows; C
    // turns it about -z.
    J(1, element(A)) = -trig.cC;
    J(2, element(A)) = trig.sC;
    J(3, element(C)) = -1.0;
    writePositionRows(q, trig, pivotOffset, toolLength, J, 4);
}

void resolvedRateJacobian(const math_Vector& q, double pivotOffset, double toolLength,
                          math_Matrix& J)
{
    using enum SolverJoint;
    resolvedRateJacobian(q, kinematics::RotaryTrig(at(q, A), at(q, C)), pivotOffset, toolLength, J);
}

void positionJacobian(const math_Vector& q, const kinematics::RotaryTrig& trig, double pivotOffset,
                      double toolLength, math_Matrix& J3)
{
    writePositionRows(q, trig, pivotOffset, toolLength, J3, 1);
}
