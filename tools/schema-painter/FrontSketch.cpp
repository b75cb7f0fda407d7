#include "SchemaPanels.h"
#include "SchemaStyle.h"

namespace schemapanels {

using namespace schemastyle;

void paintFront(QPainter& p)
{
    caption(p, QPointF(3, 2), QStringLiteral("front"));
    constexpr double ax = 70;     // the tool axis
    constexpr double nose = 30;   // spindle nose
    constexpr double tip = 62;    // tool tip T
    constexpr double part = 82;   // workpiece origin P, on the C table
    constexpr double pivot = 104; // A axis, P1

    solid(p, QRectF(8, 126, 132, 8), frameSolid());
    solid(p, QRectF(20, 118, 100, 8), xyTable());
    solid(p, QRectF(28, 92, 10, 26), trunnion());
    solid(p, QRectF(102, 92, 10, 26), trunnion());
    solid(p, QRectF(38, 92, 64, 8), trunnion());
    solid(p, QRectF(44, part, 52, 8), cTable());
    solid(p, QRectF(56, 72, 28, 10), workpiece());
    solid(p, QRectF(ax - 18, 12, 36, nose - 12), headSolid());
    solid(p, QRectF(ax - 4, nose, 8, tip - nose), tool());
    axisLine(p, QPointF(22, pivot), QPointF(118, pivot));

    point(p, QPointF(ax, tip), QStringLiteral("T"), QPointF(4, -1));
    point(p, QPointF(ax, part), QStringLiteral("P"), QPointF(-24, -12));
    point(p, QPointF(ax, pivot), QStringLiteral("P1"), QPointF(4, -1));

    // Z and d chained on the left, from the nose down to the A axis.
    levelLine(p, 12, ax - 18, nose);
    levelLine(p, 12, 44, part);
    levelLine(p, 12, 28, pivot);
    verticalDimension(p, 16, nose, part, QStringLiteral("Z"), false);
    verticalDimension(p, 16, part, pivot, QStringLiteral("d"), false);

    // The tool length and the tool tip's height above the A axis on the right.
    levelLine(p, ax + 18, 118, nose);
    levelLine(p, ax + 4, 140, tip);
    levelLine(p, 112, 140, pivot);
    verticalDimension(p, 114, nose, tip, QStringLiteral("l"), false);
    verticalDimension(p, 136, tip, pivot, QStringLiteral("Z+d-l"), true);

    travelArrow(p, QPointF(42, 140), QPointF(98, 140), QStringLiteral("X"), QPointF(102, 133));
}

} // namespace schemapanels
