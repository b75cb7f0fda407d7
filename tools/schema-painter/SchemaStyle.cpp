/*
 * Holds the drawing vocabulary of the schema panels: colours, pens, arrows, dimensions, frames and
 * text. Compound marks are built from simpler ones, so a change to arrowHead or label shows in
 * many of them. Each painting function saves and restores the painter around its own settings, so
 * callers get their pen, brush and font back. Coordinates are the painter's, with y growing
 * downwards.
 */
#include "SchemaStyle.h"

#include <QFont>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace schemastyle {

namespace {

// The schema's font at a pixel size, so the picture does not depend on the screen's dpi.
QFont schemaFont(int pixels, bool bold, bool italic = false)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// A dimension's value with its baseline-left corner at `at`.
void dimensionValue(QPainter& p, QPointF at, const QString& value)
{
    p.save();
    p.setFont(schemaFont(10, true));
    p.setPen(dimension());
    p.drawText(at, value);
    p.restore();
}

// The width a dimension's value takes.
double valueWidth(const QString& value)
{
    // Must measure with the same font that dimensionValue draws with, or values placed by their
    // width would shift.
    return QFontMetricsF(schemaFont(10, true)).horizontalAdvance(value);
}

} // namespace

QColor ink()
{
    return QColor(0x20, 0x26, 0x2e);
}
QColor dimension()
{
    return QColor(0x14, 0x4e, 0xb4);
}
QColor frameInk()
{
    return QColor(0xb0, 0x10, 0x60);
}
QColor rotation()
{
    return QColor(0xd0, 0x5a, 0x00);
}
QColor frameSolid()
{
    return QColor(0x3c, 0x8c, 0x3c);
}
QColor headSolid()
{
    return QColor(0x5c, 0xc8, 0x5c);
}
QColor xyTable()
{
    return QColor(0xf0, 0xd2, 0x30);
}
QColor trunnion()
{
    return QColor(0xf5, 0x96, 0x28);
}
QColor cTable()
{
    return QColor(0x46, 0x78, 0xe6);
}
QColor workpiece()
{
    return QColor(0xdc, 0x32, 0x32);
}
QColor tool()
{
    return QColor(0x9a, 0xa2, 0xac);
}

QPen pen(const QColor& color, double width)
{
    QPen p(color, width);
    // A flat cap ends a line exactly at its end point; Qt's default square cap would lengthen it
    // by half the pen's width.
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

QPen dashed(const QColor& color, double width)
{
    QPen p = pen(color, width);
    // Qt counts dash lengths in pen widths: at width 0.7 the dashes are 2.1 long and the gaps 1.4.
    p.setDashPattern({3.0, 2.0});
    return p;
}

void arrowHead(QPainter& p, QPointF tip, double dx, double dy, const QColor& color, double size)
{
    // Only the direction of (dx, dy) counts, but it must not be zero, because it is divided by its
    // length. The head reaches back from the tip by size and is 0.9 times size wide at its base.
    const double len = std::hypot(dx, dy);
    const QPointF u(dx / len, dy / len);
    const QPointF n(-u.y(), u.x());
    const QPointF base = tip - u * size;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(QPolygonF({tip, base + n * (size * 0.45), base - n * (size * 0.45)}));
    p.restore();
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& color, double width)
{
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    p.save();
    p.setPen(pen(color, width));
    // The shaft stops 4 short of the tip so that its blunt end stays under the head. The two
    // points must differ, and a length below 4 would turn the shaft backwards.
    p.drawLine(from, to - d * (4.0 / len));
    p.restore();
    arrowHead(p, to, d.x(), d.y(), color);
}

void verticalDimension(QPainter& p, double x, double y0, double y1, const QString& value,
                       bool textLeft)
{
    p.save();
    p.setPen(pen(dimension()));
    // Expects y0 above y1, since the heads point up at y0 and down at y1. For 78 to 103 the line
    // runs from 82 to 99, and each end lies within a head 4.5 long.
    p.drawLine(QPointF(x, y0 + 4), QPointF(x, y1 - 4));
    p.restore();
    arrowHead(p, QPointF(x, y0), 0, -1, dimension(), 4.5);
    arrowHead(p, QPointF(x, y1), 0, 1, dimension(), 4.5);
    // The added 4 lowers the text's baseline, so that the value sits about level with the middle
    // of the line.
    const double mid = (y0 + y1) / 2 + 4;
    dimensionValue(p, QPointF(textLeft ? x - valueWidth(value) - 2 : x + 3, mid), value);
}

void horizontalDimension(QPainter& p, double x0, double x1, double y, const QString& value)
{
    p.save();
    p.setPen(pen(dimension()));
    p.drawLine(QPointF(x0 + 4, y), QPointF(x1 - 4, y));
    p.restore();
    arrowHead(p, QPointF(x0, y), -1, 0, dimension(), 4.5);
    arrowHead(p, QPointF(x1, y), 1, 0, dimension(), 4.5);
    // Subtracting the value's width before halving centres the text between x0 and x1.
    dimensionValue(p, QPointF((x0 + x1 - valueWidth(value)) / 2, y - 3), value);
}

void levelLine(QPainter& p, double x0, double x1, double y)
{
    p.save();
    p.setPen(pen(dimension(), 0.6));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    p.restore();
}

void triad(QPainter& p, QPointF origin, const QString& name, double size)
{
    const QColor c = frameInk();
    arrow(p, origin, origin + QPointF(0, -size), c);
    arrow(p, origin, origin + QPointF(size, 0), c);
    // The third axis is drawn down and to the left at about 0.71 of the others' length, to suggest
    // depth.
    arrow(p, origin, origin + QPointF(-size * 0.55, size * 0.45), c);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(origin, 1.8, 1.8);
    p.restore();
    label(p, origin + QPointF(3, -size - 1), name, c, true);
}

void rotationArrow(QPainter& p, QPointF centre, double rx, double ry, const QString& name,
                   QPointF labelAt)
{
    // Three quarters of an ellipse, open at the back, with the head on the front end.
    const QRectF box(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    QPainterPath path;
    // Qt measures these angles in degrees, counter-clockwise from the right. The arc starts at 120
    // and sweeps 260, ending at 380, which is 20, so the gap lies at the top. Without the move,
    // arcTo would first draw a line from the path's origin.
    path.arcMoveTo(box, 120);
    path.arcTo(box, 120, 260);
    p.save();
    p.setPen(pen(rotation(), 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
    const double end = (120 + 260) * M_PI / 180;
    // The sine is subtracted because y grows downwards. With centre (50, 60) and radii 17 and 4.5,
    // the end at 20 degrees gives a tip near (66.0, 58.5).
    const QPointF tip(centre.x() + rx * std::cos(end), centre.y() - ry * std::sin(end));
    // Tangent of the ellipse at the end, in the direction of travel (counter-clockwise).
    arrowHead(p, tip, -rx * std::sin(end), -ry * std::cos(end), rotation(), 6.0);
    label(p, labelAt, name, rotation(), true);
}

void label(QPainter& p, QPointF at, const QString& text, const QColor& color, bool bold)
{
    p.save();
    p.setFont(schemaFont(10, bold));
    p.setPen(color);
    // Here `at` is the top-left corner of the text's box, whereas dimensionValue takes the start
    // of the baseline.
    p.drawText(QRectF(at, QSizeF(120, 14)), Qt::AlignLeft | Qt::AlignTop, text);
    p.restore();
}

void note(QPainter& p, QPointF at, const QString& text)
{
    p.save();
    p.setFont(schemaFont(9, false));
    p.setPen(ink());
    p.drawText(QRectF(at, QSizeF(120, 12)), Qt::AlignLeft | Qt::AlignTop, text);
    p.restore();
}

void travelArrow(QPainter& p, QPointF a, QPointF b, const QString& name, QPointF labelAt)
{
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const QPointF inset = d * (4.0 / len);
    p.save();
    p.setPen(pen(ink(), 1.2));
    // Both ends are drawn in by 4 to stay under the heads: from x = 42 to 98, the line covers 46
    // to 94.
    p.drawLine(a + inset, b - inset);
    p.restore();
    arrowHead(p, a, -d.x(), -d.y(), ink());
    arrowHead(p, b, d.x(), d.y(), ink());
    label(p, labelAt, name, ink(), true);
}

void point(QPainter& p, QPointF at, const QString& name, QPointF offset)
{
    p.save();
    // The white rim keeps the dot distinct from lines and solids beneath it.
    p.setPen(pen(Qt::white, 0.8));
    p.setBrush(frameInk());
    p.drawEllipse(at, 2.5, 2.5);
    p.restore();
    label(p, at + offset, name, frameInk(), true);
}

void solid(QPainter& p, const QRectF& r, const QColor& color)
{
    p.save();
    p.setPen(pen(ink(), 0.7));
    // The fill is lighter than the colour passed in; a shape drawn without this function needs the
    // same factor to match.
    p.setBrush(color.lighter(115));
    p.drawRect(r);
    p.restore();
}

void axisLine(QPainter& p, QPointF a, QPointF b)
{
    QPen line = pen(ink(), 0.7);
    line.setDashPattern({6.0, 2.0, 1.0, 2.0});
    p.save();
    p.setPen(line);
    p.drawLine(a, b);
    p.restore();
}

void caption(QPainter& p, QPointF at, const QString& text)
{
    p.save();
    p.setFont(schemaFont(9, false, true));
    p.setPen(QColor(0x60, 0x68, 0x70));
    p.drawText(QRectF(at, QSizeF(140, 12)), Qt::AlignLeft | Qt::AlignTop, text);
    p.restore();
}

} // namespace schemastyle
