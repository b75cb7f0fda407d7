#pragma once

#include <QPainter>

// Images of the view commands: zooms, pan, the six standard views, rotate and reset.
namespace viewicons {

void zoomAll(QPainter& p);     // a magnifier inside four frame corners
void zoomDynamic(QPainter& p); // a magnifier with a plus
void pan(QPainter& p);         // a four-way arrow
void front(QPainter& p);       // the cube with its front side marked
void top(QPainter& p);
void left(QPainter& p);
void back(QPainter& p);
void right(QPainter& p);
void bottom(QPainter& p);
void rotate(QPainter& p); // two turning arrows around a ball
void reset(QPainter& p);  // a house: back to the home view

} // namespace viewicons
