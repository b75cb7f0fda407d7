/*
 * Draws the kinematic chain as a column of separated parts, from the head at the top to the base
 * at the bottom, with names on the right and the dimension d on the left. Positions are fixed
 * panel coordinates with y growing downwards. Later strokes cover earlier ones, so the order of
 * the calls matters.
 */
#include "SchemaPanels.h"
#include "SchemaStyle.h"

namespace schemapanels {

using namespace schemastyle;

void paintChain(QPainter& p)
{
    caption(p, QPointF(3, 2), QStringLiteral("kinematic chain"));
    constexpr double ax = 50; // the chain's vertical axis
    constexpr double tx = 92; // left edge of the parts' names

    // The parts pulled apart along the axis, joined by a dashed line.
    p.save();
    p.setPen(dashed(ink(), 0.7));
    // Drawn first, from the tool tip to just above the base, so that the table's ellipse hides the
    // stretch behind it.
    p.drawLine(QPointF(ax, 42), QPointF(ax, 132));
    p.restore();

    solid(p, QRectF(ax - 14, 15, 28, 13), headSolid());
    solid(p, QRectF(ax - 3, 28, 6, 13), tool());
    note(p, QPointF(tx, 16), QStringLiteral("head"));

    point(p, QPointF(ax, 42), QStringLiteral("T"), QPointF(5, -7));
    note(p, QPointF(tx, 36), QStringLiteral("tool tip"));

    rotationArrow(p, QPointF(ax, 60), 17, 4.5, QStringLiteral("C"), QPointF(ax + 20, 52));
    note(p, QPointF(tx, 55), QStringLiteral("C rotation"));

    p.save();
    p.setPen(pen(ink(), 0.7));
    p.setBrush(cTable().lighter(115));
    p.drawEllipse(QPointF(ax, 78), 20, 5);
    p.restore();
    triad(p, QPointF(ax, 78), QStringLiteral("P"));
    note(p, QPointF(tx, 72), QStringLiteral("workpiece"));

    // Its ends, 78 and 103, are the heights of P and P1 and must move with them, as must the two
    // level lines.
    verticalDimension(p, 18, 78, 103, QStringLiteral("d"), false);
    levelLine(p, 14, ax - 20, 78);
    levelLine(p, 14, ax - 8, 103);

    axisLine(p, QPointF(ax - 26, 103), QPointF(ax + 34, 103));
    triad(p, QPointF(ax, 103), QStringLiteral("P1"));
    note(p, QPointF(tx, 97), QStringLiteral("A axis"));

    rotationArrow(p, QPointF(ax + 27, 103), 4.5, 10, QStringLiteral("A"), QPointF(ax + 18, 112));
    note(p, QPointF(tx, 112), QStringLiteral("A rotation"));

    solid(p, QRectF(ax - 24, 133, 48, 7), frameSolid());
    triad(p, QPointF(ax, 133), QStringLiteral("B"));
    note(p, QPointF(tx, 128), QStringLiteral("base"));
}

} // namespace schemapanels
