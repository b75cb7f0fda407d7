#include "ResolvedRateJacobian.h"

#include "Kinematics.h"

#include <cmath>

void resolvedRateJacobian(const math_Vector& q, double pivotOffset, double toolLength,
                          math_Matrix& J)
{
    using namespace solverjoint;
    const double aRad = kinematics::degToRad(q(A));
    const double cRad = kinematics::degToRad(q(C));
    const double sA = std::sin(aRad), cA = std::cos(aRad);
    const double sC = std::sin(cRad), cC = std::cos(cRad);
    const double x = q(X);
    const double y = q(Y);
    const double w = q(Z) + pivotOffset - toolLength;

    J(1, A) = -cC;
    J(2, A) = sC;
    J(3, C) = -1.0;

    J(4, C) = x * sC - y * cC * cA + w * cC * sA;
    J(4, A) = (w * cA + y * sA) * sC;
    J(4, X) = -cC;
    J(4, Y) = -sC * cA;
    J(4, Z) = sC * sA;

    J(5, C) = x * cC + y * sC * cA - w * sC * sA;
    J(5, A) = (w * cA + y * sA) * cC;
    J(5, X) = sC;
    J(5, Y) = -cC * cA;
    J(5, Z) = cC * sA;

    J(6, A) = y * cA - w * sA;
    J(6, Y) = sA;
    J(6, Z) = cA;
}
