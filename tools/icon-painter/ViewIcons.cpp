#include "ViewIcons.h"

#include "IconStyle.h"

#include <QPainterPath>

using namespace iconstyle;

namespace viewicons {

namespace {

// A magnifying glass: lens centred at c with radius r, handle towards the lower right.
void magnifier(QPainter& p, QPointF c, double r)
{
    p.setPen(pen(ink(), 3.0));
    const double d = r * 0.72;
    p.drawLine(c + QPointF(d + 1, d + 1), c + QPointF(d + 6.5, d + 6.5));
    p.setPen(pen(ink(), 1.6));
    p.setBrush(QColor(0xdc, 0xea, 0xfb));
    p.drawEllipse(c, r, r);
}

// Which of the cube's sides an image marks; the last three are hidden behind the others.
enum class Side { Front, Top, Right, Back, Left, Bottom };

// The cube's corner indices for a side.
QPolygonF sidePolygon(Side side)
{
    switch (side) {
    case Side::Front: return cubeFace(0, 1, 2, 3);
    case Side::Top: return cubeFace(0, 4, 5, 1);
    case Side::Right: return cubeFace(1, 5, 6, 2);
    case Side::Back: return cubeFace(4, 5, 6, 7);
    case Side::Left: return cubeFace(0, 4, 7, 3);
    case Side::Bottom: return cubeFace(3, 7, 6, 2);
    }
    return {};
}

// The cube with one side filled: a visible side on a shaded cube, a hidden side seen
// through a clear cube whose hidden edges are dashed.
void cube(QPainter& p, Side marked)
{
    const bool hidden = marked == Side::Back || marked == Side::Left || marked == Side::Bottom;
    const QColor shade(0xc4, 0xd6, 0xee);
    p.setPen(Qt::NoPen);
    if (hidden) {
        p.setBrush(highlight());
        p.drawPolygon(sidePolygon(marked));
    } else {
        for (Side s : {Side::Front, Side::Top, Side::Right}) {
            p.setBrush(s == marked ? highlight() : shade);
            p.drawPolygon(sidePolygon(s));
        }
    }
    if (hidden) {
        QPen dashed = pen(faint(), 1.0);
        dashed.setDashPattern({2.0, 1.5});
        p.setPen(dashed);
        for (int i : {4, 6, 3})
            p.drawLine(cubeCorner(7), cubeCorner(i));
    }
    visibleEdges(p);
}

} // namespace

void zoomAll(QPainter& p)
{
    p.setPen(pen(accent(), 2.0));
    const double a = 1.5, b = 22.5, l = 5.0;
    p.drawPolyline(QPolygonF({{a, a + l}, {a, a}, {a + l, a}}));
    p.drawPolyline(QPolygonF({{b - l, a}, {b, a}, {b, a + l}}));
    p.drawPolyline(QPolygonF({{a, b - l}, {a, b}, {a + l, b}}));
    p.drawPolyline(QPolygonF({{b - l, b}, {b, b}, {b, b - l}}));
    magnifier(p, {10.0, 10.0}, 5.0);
}

void zoomDynamic(QPainter& p)
{
    magnifier(p, {9.5, 9.5}, 7.0);
    p.setPen(pen(accent(), 2.2));
    p.drawLine(QPointF(6.0, 9.5), QPointF(13.0, 9.5));
    p.drawLine(QPointF(9.5, 6.0), QPointF(9.5, 13.0));
}

void pan(QPainter& p)
{
    const QPointF c(12.0, 12.0);
    p.setPen(pen(accent(), 2.2));
    p.drawLine(QPointF(4.5, 12.0), QPointF(19.5, 12.0));
    p.drawLine(QPointF(12.0, 4.5), QPointF(12.0, 19.5));
    arrowHead(p, {1.0, 12.0}, -1, 0, 6.0, ink());
    arrowHead(p, {23.0, 12.0}, 1, 0, 6.0, ink());
    arrowHead(p, {12.0, 1.0}, 0, -1, 6.0, ink());
    arrowHead(p, {12.0, 23.0}, 0, 1, 6.0, ink());
    p.setPen(Qt::NoPen);
    p.setBrush(ink());
    p.drawEllipse(c, 2.2, 2.2);
}

void front(QPainter& p)
{
    cube(p, Side::Front);
}
void top(QPainter& p)
{
    cube(p, Side::Top);
}
void left(QPainter& p)
{
    cube(p, Side::Left);
}
void back(QPainter& p)
{
    cube(p, Side::Back);
}
void right(QPainter& p)
{
    cube(p, Side::Right);
}
void bottom(QPainter& p)
{
    cube(p, Side::Bottom);
}

void rotate(QPainter& p)
{
    QRadialGradient ball(QPointF(12.0, 12.0), 5.0, QPointF(10.5, 10.5));
    ball.setColorAt(0.0, QColor(0xd8, 0xe6, 0xfa));
    ball.setColorAt(1.0, accent());
    p.setPen(Qt::NoPen);
    p.setBrush(ball);
    p.drawEllipse(QPointF(12.0, 12.0), 4.5, 4.5);
    // Two half-turn arrows chasing each other round the ball.
    p.setPen(pen(ink(), 2.0));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(2.5, 2.5, 19.0, 19.0);
    p.drawArc(ring, 110 * 16, 130 * 16);
    p.drawArc(ring, 290 * 16, 130 * 16);
    arrowHead(p, {11.0, 22.0}, 0.87, 0.5, 6.0, ink());
    arrowHead(p, {13.0, 2.0}, -0.87, -0.5, 6.0, ink());
}

void reset(QPainter& p)
{
    // A house: the home view.
    p.setPen(pen(ink(), 1.5));
    p.setBrush(QColor(0xc4, 0xd6, 0xee));
    p.drawPolygon(QPolygonF({{5.0, 11.0}, {5.0, 21.0}, {19.0, 21.0}, {19.0, 11.0}, {12.0, 4.5}}));
    p.setBrush(highlight());
    p.drawRect(QRectF(10.0, 14.5, 4.0, 6.5));
    p.setPen(pen(accent(), 2.4));
    p.drawPolyline(QPolygonF({{2.0, 12.5}, {12.0, 3.0}, {22.0, 12.5}}));
}

} // namespace viewicons
