/*
 * Paints the toolbar images for colours, display modes and selection modes in the 24 x 24
 * coordinates of IconStyle. Each image function sets its own pen and brush, so it does not depend
 * on what was painted before it. Two local helpers hold the shapes that several images share, so
 * related images differ just in what they mark. Shapes are painted back to front, and a later one
 * covers an earlier one.
 */
#include "DisplayIcons.h"

#include "IconStyle.h"

using namespace iconstyle;

namespace displayicons {

namespace {

// The triangle used by the selection-mode images.
QPolygonF triangle()
{
    // The order is top, lower right, lower left; selectEdges relies on it when it marks the side
    // from point 0 to point 1.
    return QPolygonF({{12.0, 3.0}, {21.5, 20.0}, {2.5, 20.0}});
}

// The visible edges of the toolbar cube, over a light fill of its three visible sides.
void visibleCube(QPainter& p)
{
    // The fill comes first so that the edges stay on top. Corners 0, 4, 5, 6, 2, 3 run round the
    // cube's outline, so one polygon covers all three visible sides.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe4, 0xec, 0xf6));
    p.drawPolygon(QPolygonF({cubeCorner(0), cubeCorner(4), cubeCorner(5), cubeCorner(6),
                             cubeCorner(2), cubeCorner(3)}));
    visibleEdges(p);
}

} // namespace

void color(QPainter& p)
{
    p.setPen(pen(ink(), 1.0));
    p.setBrush(QColor(0xe0, 0x30, 0x30));
    p.drawEllipse(QPointF(8.5, 8.5), 6.0, 6.0);
    p.setBrush(QColor(0x30, 0xa8, 0x40));
    p.drawEllipse(QPointF(15.5, 8.5), 6.0, 6.0);
    p.setBrush(accent());
    p.drawEllipse(QPointF(12.0, 15.5), 6.0, 6.0);
}

void shading(QPainter& p)
{
    // The focal point lies up and left of the centre, which puts the bright spot there. The
    // gradient's radius equals the ball's, so the darkest colour falls on the rim.
    QRadialGradient ball(QPointF(12.0, 12.0), 10.0, QPointF(8.0, 7.5));
    ball.setColorAt(0.0, QColor(0xf2, 0xf7, 0xff));
    ball.setColorAt(0.55, accent());
    ball.setColorAt(1.0, QColor(0x0c, 0x2c, 0x66));
    p.setPen(Qt::NoPen);
    p.setBrush(ball);
    p.drawEllipse(QPointF(12.0, 12.0), 10.0, 10.0);
}

void wireframe(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(accent(), 1.1));
    p.drawEllipse(QPointF(12.0, 12.0), 4.5, 10.0);
    p.drawEllipse(QPointF(12.0, 12.0), 10.0, 4.5);
    p.drawLine(QPointF(12.0, 2.0), QPointF(12.0, 22.0));
    p.drawLine(QPointF(2.0, 12.0), QPointF(22.0, 12.0));
    // The outline goes last, so its heavier line covers the ends of the thin ones.
    p.setPen(pen(ink(), 1.5));
    p.drawEllipse(QPointF(12.0, 12.0), 10.0, 10.0);
}

void hiddenLinesShown(QPainter& p)
{
    visibleCube(p);
    p.setPen(pen(ink(), 1.4));
    // Corner 7 is the hidden one. Its three edges complete the nine from visibleEdges to twelve.
    for (int i : {4, 6, 3})
        p.drawLine(cubeCorner(7), cubeCorner(i));
}

void hiddenLinesRemoved(QPainter& p)
{
    visibleCube(p);
}

void selectVertices(QPainter& p)
{
    p.setPen(pen(faint(), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(triangle());
    p.setPen(pen(ink(), 1.0));
    p.setBrush(highlight());
    // Centres a 5 x 5 square on each corner: the top one at (12, 3) spans x 9.5 to 14.5 and y 0.5
    // to 5.5.
    for (const QPointF& c : triangle())
        p.drawRect(QRectF(c.x() - 2.5, c.y() - 2.5, 5.0, 5.0));
}

void selectEdges(QPainter& p)
{
    const QPolygonF t = triangle();
    p.setPen(pen(faint(), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(t);
    p.setPen(pen(highlight(), 3.5));
    p.drawLine(t[0], t[1]);
}

void selectFaces(QPainter& p)
{
    p.setPen(pen(ink(), 1.2));
    p.setBrush(highlight());
    p.drawPolygon(triangle());
}

void selectNeutral(QPainter& p)
{
    // A whole solid block, lower left, and the pointer resting on its top.
    p.setPen(pen(ink(), 1.2));
    p.setBrush(QColor(0xc4, 0xd6, 0xee));
    p.drawPolygon(QPolygonF({{2.5, 12.5}, {12.5, 12.5}, {12.5, 22.5}, {2.5, 22.5}}));
    p.setBrush(QColor(0x9d, 0xba, 0xe2));
    p.drawPolygon(QPolygonF({{12.5, 12.5}, {16.5, 8.5}, {16.5, 18.5}, {12.5, 22.5}}));
    p.setBrush(QColor(0xe4, 0xec, 0xf6));
    p.drawPolygon(QPolygonF({{2.5, 12.5}, {6.5, 8.5}, {16.5, 8.5}, {12.5, 12.5}}));
    const QPointF tip(13.0, 8.0);
    // The outline is given relative to the pointer's tip at (0, 0), so moving tip moves the whole
    // pointer.
    QPolygonF pointer(
        {{0.0, 0.0}, {0.0, 11.0}, {2.6, 8.6}, {4.7, 12.9}, {6.5, 12.0}, {4.4, 7.7}, {7.8, 7.5}});
    pointer.translate(tip);
    p.setPen(pen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPolygon(pointer);
}

} // namespace displayicons
