#include "AnimationIcons.h"

#include "IconStyle.h"

using namespace iconstyle;

namespace animationicons {

namespace {

// The fill of the play symbols.
QColor playColor()
{
    return QColor(0x2e, 0x9d, 0x3a);
}

// A triangle with its base at x = base and its tip at x = tip, centred on y = 12.
void triangle(QPainter& p, double base, double tip, double halfHeight = 7.5)
{
    p.setPen(pen(ink(), 1.0));
    p.setBrush(playColor());
    p.drawPolygon(QPolygonF({{base, 12.0 - halfHeight}, {tip, 12.0}, {base, 12.0 + halfHeight}}));
}

// A vertical bar whose left side is at x.
void bar(QPainter& p, double x)
{
    p.setPen(pen(ink(), 1.0));
    p.setBrush(ink());
    p.drawRect(QRectF(x, 4.5, 3.0, 15.0));
}

} // namespace

void stop(QPainter& p)
{
    p.setPen(pen(ink(), 1.0));
    p.setBrush(QColor(0xd0, 0x30, 0x30));
    p.drawRoundedRect(QRectF(5.5, 5.5, 13.0, 13.0), 1.5, 1.5);
}

void playForward(QPainter& p)
{
    triangle(p, 6.5, 19.5, 8.0);
}
void playReverse(QPainter& p)
{
    triangle(p, 17.5, 4.5, 8.0);
}

void stepForward(QPainter& p)
{
    triangle(p, 4.5, 15.5);
    bar(p, 16.5);
}

void stepReverse(QPainter& p)
{
    bar(p, 4.5);
    triangle(p, 19.5, 8.5);
}

void first(QPainter& p)
{
    bar(p, 2.5);
    triangle(p, 13.5, 6.0, 6.5);
    triangle(p, 21.5, 14.0, 6.5);
}

void last(QPainter& p)
{
    triangle(p, 2.5, 10.0, 6.5);
    triangle(p, 10.5, 18.0, 6.5);
    bar(p, 18.5);
}

} // namespace animationicons
