/*
 * Draws the machine's side elevation in fixed panel pixels, y growing downwards. Solids go first,
 * from the frame up to the tool, so later ones cover earlier ones; points, rotation arrows,
 * dimension and travel arrows then land on top.
 */
#include "SchemaPanels.h"
#include "SchemaStyle.h"

namespace schemapanels {

using namespace schemastyle;

void paintSide(QPainter& p)
{
    caption(p, QPointF(3, 2), QStringLiteral("side"));
    constexpr double ax = 78;     // the tool axis
    constexpr double nose = 30;   // spindle nose
    constexpr double tip = 62;    // tool tip T
    constexpr double part = 82;   // workpiece origin P, on the C table
    constexpr double pivot = 104; // A axis, P1, seen end on

    solid(p, QRectF(8, 126, 132, 8), frameSolid());
    solid(p, QRectF(8, 16, 14, 110), frameSolid());
    solid(p, QRectF(30, 118, 96, 8), xyTable());
    // Fills the gap from the pivot to the table top: 104 + 14 = 118.
    solid(p, QRectF(ax - 8, pivot, 16, 14), trunnion());
    p.save();
    p.setPen(pen(ink(), 0.7));
    p.setBrush(trunnion().lighter(115));
    p.drawEllipse(QPointF(ax, pivot), 11, 11);
    p.restore();
    // Drawn after the disc, whose top at 104 - 11 = 93 it partly covers.
    solid(p, QRectF(ax - 26, 90, 52, 8), trunnion());
    solid(p, QRectF(ax - 26, part, 52, 8), cTable());
    solid(p, QRectF(ax - 14, 72, 28, 10), workpiece());
    // Starts at the column's right face, 8 + 14 = 22, and ends at 78 + 18 = 96.
    solid(p, QRectF(22, 12, ax + 18 - 22, nose - 12), headSolid());
    solid(p, QRectF(ax - 4, nose, 8, tip - nose), tool());
    axisLine(p, QPointF(ax, tip + 4), QPointF(ax, 98));

    point(p, QPointF(ax, tip), QStringLiteral("T"), QPointF(4, -1));
    point(p, QPointF(ax, part), QStringLiteral("P"), QPointF(-24, -12));
    point(p, QPointF(ax, pivot), QStringLiteral("P1"), QPointF(-32, -6));

    rotationArrow(p, QPointF(ax, 86), 36, 5, QStringLiteral("C"), QPointF(ax + 38, 70));
    rotationArrow(p, QPointF(ax, pivot), 17, 17, QStringLiteral("A"), QPointF(ax + 19, 106));

    // Both lines start at their solid's right edge and pass the dimension at 130, which spans 104
    // - 82 = 22 pixels.
    levelLine(p, ax + 26, 134, part);
    levelLine(p, ax + 11, 134, pivot);
    verticalDimension(p, 130, part, pivot, QStringLiteral("d"), false);

    travelArrow(p, QPointF(ax + 24, 10), QPointF(ax + 24, 36), QStringLiteral("Z"),
                QPointF(ax + 28, 16));
    travelArrow(p, QPointF(48, 140), QPointF(108, 140), QStringLiteral("Y"), QPointF(112, 133));
}

} // namespace schemapanels
