#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>

// The shared palette and drawing helpers of the toolbar images (24 x 24 px).
namespace iconstyle {

constexpr int kSize = 24;

QColor ink();       // outlines
QColor accent();    // the main fill (blue)
QColor highlight(); // what an image points at (orange)
QColor faint();     // hidden or secondary lines

// A round-capped pen of the given colour and width.
QPen pen(const QColor& color, double width = 1.5);

// Draws a filled triangular arrow head at tip, pointing along the direction (dx, dy).
void arrowHead(QPainter& p, QPointF tip, double dx, double dy, double size, const QColor& color);

// The eight corners of the toolbar cube: front square 0..3 (top-left, top-right,
// bottom-right, bottom-left) and the back square 4..7 in the same order.
QPointF cubeCorner(int i);

// The quadrilateral of four cube corners.
QPolygonF cubeFace(int a, int b, int c, int d);
// Draws the cube's visible edges in ink, over whatever was painted of its sides.
void visibleEdges(QPainter& p);

} // namespace iconstyle
