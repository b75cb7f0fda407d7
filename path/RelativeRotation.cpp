#include "RelativeRotation.h"

#include <cmath>

RelativeRotation relativeRotation(const gp_Mat& Ra, const gp_Mat& Rb)
{
    const gp_Mat D = Ra.Transposed() * Rb;
    const gp_XYZ v((D(3, 2) - D(2, 3)) / 2, (D(1, 3) - D(3, 1)) / 2, (D(2, 1) - D(1, 2)) / 2);
    const double trace = D(1, 1) + D(2, 2) + D(3, 3);
    RelativeRotation rotation;
    rotation.angleRad = std::atan2(v.Modulus(), (trace - 1) / 2);
    if (rotation.angleRad < M_PI / 2) {
        // No rotation at all has no axis; any will do with a zero angle.
        rotation.axis = v.Modulus() > 0.0 ? v / v.Modulus() : gp_XYZ(0, 0, 1);
        return rotation;
    }
    // D + D^T - (trace - 1) I = 2 (1 - cos angle) w w^T: its largest column is along w.
    gp_XYZ best;
    for (int c = 1; c <= 3; ++c) {
        gp_XYZ column(D(1, c) + D(c, 1), D(2, c) + D(c, 2), D(3, c) + D(c, 3));
        column.SetCoord(c, column.Coord(c) - (trace - 1));
        if (column.SquareModulus() > best.SquareModulus())
            best = column;
    }
    rotation.axis = best / best.Modulus();
    if (rotation.axis.Dot(v) < 0)
        rotation.axis.Reverse();
    return rotation;
}

gp_Mat rotationAbout(const gp_XYZ& axis, double angleRad)
{
    gp_Mat rotation;
    rotation.SetRotation(axis, angleRad);
    return rotation;
}
