#include "ResolvedRateJacobian.h"

#include "Kinematics.h"

#include <cmath>

namespace {

// Writes the non-zero entries of the position rows into rows firstRow .. firstRow + 2.
void writePositionRows(const math_Vector& q, const kinematics::RotaryTrig& trig,
                       double pivotOffset, double toolLength, math_Matrix& J, int firstRow)
{
    using namespace solverjoint;
    const double sA = trig.sA, cA = trig.cA, sC = trig.sC, cC = trig.cC;
    const double x = q(X);
    const double y = q(Y);
    const double w = q(Z) + pivotOffset - toolLength;

    const int px = firstRow, py = firstRow + 1, pz = firstRow + 2;
    J(px, C) = x * sC - y * cC * cA + w * cC * sA;
    J(px, A) = (w * cA + y * sA) * sC;
    J(px, X) = -cC;
    J(px, Y) = -sC * cA;
    J(px, Z) = sC * sA;

    J(py, C) = x * cC + y * sC * cA - w * sC * sA;
    J(py, A) = (w * cA + y * sA) * cC;
    J(py, X) = sC;
    J(py, Y) = -cC * cA;
    J(py, Z) = cC * sA;

    J(pz, A) = y * cA - w * sA;
    J(pz, Y) = sA;
    J(pz, Z) = cA;
}

} // namespace

void resolvedRateJacobian(const math_Vector& q, const kinematics::RotaryTrig& trig,
                          double pivotOffset, double toolLength, math_Matrix& J)
{
    using namespace solverjoint;
    J(1, A) = -trig.cC;
    J(2, A) = trig.sC;
    J(3, C) = -1.0;
    writePositionRows(q, trig, pivotOffset, toolLength, J, 4);
}

void resolvedRateJacobian(const math_Vector& q, double pivotOffset, double toolLength,
                          math_Matrix& J)
{
    using namespace solverjoint;
    resolvedRateJacobian(q, kinematics::RotaryTrig(q(A), q(C)), pivotOffset, toolLength, J);
}

void positionJacobian(const math_Vector& q, const kinematics::RotaryTrig& trig,
                      double pivotOffset, double toolLength, math_Matrix& J3)
{
    writePositionRows(q, trig, pivotOffset, toolLength, J3, 1);
}

kinematics::Joints jointsOf(const math_Vector& q)
{
    using namespace solverjoint;
    return {q(X), q(Y), q(Z), q(A), q(C)};
}
