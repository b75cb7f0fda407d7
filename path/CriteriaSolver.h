#pragma once

#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include "Kinematics.h"
#include "SolverVector.h"

#include <array>
#include <vector>

class MachineSettings;

// What the criteria solver pulls the joints towards, and how hard, in the solvers' order
// C, A, X, Y, Z (SolverJoint).
struct CriteriaTarget
{
    std::array<double, jointCount> joints{};  // m
    std::array<double, jointCount> weights{}; // diagonal of Wm
};

// Criteria 1: the middle of each axis range, with the machine's joint weights (recomputed).
CriteriaTarget middleOfRangesTarget(MachineSettings& machine);
// Criteria 2: the joints of the path's mean pose, weighted by the room left to each limit.
// Falls back to Criteria 1 when the normals cancel out (or there are none); a joint with no
// room at all gets no weight.
CriteriaTarget meanPoseTarget(MachineSettings& machine, const std::vector<gp_Pnt>& points,
                              const std::vector<gp_Dir>& normals);

// Steps that keep the tool tip on the point and spend the two spare freedoms, in the null
// space of the 3 x 5 position Jacobian, on turning the tool towards the normal and pulling the
// joints towards the target. Its matrices are made once.
// By default the tip correction goes through the Jacobian's pseudo-inverse and the null-space
// step is one gradient step of unit length, its angular entries (radians) added to the degrees
// unchanged.
// With exact angle steps the tip is held on the point by X, Y, Z alone, which makes the
// criterion a function of C and A; the turn is a Newton step on that function in radians,
// turned into degrees before it is added and halved until the criterion, with the tip put
// back on the point, goes down.
class CriteriaSolver
{
public:
    CriteriaSolver(const MachineSettings& machine, double pivotOffset, double toolLength,
                   const CriteriaTarget& target, double orientationWeight,
                   bool exactAngleSteps = false);

    // One step from q towards (P, N); returns |dq|, its angular entries in radians.
    double iterate(math_Vector& q, const gp_Pnt& P, const gp_Dir& N);
    unsigned long solve(math_Vector& q, const gp_Pnt& P, const gp_Dir& N, double precision,
                        unsigned long maxIter);

    // The goal the null-space step lowers at q (C, A in degrees): half the weighted squared
    // distance to the target joints, minus w0 times the cosine of the tool axis to N.
    double criterion(const math_Vector& q, const gp_Dir& N) const;
    // Moves X, Y, Z of q to put the tip on P, C and A unchanged, and returns the criterion
    // there: what the exact steps lower.
    double criterionOnPath(math_Vector& q, const gp_Pnt& P, const gp_Dir& N) const;

private:
    double stepAsWritten(math_Vector& q, const gp_Pnt& P, const gp_Dir& N);
    double exactStep(math_Vector& q, const gp_Pnt& P, const gp_Dir& N);
    // Writes the tip's error at q into e and the position Jacobian into J3 (the steps as
    // written); returns the rotary sines and cosines at q.
    kinematics::RotaryTrig tipErrorAndJacobian(const math_Vector& q, const gp_Pnt& P);
    // Moves X, Y, Z of q to put the tip on P; returns the rotary sines and cosines at q.
    kinematics::RotaryTrig putTipOn(math_Vector& q, const gp_Pnt& P) const;

    const MachineSettings& machine;
    double pivotOffset;
    double toolLength;
    CriteriaTarget target;
    double w0;
    bool exactAngleSteps;
    // The steps added as they come, in radians to degrees, only.
    math_Matrix J3;
    math_Matrix J3pinv;
    math_Vector e;
    math_Vector Jh; // J3 h
    math_Vector h;
    math_Vector dq;    // the last step; the exact steps keep in it where q started until then
    math_Vector trial; // the exact steps' candidate q while the turn is halved
};
