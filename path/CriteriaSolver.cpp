#include "CriteriaSolver.h"

#include "KorlanMachine.h"
#include "Convergence.h"
#include "ResolvedRateJacobian.h"

#include <math_SVD.hxx>

#include <algorithm>
#include <cmath>

namespace {

std::array<double, 5> minima(const KorlanMachine& m)
{
    return {m.Cmin, m.Amin, m.Xmin, m.Ymin, m.Zmin};
}

std::array<double, 5> maxima(const KorlanMachine& m)
{
    return {m.Cmax, m.Amax, m.Xmax, m.Ymax, m.Zmax};
}

} // namespace

CriteriaTarget middleOfRangesTarget(KorlanMachine& machine)
{
    machine.updateWeights();
    CriteriaTarget target;
    const auto lo = minima(machine), hi = maxima(machine);
    for (int j = 0; j < 5; ++j) {
        target.joints[j] = (lo[j] + hi[j]) / 2;
        target.weights[j] = machine.jointWeights[j];
    }
    return target;
}

CriteriaTarget meanPoseTarget(KorlanMachine& machine, const std::vector<gp_Pnt>& points,
                              const std::vector<gp_Dir>& normals)
{
    gp_XYZ pointSum, normalSum;
    for (const gp_Pnt& p : points)
        pointSum += p.XYZ();
    for (const gp_Dir& n : normals)
        normalSum += n.XYZ();
    if (points.empty() || normalSum.Modulus() <= gp::Resolution())
        return middleOfRangesTarget(machine);
    const gp_Pnt meanPoint(pointSum / double(points.size()));
    double X = 0, Y = 0, Z = 0, A = 0, C = 0;
    machine.inverseKinematics(meanPoint, gp_Dir(normalSum), X, Y, Z, A, C);

    CriteriaTarget target;
    target.joints = {C, A, X, Y, Z};
    const auto lo = minima(machine), hi = maxima(machine);
    for (int j = 0; j < 5; ++j) {
        const double v = target.joints[j];
        const double room = std::max(std::abs(v - lo[j]), std::abs(v - hi[j]));
        target.weights[j] = room > 0.0 ? (1 - machine.orientationFactor) / (5 * room * room) : 0.0;
    }
    return target;
}

CriteriaSolver::CriteriaSolver(const KorlanMachine& machine, double pivotOffset,
                               double toolLength, const CriteriaTarget& target,
                               double orientationWeight)
    : machine(machine)
    , pivotOffset(pivotOffset)
    , toolLength(toolLength)
    , target(target)
    , w0(orientationWeight)
    , J3(1, 3, 1, 5, 0.0)
    , J3pinv(1, 5, 1, 3, 0.0)
    , e(1, 3, 0.0)
    , Jh(1, 3, 0.0)
    , h(1, 5, 0.0)
    , dq(1, 5, 0.0)
{
}

double CriteriaSolver::iterate(math_Vector& q, const gp_Pnt& P, const gp_Dir& N)
{
    using namespace solverjoint;
    // One evaluation of the rotary sines and cosines serves the tip, the Jacobian and g.
    const kinematics::RotaryTrig trig(q(A), q(C));
    const gp_XYZ p = kinematics::tipPosition(machine.geometry(), jointsOf(q), trig);
    e(1) = P.X() - p.X();
    e(2) = P.Y() - p.Y();
    e(3) = P.Z() - p.Z();

    positionJacobian(q, trig, pivotOffset, toolLength, J3);
    math_SVD svd(J3);
    svd.PseudoInverse(J3pinv, 1e-6);

    const double sA = trig.sA, cA = trig.cA, sC = trig.sC, cC = trig.cC;
    // Derivatives per radian of C and A of N . (sC sA, cC sA, cA).
    const double g[5] = {sA * (N.X() * cC - N.Y() * sC),
                         (N.X() * sC + N.Y() * cC) * cA - N.Z() * sA, 0.0, 0.0, 0.0};
    for (int j = 1; j <= 5; ++j)
        h(j) = target.weights[j - 1] * (q(j) - target.joints[j - 1]) - w0 * g[j - 1];

    // dq = J3+ e - (I - J3+ J3) h = J3+ (e + J3 h) - h, with the same degree/radian mix as
    // method 1; written so, it needs no 5 x 5 projector.
    Jh.Multiply(J3, h);
    e.Add(Jh);
    dq.Multiply(J3pinv, e);
    dq.Subtract(h);
    q.Add(dq);
    return dq.Norm();
}

unsigned long CriteriaSolver::solve(math_Vector& q, const gp_Pnt& P, const gp_Dir& N,
                                    double precision, unsigned long maxIter)
{
    return iterateUntilConverged([&] { return iterate(q, P, N); }, precision, maxIter);
}