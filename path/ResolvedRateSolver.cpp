#include "ResolvedRateSolver.h"

#include "Convergence.h"
#include "MachineSettings.h"
#include "RelativeRotation.h"
#include "ResolvedRateJacobian.h"

#include <math_SVD.hxx>

ResolvedRateSolver::ResolvedRateSolver(const MachineSettings& settings, double pivot, double tool,
                                       bool exactAngleSteps)
    : machine(settings)
    , pivotOffset(pivot)
    , toolLength(tool)
    , degreesPerAngleStep(exactAngleSteps ? kinematics::radToDeg(1.0) : 1.0)
    , J(1, 6, firstJointElement, lastJointElement, 0.0)
    , Jpinv(firstJointElement, lastJointElement, 1, 6, 0.0)
    , err(1, 6, 0.0)
    , dq(solverVector())
{}

double ResolvedRateSolver::iterate(math_Vector& q, const gp_Pnt& P, const gp_Mat& Rt)
{
    using enum SolverJoint;
    // One evaluation of the rotary sines and cosines serves the kinematics and the Jacobian.
    const kinematics::RotaryTrig trig(at(q, A), at(q, C));
    const gp_XYZ p = kinematics::tipPosition(machine.geometry(), jointsOf(q), trig);
    const gp_Mat R = kinematics::rotationMatrix(trig);
    const gp_XYZ ep = P.XYZ() - p;
    // The error rotation as axis times angle; near convergence this is the skew part of
    // R^T Rt, and unlike it, it does not vanish when the target frame is half a turn away.
    const RelativeRotation turn = relativeRotation(R, Rt);
    const gp_XYZ omega = R * (turn.axis * turn.angleRad);
    err(1) = omega.X();
    err(2) = omega.Y();
    err(3) = omega.Z();
    err(4) = ep.X();
    err(5) = ep.Y();
    err(6) = ep.Z();

    resolvedRateJacobian(q, trig, pivotOffset, toolLength, J);
    math_SVD svd(J);
    svd.PseudoInverse(Jpinv, 1e-12);
    dq.Multiply(Jpinv, err);
    // The angular corrections are per radian. By default they are added to degrees unchanged,
    // so each step removes only about pi/180 of the remaining angular error; exact steps turn
    // them into degrees first (a factor of 1 leaves the default sums bit for bit).
    for (SolverJoint joint : rotaryJoints)
        at(q, joint) += at(dq, joint) * degreesPerAngleStep;
    for (SolverJoint joint : linearJoints)
        at(q, joint) += at(dq, joint);
    // The norm is the step in the Jacobian's own units, radians and mm, the units of the
    // error it corrects.
    return dq.Norm();
}

unsigned long ResolvedRateSolver::solve(math_Vector& q, const gp_Pnt& P, const gp_Mat& Rt,
                                        double precision, unsigned long maxIter)
{
    return iterateUntilConverged([&] { return iterate(q, P, Rt); }, precision, maxIter);
}