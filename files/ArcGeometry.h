#pragma once

// An arc in the XY plane as a program gives it, made into its centre, radii and swept angle
// the way the standard interpreter makes it. Lengths in one unit throughout.

// Where an arc starts and ends, and which way it turns.
struct ArcEnds
{
    double startX = 0.0;
    double startY = 0.0;
    double endX = 0.0;
    double endY = 0.0;
    bool counterclockwise = false;
};

struct ArcShape
{
    enum class Problem {
        None,
        ZeroRadius,    // the centre is on the start or the end point
        RadiiDiffer,   // by more than the tolerance
        EndIsStart,    // an arc by its radius needs two distinct points
        RadiusTooSmall // half the chord is longer than the radius
    };

    double centreX = 0.0;
    double centreY = 0.0;
    double startRadius = 0.0;
    double endRadius = 0.0;
    // Positive counterclockwise; a full circle (the end on the start) sweeps 2 pi.
    double sweepRad = 0.0;
    Problem problem = Problem::None;
    // What failed: the radii's difference, or half the chord for a radius too small.
    double by = 0.0;
};

// The arc about the centre given (from I and J). The radii to the start and to the end may
// differ by `tolerance` at most.
ArcShape arcAboutCentre(const ArcEnds& ends, double centreX, double centreY, double tolerance);

// The arc of radius |radius| (from R): the short way for a positive one, the long way for a
// negative one. A radius short of half the chord by `tolerance` at most is taken as half the
// chord (a half circle whose R was rounded).
ArcShape arcOfRadius(const ArcEnds& ends, double radius, double tolerance);
