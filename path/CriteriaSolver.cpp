#include "CriteriaSolver.h"

#include "Convergence.h"
#include "MachineSettings.h"
#include "ResolvedRateJacobian.h"

#include <math_SVD.hxx>

#include <algorithm>
#include <cmath>

namespace {

// The machine's travel limits of each joint, in the solvers' order.
struct SolverTravel
{
    explicit SolverTravel(const MachineSettings& m)
    {
        using enum SolverJoint;
        at(lower, C) = m.Cmin;
        at(upper, C) = m.Cmax;
        at(lower, A) = m.Amin;
        at(upper, A) = m.Amax;
        at(lower, X) = m.Xmin;
        at(upper, X) = m.Xmax;
        at(lower, Y) = m.Ymin;
        at(upper, Y) = m.Ymax;
        at(lower, Z) = m.Zmin;
        at(upper, Z) = m.Zmax;
    }
    std::array<double, jointCount> lower{};
    std::array<double, jointCount> upper{};
};

} // namespace

CriteriaTarget middleOfRangesTarget(MachineSettings& machine)
{
    machine.updateWeights();
    CriteriaTarget target;
    const SolverTravel travel(machine);
    for (SolverJoint j : solverJoints)
        at(target.joints, j) = (at(travel.lower, j) + at(travel.upper, j)) / 2;
    // The machine keeps its weights in the solvers' order too.
    target.weights = machine.jointWeights;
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
    kinematics::Joints mean;
    machine.inverseKinematics(meanPoint, gp_Dir(normalSum), mean.x, mean.y, mean.z, mean.aDeg,
                              mean.cDeg);

    CriteriaTarget target;
    const SolverTravel travel(machine);
    for (SolverJoint j : solverJoints) {
        const double v = at(target.joints, j) = mean[storedJoint(j)];
        const double room =
            std::max(std::abs(v - at(travel.lower, j)), std::abs(v - at(travel.upper, j)));
        at(target.weights, j) =
            room > 0.0 ? (1 - machine.orientationFactor) / (5 * room * room) : 0.0;
    }
    return target;
}

CriteriaSolver::CriteriaSolver(const MachineSettings& settings, double pivot, double tool,
                               const CriteriaTarget& criteriaTarget, double orientationWeight,
                               bool exactSteps)
    : machine(settings)
    , pivotOffset(pivot)
    , toolLength(tool)
    , target(criteriaTarget)
    , w0(orientationWeight)
    , exactAngleSteps(exactSteps)
    , J3(1, 3, firstJointElement, lastJointElement, 0.0)
    , J3pinv(firstJointElement, lastJointElement, 1, 3, 0.0)
    , e(1, 3, 0.0)
    , Jh(1, 3, 0.0)
    , h(solverVector())
    , dq(solverVector())
    , trial(solverVector())
{}

double CriteriaSolver::iterate(math_Vector& q, const gp_Pnt& P, const gp_Dir& N)
{
    return exactAngleSteps ? exactStep(q, P, N) : stepAsWritten(q, P, N);
}

kinematics::RotaryTrig CriteriaSolver::tipErrorAndJacobian(const math_Vector& q, const gp_Pnt& P)
{
    using enum SolverJoint;
    // One evaluation of the rotary sines and cosines serves the tip, the Jacobian and g.
    const kinematics::RotaryTrig trig(at(q, A), at(q, C));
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
    // Derivatives per radian of C and A of N . (sC sA, cC sA, cA); X, Y, Z do not turn the tool.
    using enum SolverJoint;
    std::array<double, jointCount> g{};
    at(g, C) = sA * (N.X() * cC - N.Y() * sC);
    at(g, A) = (N.X() * sC + N.Y() * cC) * cA - N.Z() * sA;
    for (SolverJoint j : solverJoints)
        at(h, j) = at(target.weights, j) * (at(q, j) - at(target.joints, j)) - w0 * at(g, j);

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

// The most the exact step turns A or C in one iteration (radians): the Newton model of the
// criterion holds near q only, and where the criterion hardly curves its step is long.
constexpr double maxTurnRad = 0.25;
// Halvings of the exact turn before this iteration makes the tip correction alone.
constexpr int maxHalvings = 30;

// The solution s of M s = -g, M being the symmetric 2 x 2 matrix [[a, b], [b, c]] with each
// curvature taken by its size and raised to a small fraction of the highest. Where the
// criterion curves down (the axis far from the normal, in the turn that swings it past), the
// step then leaves the crest as far as the curvature tells instead of leaping along it; a
// curvature of nothing at all (a turn that changes nothing) gets a long but finite step.
std::array<double, 2> newtonStep(double a, double b, double c, double g0, double g1)
{
    const double mean = (a + c) / 2, radius = std::hypot((a - c) / 2, b);
    const double floor = 1e-9 * std::max(1.0, std::abs(mean) + radius);
    if (mean - radius < floor) {
        // M = mean I + radius U, U having the eigenvalues +1 and -1 on M's eigenvectors.
        const double high = std::max(std::abs(mean + radius), floor);
        const double low = std::max(std::abs(mean - radius), floor);
        const double middle = (high + low) / 2,
                     half = radius > 0.0 ? (high - low) / 2 / radius : 0.0;
        a = middle + half * (a - mean);
        c = middle + half * (c - mean);
        b = half * b;
    }
    const double det = a * c - b * b;
    return {(b * g1 - c * g0) / det, (b * g0 - a * g1) / det};
}

} // namespace

kinematics::RotaryTrig CriteriaSolver::putTipOn(math_Vector& q, const gp_Pnt& P) const
{
    using enum SolverJoint;
    const kinematics::RotaryTrig trig(at(q, A), at(q, C));
    const gp_XYZ miss = P.XYZ() - kinematics::tipPosition(machine.geometry(), jointsOf(q), trig);
    // The tip moves with X, Y, Z along these orthonormal directions and exactly in
    // proportion, so one move along them puts it on P, however far it was.
    const double sA = trig.sA, cA = trig.cA, sC = trig.sC, cC = trig.cC;
    at(q, X) += -cC * miss.X() + sC * miss.Y();
    at(q, Y) += -sC * cA * miss.X() - cC * cA * miss.Y() + sA * miss.Z();
    at(q, Z) += sC * sA * miss.X() + cC * sA * miss.Y() + cA * miss.Z();
    return trig;
}

double CriteriaSolver::criterionOnPath(math_Vector& q, const gp_Pnt& P, const gp_Dir& N) const
{
    putTipOn(q, P);
    return criterion(q, N);
}

double CriteriaSolver::exactStep(math_Vector& q, const gp_Pnt& P, const gp_Dir& N)
{
    using enum SolverJoint;
    const double degPerRad = kinematics::radToDeg(1.0);
    for (SolverJoint j : solverJoints)
        at(dq, j) = at(q, j);

    // With the tip held on P, X, Y, Z follow from C and A: the criterion becomes a function of
    // the turn (C, A) alone, which Newton steps lower and every trial is measured by. A trial
    // judged with the tip left where the turn carried it may seem lower only because the tip
    // left the path, and the tip correction that follows undoes the gain: the pose then swings
    // between two turns for ever.
    const kinematics::RotaryTrig trig = putTipOn(q, P);
    const double sA = trig.sA, cA = trig.cA, sC = trig.sC, cC = trig.cC;

    // The gradient and Hessian of that function in radians. The weights apply to degrees, so
    // the rotary terms gain one and two factors of degPerRad.
    const std::array<double, jointCount>& weights = target.weights;
    const std::array<double, jointCount>& joints = target.joints;
    double gC = at(weights, C) * (at(q, C) - at(joints, C)) * degPerRad;
    double gA = at(weights, A) * (at(q, A) - at(joints, A)) * degPerRad;
    double hCC = at(weights, C) * degPerRad * degPerRad;
    double hAA = at(weights, A) * degPerRad * degPerRad;
    double hCA = 0.0;
    // N . axis = sA * along + Nz cA, with along and its derivative in C, across.
    const double along = N.X() * sC + N.Y() * cC;
    const double across = N.X() * cC - N.Y() * sC;
    gC -= w0 * sA * across;
    gA -= w0 * (cA * along - N.Z() * sA);
    hCC += w0 * sA * along;
    hCA -= w0 * cA * across;
    hAA += w0 * (sA * along + N.Z() * cA);
    // The tip on P fixes v = (-X, -Y, Z + pivotOffset - toolLength) = turn (P - pivot), the
    // turn being A's after C's; r = C's turn alone of P - pivot. Their derivatives give those of
    // X, Y, Z in C and A, first (dC, dA) and second (dCC, dCA, dAA).
    const double vx = -at(q, X), vy = -at(q, Y), vz = at(q, Z) + pivotOffset - toolLength;
    const double rx = vx, ry = cA * vy + sA * vz;
    const struct
    {
        SolverJoint joint;
        double dC, dA, dCC, dCA, dAA;
    } follows[] = {
        {X, ry, 0.0, rx, 0.0, 0.0},
        {Y, -cA * rx, vz, cA * ry, sA * rx, vy},
        {Z, sA * rx, vy, -sA * ry, cA * rx, -vz},
    };
    for (const auto& follow : follows) {
        const double weight = at(weights, follow.joint);
        const double slope = weight * (at(q, follow.joint) - at(joints, follow.joint));
        gC += slope * follow.dC;
        gA += slope * follow.dA;
        hCC += weight * follow.dC * follow.dC + slope * follow.dCC;
        hCA += weight * follow.dC * follow.dA + slope * follow.dCA;
        hAA += weight * follow.dA * follow.dA + slope * follow.dAA;
    }
    const std::array<double, 2> step = newtonStep(hCC, hCA, hAA, gC, gA);
    const double turnC = step[0], turnA = step[1];

    // Halves the turn until the criterion, with the tip back on P, goes down from where the
    // tip correction alone leads: a Newton step overshoots where the criterion is not
    // quadratic, and a step that only went down on average would make the pose oscillate.
    const double base = criterion(q, N);
    const auto moveTrial = [&](double scale) {
        for (SolverJoint j : solverJoints)
            at(trial, j) = at(q, j);
        at(trial, C) += scale * turnC * degPerRad;
        at(trial, A) += scale * turnA * degPerRad;
        return criterionOnPath(trial, P, N);
    };
    // Rounding alone must not reject the last, vanishing turns of a pose.
    const double noise = 1e-14 * (1.0 + std::abs(base));
    double scale = std::min(1.0, maxTurnRad / std::max({std::abs(turnC), std::abs(turnA), 1e-300}));
    for (int halvings = 0; moveTrial(scale) > base + noise; ++halvings) {
        if (halvings == maxHalvings) {
            scale = 0.0;
            moveTrial(scale);
            break;
        }
        scale /= 2;
    }
    // The step made, with its angular entries in radians.
    at(dq, C) = scale * turnC;
    at(dq, A) = scale * turnA;
    for (SolverJoint j : linearJoints)
        at(dq, j) = at(trial, j) - at(dq, j);
    for (SolverJoint j : solverJoints)
        at(q, j) = at(trial, j);
    return dq.Norm();
}

double CriteriaSolver::criterion(const math_Vector& q, const gp_Dir& N) const
{
    using enum SolverJoint;
    double distance = 0.0;
    for (SolverJoint j : solverJoints) {
        const double d = at(q, j) - at(target.joints, j);
        distance += at(target.weights, j) * d * d;
    }
    const kinematics::RotaryTrig trig(at(q, A), at(q, C));
    const double cosine = N.X() * trig.sC * trig.sA + N.Y() * trig.cC * trig.sA + N.Z() * trig.cA;
    return distance / 2 - w0 * cosine;
}

unsigned long CriteriaSolver::solve(math_Vector& q, const gp_Pnt& P, const gp_Dir& N,
                                    double precision, unsigned long maxIter)
{
    return iterateUntilConverged([&] { return iterate(q, P, N); }, precision, maxIter);
}
