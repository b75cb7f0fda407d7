#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QString>

// Colours, pens and the drawing marks that every panel of the machine schema shares.
namespace schemastyle {

constexpr int kWidth = 299;
constexpr int kHeight = 290;

// Lines and text.
QColor ink();
// Dimension lines and their values.
QColor dimension();
// Frame triads and their labels.
QColor frameInk();
// Rotation arrows (A, C).
QColor rotation();
// The solids, in the colours the 3D view gives them.
QColor frameSolid();
QColor headSolid();
QColor xyTable();
QColor trunnion();
QColor cTable();
QColor workpiece();
QColor tool();

QPen pen(const QColor& color, double width = 1.0);
QPen dashed(const QColor& color, double width = 1.0);

// A filled arrow head whose tip is at `tip`, pointing along (dx, dy).
void arrowHead(QPainter& p, QPointF tip, double dx, double dy, const QColor& color,
               double size = 5.0);
// A line from `from` to `to` ending in an arrow head.
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& color, double width = 1.0);
// A vertical dimension between heights y0 and y1 at x, with arrow heads at both ends and its
// value written beside it (left of the line when `textLeft`).
void verticalDimension(QPainter& p, double x, double y0, double y1, const QString& value,
                       bool textLeft);
// A horizontal double arrow between x0 and x1 at y, with its value written above its middle.
void horizontalDimension(QPainter& p, double x0, double x1, double y, const QString& value);
// A short horizontal extension line from x0 to x1 at y, marking the level a dimension uses.
void levelLine(QPainter& p, double x0, double x1, double y);
// A small frame: origin dot, Z up, X right, Y drawn receding; `name` beside the origin.
void triad(QPainter& p, QPointF origin, const QString& name, double size = 11.0);
// An elliptic arc arrow turning about a vertical (rx > ry) or horizontal axis through `centre`.
void rotationArrow(QPainter& p, QPointF centre, double rx, double ry, const QString& name,
                   QPointF labelAt);
// Text whose top-left corner is at `at`, in the schema's small font.
void label(QPainter& p, QPointF at, const QString& text, const QColor& color, bool bold = false);
// Smaller plain text naming a part of the chain.
void note(QPainter& p, QPointF at, const QString& text);
// A double-headed arrow from `a` to `b` showing a joint's travel, named at `labelAt`.
void travelArrow(QPainter& p, QPointF a, QPointF b, const QString& name, QPointF labelAt);
// A marked point of the kinematics (tool tip, frame origin), named at `at` + `offset`.
void point(QPainter& p, QPointF at, const QString& name, QPointF offset);
// A solid seen in elevation: a flat rectangle of its colour with a dark outline.
void solid(QPainter& p, const QRectF& r, const QColor& color);
// A rotation axis: a thin dash-dot line.
void axisLine(QPainter& p, QPointF a, QPointF b);
// The panel's caption, at its top-left corner.
void caption(QPainter& p, QPointF at, const QString& text);

} // namespace schemastyle
