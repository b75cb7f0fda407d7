#pragma once

#include <gp_Mat.hxx>
#include <gp_XYZ.hxx>

// The rotation that carries one tool frame onto another, as a unit axis expressed in the first
// frame and an angle in [0, pi].
struct RelativeRotation
{
    gp_XYZ axis;
    double angleRad = 0.0;
};

// The rotation D = Ra^T Rb. Near a half turn the usual axis v / |v| (v from the skew part of D)
// is lost in rounding, so the axis is then read from D's symmetric part instead; for opposite
// tool axes it is perpendicular to them, and the tool turns steadily in one plane.
RelativeRotation relativeRotation(const gp_Mat& Ra, const gp_Mat& Rb);

// The rotation matrix by angleRad about a unit axis.
gp_Mat rotationAbout(const gp_XYZ& axis, double angleRad);
