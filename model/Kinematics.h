#pragma once

#include "JointRow.h"

#include <gp_Dir.hxx>
#include <gp_Mat.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

// Kinematics of the table-tilting machine in workpiece coordinates: the tool's tip and axis,
// taken from the chain of KinematicChain.h, and their closed-form inverse. Lengths in mm, angles
// in degrees; radians only inside the trigonometry.
namespace kinematics {

// The two lengths the chain depends on.
struct Geometry
{
    double pivotOffset = 0.0; // from the workpiece origin down to the A axis, along C
    double toolLength = 0.0;  // from the tool tip up to the head's Z reference
};

// Sines and cosines of A and C, computed once and shared by everything evaluated at one pose.
struct RotaryTrig
{
    RotaryTrig(double aDeg, double cDeg);
    double sA, cA, sC, cC;
};

// Degrees to radians with the factor the machine has always used (PI / 180 written out).
double degToRad(double aDeg);
double radToDeg(double aRad);

// A >= 0 and C (from +Y towards +X) that point the tool along `axis` in workpiece coordinates.
// A = 0 takes C = hintC. Always succeeds for a unit axis: rounding is clamped away.
bool rotaryAngles(const gp_Dir& axis, double& aDeg, double& cDeg, double hintC);

// R maps machine directions into workpiece coordinates; its third column is the tool axis.
gp_Mat rotationMatrix(double aDeg, double cDeg);

gp_Mat rotationMatrix(const RotaryTrig& trig);

// Tool tip p and orientation R in workpiece coordinates for the given joints.
void forward(const Geometry& geometry, const Joints& joints, gp_XYZ& tip, gp_Mat& orientation);
// The tool tip alone, for joints whose rotary sines and cosines are known: the tip where the
// head carries it, brought back through the workpiece's motion.
gp_XYZ tipPosition(const Geometry& geometry, const Joints& joints, const RotaryTrig& trig);

// Joints that put the tip on `point` with the tool along `axis`; the exact inverse of forward().
bool inverse(const Geometry& geometry, const gp_Pnt& point, const gp_Dir& axis, Joints& joints);
// X, Y, Z that put the tip on `point` with the tables at A and C, which are stored in `joints`
// too: inverse() once it has its angles, for angles chosen another way.
void linearJoints(const Geometry& geometry, const gp_Pnt& point, double aDeg, double cDeg,
                  Joints& joints);

} // namespace kinematics
