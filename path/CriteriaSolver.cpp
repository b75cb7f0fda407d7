#include "CriteriaSolver.h"

#include "MachineSettings.h"
#include "Convergence.h"
#include "ResolvedRateJacobian.h"

#include <math_SVD.hxx>

#include <algorithm>
#include <cmath>

namespace {

std::array<double, 5> minima(const MachineSettings& m)
{
    return {m.Cmin, m.Amin, m.Xmin, m.Ymin, m.Zmin};
}

std::array<double, 5> maxima(const MachineSettings& m)
{
    return {m.Cmax, m.Amax, m.Xmax, m.Ymax, m.Zmax};
}

} // namespace

CriteriaTarget middleOfRangesTarget(MachineSettings& machine)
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

CriteriaTarget meanPoseTarget(MachineSettings& machine, const std::vector<gp_Pnt>& points,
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

CriteriaSolver::CriteriaSolver(const MachineSettings& machine, double pivotOffset,
                               double toolLength, const CriteriaTarget& target,
                               double orientationWeight, bool exactAngleSteps)
    : machine(machine)
    , pivotOffset(pivotOffset)
    , toolLength(toolLength)
    , target(target)
    , w0(orientationWeight)
    , exactAngleSteps(exactAngleSteps)
    , J3(1, 3, 1, 5, 0.0)
    , J3pinv(1, 5, 1, 3, 0.0)
    , e(1, 3, 0.0)
    , Jh(1, 3, 0.0)
    , h(1, 5, 0.0)
    , dq(1, 5, 0.0)
    , trial(1, 5, 0.0)
{
}

double CriteriaSolver::iterate(math_Vector& q, const gp_Pnt& P, const gp_Dir& N)
{
    return exactAngleSteps ? exactStep(q, P, N) : stepAsWritten(q, P, N);
}

kinematics::RotaryTrig CriteriaSolver::tipErrorAndJacobian(const math_Vector& q, const gp_Pnt& P)
{
    using namespace solverjoint;
    // One evaluation of the rotary sines and cosines serves the tip, the Jacobian and g.
    const kinematics::RotaryTrig trig(q(A), q(C));
    const gp_XYZ p = kinematics::tipPosition(machine.geometry(), jointsOf(q), trig);
    e(1) = P.X() - p.X();
    e(2) = P.Y() - p.Y();
    e(3) = P.Z() - p.Z();
    positionJacobian(q, trig, pivotOffset, toolLength, J3);
    return trig;
}

double CriteriaSolver::stepAsWritten(math_Vector& q, const gp_Pnt& P, const gp_Dir& N)
{
    const kinematics::RotaryTrig trig = tipErrorAndJacobian(q, P);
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

namespace {

// The most the exact null-space step turns A or C in one iteration (radians): the joints that
// keep the tip in place are right to first order only, so a longer turn would leave the path.
constexpr double maxTurnRad = 0.25;
// Halvings of the exact null-space step before this iteration takes the tip correction alone.
constexpr int maxHalvings = 30;

// Of a symmetric 2 x 2 matrix [[a, b], [b, c]] made positive definite by raising both
// diagonal entries, the solution s of M s = -g.
std::array<double, 2> newtonStep(double a, double b, double c, double g0, double g1)
{
    const double mean = (a + c) / 2, radius = std::hypot((a - c) / 2, b);
    // Where the criterion curves down (the axis far from the normal) or not at all (a turn
    // that changes nothing), the lowest curvature is raised to a small fraction of the highest.
    const double floor = 1e-9 * std::max(1.0, mean + radius);
    const double lowest = mean - radius;
    if (lowest < floor) {
        a += floor - lowest;
        c += floor - lowest;
    }
    const double det = a * c - b * b;
    return {(b * g1 - c * g0) / det, (b * g0 - a * g1) / det};
}

} // namespace

double CriteriaSolver::exactStep(math_Vector& q, const gp_Pnt& P, const gp_Dir& N)
{
    using namespace solverjoint;
    const kinematics::RotaryTrig trig = tipErrorAndJacobian(q, P);
    const double sA = trig.sA, cA = trig.cA, sC = trig.sC, cC = trig.cC;
    const double degPerRad = kinematics::radToDeg(1.0);

    // The tip correction, taken whole. The tip moves with X, Y, Z along the orthonormal
    // columns of J3 and exactly in proportion, so moving them alone puts it on P in one step,
    // however far it was; the turn below then takes the null-space share that J3+ e would
    // have spread onto A and C, where a long way off it turns the tool by many radians.
    dq(C) = 0.0;
    dq(A) = 0.0;
    for (int l = 0; l < 3; ++l)
        dq(X + l) = J3(1, X + l) * e(1) + J3(2, X + l) * e(2) + J3(3, X + l) * e(3);

    // Gradient and Hessian of the criterion with C and A in radians: the weights apply to
    // degrees, so their angular terms gain one and two factors of degPerRad.
    double grad[5], curvature[5];
    for (int j = 0; j < 5; ++j) {
        const double perUnit = j < 2 ? degPerRad : 1.0;
        grad[j] = target.weights[j] * (q(j + 1) - target.joints[j]) * perUnit;
        curvature[j] = target.weights[j] * perUnit * perUnit;
    }
    // N . axis = sA * along + Nz cA, with along and its derivative in C, across.
    const double along = N.X() * sC + N.Y() * cC;
    const double across = N.X() * cC - N.Y() * sC;
    grad[0] -= w0 * sA * across;
    grad[1] -= w0 * (cA * along - N.Z() * sA);
    const double hCC = w0 * sA * along;
    const double hCA = -w0 * cA * across;
    const double hAA = w0 * (sA * along + N.Z() * cA);

    // The joint motions that leave the tip in place to first order: a turn (dC, dA) and the
    // X, Y, Z that undo its tip motion (the X, Y, Z columns of J3 are orthonormal).
    double basis[5][2] = {{1.0, 0.0}, {0.0, 1.0}};
    for (int l = 0; l < 3; ++l)
        for (int k = 0; k < 2; ++k)
            basis[2 + l][k] = -(J3(1, 3 + l) * J3(1, 1 + k) + J3(2, 3 + l) * J3(2, 1 + k)
                                + J3(3, 3 + l) * J3(3, 1 + k));
    // The criterion's model over that plane, seen from q plus the tip correction.
    const auto hessianTimes = [&](int j, double vC, double vA, double v) {
        const double rotary = j == 0 ? hCC * vC + hCA * vA : j == 1 ? hCA * vC + hAA * vA : 0.0;
        return curvature[j] * v + rotary;
    };
    double a = 0, b = 0, c = 0, g0 = 0, g1 = 0;
    for (int j = 0; j < 5; ++j) {
        const double slope = grad[j] + hessianTimes(j, dq(C), dq(A), dq(j + 1));
        g0 += basis[j][0] * slope;
        g1 += basis[j][1] * slope;
        const double h0 = hessianTimes(j, 1.0, 0.0, basis[j][0]);
        const double h1 = hessianTimes(j, 0.0, 1.0, basis[j][1]);
        a += basis[j][0] * h0;
        b += basis[j][0] * h1;
        c += basis[j][1] * h1;
    }
    const std::array<double, 2> turn = newtonStep(a, b, c, g0, g1);

    // Halves the turn until the criterion goes down from where the tip correction alone
    // leads; a Newton step overshoots where the criterion is not quadratic, and a step that
    // only went down on average would make the pose oscillate.
    const auto moveTrial = [&](double scale) {
        for (int j = 0; j < 5; ++j) {
            const double step = dq(j + 1) + scale * (basis[j][0] * turn[0] + basis[j][1] * turn[1]);
            trial(j + 1) = q(j + 1) + step * (j < 2 ? degPerRad : 1.0);
        }
        return criterion(trial, N);
    };
    const double base = moveTrial(0.0);
    // Rounding alone must not reject the last, vanishing turns of a pose.
    const double noise = 1e-14 * (1.0 + std::abs(base));
    double scale = std::min(1.0, maxTurnRad / std::max({std::abs(turn[0]), std::abs(turn[1]), 1e-300}));
    for (int halvings = 0; moveTrial(scale) > base + noise; ++halvings) {
        if (halvings == maxHalvings) {
            scale = 0.0;
            break;
        }
        scale /= 2;
    }
    for (int j = 0; j < 5; ++j)
        dq(j + 1) += scale * (basis[j][0] * turn[0] + basis[j][1] * turn[1]);
    q(C) += dq(C) * degPerRad;
    q(A) += dq(A) * degPerRad;
    q(X) += dq(X);
    q(Y) += dq(Y);
    q(Z) += dq(Z);
    return dq.Norm();
}

double CriteriaSolver::criterion(const math_Vector& q, const gp_Dir& N) const
{
    using namespace solverjoint;
    double distance = 0.0;
    for (int j = 0; j < 5; ++j) {
        const double d = q(j + 1) - target.joints[j];
        distance += target.weights[j] * d * d;
    }
    const kinematics::RotaryTrig trig(q(A), q(C));
    const double cosine = N.X() * trig.sC * trig.sA + N.Y() * trig.cC * trig.sA + N.Z() * trig.cA;
    return distance / 2 - w0 * cosine;
}

unsigned long CriteriaSolver::solve(math_Vector& q, const gp_Pnt& P, const gp_Dir& N,
                                    double precision, unsigned long maxIter)
{
    return iterateUntilConverged([&] { return iterate(q, P, N); }, precision, maxIter);
}
