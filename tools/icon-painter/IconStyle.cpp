/*
 * Supplies the palette, the pen style and the cube geometry that the icon sources share, so a
 * change here alters every image using them.
 */
#include "IconStyle.h"

#include <QPen>

#include <cmath>

namespace iconstyle {

QColor ink()
{
    return QColor(0x1e, 0x26, 0x30);
}
QColor accent()
{
    return QColor(0x2a, 0x6f, 0xdb);
}
QColor highlight()
{
    return QColor(0xf0, 0x8c, 0x1a);
}
QColor faint()
{
    return QColor(0x8a, 0x94, 0xa0);
}

QPen pen(const QColor& color, double width)
{
    QPen p(color, width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

void arrowHead(QPainter& p, QPointF tip, double dx, double dy, double size, const QColor& color)
{
    // The direction may have any length except zero, as it is divided by that length.
    const double len = std::hypot(dx, dy);
    const QPointF u(dx / len, dy / len);
    const QPointF n(-u.y(), u.x());
    const QPointF base = tip - u * size;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // With size 6 the base lies 6 behind the tip and reaches 3.6 to either side.
    p.drawPolygon(QPolygonF({tip, base + n * (size * 0.6), base - n * (size * 0.6)}));
    p.restore();
}

QPointF cubeCorner(int i)
{
    static const QPointF front[4] = {{3.5, 9.5}, {14.5, 9.5}, {14.5, 20.5}, {3.5, 20.5}};
    static const QPointF depth(6.0, -6.0);
    // Valid for i from 0 to 7. Corner 5 is front corner 1 moved by depth: (14.5, 9.5) becomes
    // (20.5, 3.5).
    return i < 4 ? front[i] : front[i - 4] + depth;
}

QPolygonF cubeFace(int a, int b, int c, int d)
{
    return QPolygonF({cubeCorner(a), cubeCorner(b), cubeCorner(c), cubeCorner(d)});
}

void visibleEdges(QPainter& p)
{
    p.setPen(pen(ink(), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(cubeFace(0, 1, 2, 3));
    p.drawPolyline(
        QPolygonF({cubeCorner(0), cubeCorner(4), cubeCorner(5), cubeCorner(6), cubeCorner(2)}));
    p.drawLine(cubeCorner(1), cubeCorner(5));
}

} // namespace iconstyle
