#pragma once

#include <QPainter>

// Images of the display and selection commands.
namespace displayicons {

void color(QPainter& p);              // three overlapping paint dots
void shading(QPainter& p);            // a shaded ball
void wireframe(QPainter& p);          // a ball drawn as meridians and parallels
void hiddenLinesShown(QPainter& p);   // a cube with all twelve edges drawn
void hiddenLinesRemoved(QPainter& p); // a cube with its hidden edges left out
void selectVertices(QPainter& p);     // a triangle with its corners marked
void selectEdges(QPainter& p);        // a triangle with one side marked
void selectFaces(QPainter& p);        // a triangle filled
void selectNeutral(QPainter& p);      // a pointer on a whole solid

} // namespace displayicons
