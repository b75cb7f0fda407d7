#include "SchemaPanels.h"
#include "SchemaStyle.h"

#include <QPolygonF>

#include <cmath>

namespace schemapanels {

namespace {

using namespace schemastyle;

// Isometric projection of machine coordinates (mm-like units, Z up) into the panel; the
// viewer looks from +X, +Y, +Z, so the faces facing +X, +Y and +Z are the visible ones.
QPointF iso(double x, double y, double z)
{
    constexpr double scale = 0.62;
    constexpr double cx = 76;
    constexpr double cy = 104;
    return QPointF(cx + (x - y) * 0.866 * scale, cy + ((x + y) * 0.5 - z) * scale);
}

// The colour lightened (factor above 100) or darkened (below 100) for a lit or shaded face.
QColor shade(const QColor& c, int factor)
{
    return factor >= 100 ? c.lighter(factor) : c.darker(10000 / factor);
}

// A box between the two corners, its three visible faces lit from above and the left.
void box(QPainter& p, double x0, double y0, double z0, double x1, double y1, double z1,
         const QColor& c)
{
    p.setPen(pen(ink(), 0.6));
    p.setBrush(shade(c, 125));
    p.drawPolygon(QPolygonF({iso(x0, y0, z1), iso(x1, y0, z1), iso(x1, y1, z1), iso(x0, y1, z1)}));
    p.setBrush(shade(c, 80));
    p.drawPolygon(QPolygonF({iso(x1, y0, z0), iso(x1, y1, z0), iso(x1, y1, z1), iso(x1, y0, z1)}));
    p.setBrush(c);
    p.drawPolygon(QPolygonF({iso(x0, y1, z0), iso(x1, y1, z0), iso(x1, y1, z1), iso(x0, y1, z1)}));
}

// A vertical cylinder of radius r about (x, y) between heights z0 and z1.
void cylinder(QPainter& p, double x, double y, double r, double z0, double z1, const QColor& c)
{
    constexpr int steps = 36;
    QPolygonF top;
    QPolygonF side;
    for (int i = 0; i < steps; ++i) {
        const double t = 2 * M_PI * i / steps;
        top << iso(x + r * std::cos(t), y + r * std::sin(t), z1);
    }
    // The visible side runs from the -X+Y silhouette round the front to the +X-Y one.
    for (int i = 0; i <= steps / 2; ++i) {
        const double t = M_PI * 0.75 - M_PI * i / (steps / 2);
        side << iso(x + r * std::cos(t), y + r * std::sin(t), z1);
    }
    for (int i = steps / 2; i >= 0; --i) {
        const double t = M_PI * 0.75 - M_PI * i / (steps / 2);
        side << iso(x + r * std::cos(t), y + r * std::sin(t), z0);
    }
    p.setPen(pen(ink(), 0.6));
    p.setBrush(shade(c, 85));
    p.drawPolygon(side);
    p.setBrush(shade(c, 125));
    p.drawPolygon(top);
}

} // namespace

void paintMachineView(QPainter& p)
{
    caption(p, QPointF(3, 2), QStringLiteral("machine"));
    p.save();
    // Back to front, so nearer solids cover farther ones.
    box(p, -62, -55, 0, 62, 55, 14, frameSolid());
    box(p, -18, -55, 14, 18, -38, 128, frameSolid());
    box(p, -14, -38, 88, 14, 20, 112, headSolid());
    box(p, -46, -24, 14, 46, 44, 24, xyTable());
    box(p, -42, -8, 24, -32, 30, 46, trunnion());
    box(p, -32, -8, 26, 32, 30, 34, trunnion());
    cylinder(p, 0, 11, 20, 34, 40, cTable());
    box(p, -9, 3, 40, 9, 19, 50, workpiece());
    box(p, 32, -8, 24, 42, 30, 46, trunnion());
    cylinder(p, 0, 11, 4, 62, 88, tool());
    p.restore();

    // The directions of the linear axes, in the lower left corner.
    const QPointF o(20, 124);
    const QPointF xDir = iso(1, 0, 0) - iso(0, 0, 0);
    const QPointF yDir = iso(0, 1, 0) - iso(0, 0, 0);
    const QPointF zDir = iso(0, 0, 1) - iso(0, 0, 0);
    const double length = 14 / std::hypot(xDir.x(), xDir.y());
    arrow(p, o, o + xDir * length, ink());
    arrow(p, o, o + yDir * length, ink());
    arrow(p, o, o + zDir * (14 / std::hypot(zDir.x(), zDir.y())), ink());
    label(p, o + xDir * length + QPointF(1, -6), QStringLiteral("X"), ink(), true);
    label(p, o + yDir * length + QPointF(-8, -6), QStringLiteral("Y"), ink(), true);
    label(p, o + QPointF(3, -17), QStringLiteral("Z"), ink(), true);
}

} // namespace schemapanels
