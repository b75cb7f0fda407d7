#include "ArcGeometry.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double fullTurn = 2.0 * std::numbers::pi;

// The angle from the start to the end about the centre, in the arc's direction: a whole turn
// when both angles are equal, as the interpreter takes an end on the start as a full circle.
double sweepAbout(const ArcEnds& ends, double centreX, double centreY)
{
    const double start = std::atan2(ends.startY - centreY, ends.startX - centreX);
    double end = std::atan2(ends.endY - centreY, ends.endX - centreX);
    if (ends.counterclockwise) {
        if (end <= start)
            end += fullTurn;
        return end - start;
    }
    if (end >= start)
        end -= fullTurn;
    return end - start;
}

} // namespace

ArcShape arcAboutCentre(const ArcEnds& ends, double centreX, double centreY, double tolerance)
{
    ArcShape arc;
    arc.centreX = centreX;
    arc.centreY = centreY;
    arc.startRadius = std::hypot(ends.startX - centreX, ends.startY - centreY);
    arc.endRadius = std::hypot(ends.endX - centreX, ends.endY - centreY);
    if (arc.startRadius < tolerance || arc.endRadius < tolerance) {
        arc.problem = ArcShape::Problem::ZeroRadius;
        return arc;
    }
    arc.by = std::abs(arc.endRadius - arc.startRadius);
    if (arc.by > tolerance) {
        arc.problem = ArcShape::Problem::RadiiDiffer;
        return arc;
    }
    arc.sweepRad = sweepAbout(ends, centreX, centreY);
    return arc;
}

ArcShape arcOfRadius(const ArcEnds& ends, double radius, double tolerance)
{
    ArcShape arc;
    const double size = std::abs(radius);
    if (size < tolerance) {
        arc.problem = ArcShape::Problem::ZeroRadius;
        return arc;
    }
    if (ends.endX == ends.startX && ends.endY == ends.startY) {
        arc.problem = ArcShape::Problem::EndIsStart;
        return arc;
    }
    const double chordX = ends.endX - ends.startX;
    const double chordY = ends.endY - ends.startY;
    const double halfChord = 0.5 * std::hypot(chordX, chordY);
    if (halfChord > size + tolerance) {
        arc.problem = ArcShape::Problem::RadiusTooSmall;
        arc.by = halfChord;
        return arc;
    }
    // The centre lies on the chord's perpendicular bisector, to the right of the chord for a
    // short clockwise arc and for a long counterclockwise one, to the left otherwise.
    const double half = std::min(halfChord, size);
    const double fromMiddle = std::sqrt(std::max(0.0, size * size - half * half));
    const bool right = ends.counterclockwise == (radius < 0.0);
    const double side = right ? -1.0 : 1.0;
    const double chord = 2.0 * halfChord;
    arc.centreX = 0.5 * (ends.startX + ends.endX) - side * fromMiddle * chordY / chord;
    arc.centreY = 0.5 * (ends.startY + ends.endY) + side * fromMiddle * chordX / chord;
    arc.startRadius = std::hypot(ends.startX - arc.centreX, ends.startY - arc.centreY);
    arc.endRadius = std::hypot(ends.endX - arc.centreX, ends.endY - arc.centreY);
    const double shortWay = 2.0 * std::asin(std::min(1.0, half / size));
    const double angle = radius > 0.0 ? shortWay : fullTurn - shortWay;
    arc.sweepRad = ends.counterclockwise ? angle : -angle;
    return arc;
}
