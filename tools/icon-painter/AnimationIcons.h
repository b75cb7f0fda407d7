#pragma once

#include <QPainter>

// Images of the animation controls, in media-player style.
namespace animationicons {

void stop(QPainter& p);        // a square
void playForward(QPainter& p); // a triangle pointing right
void playReverse(QPainter& p); // a triangle pointing left
void stepForward(QPainter& p); // a triangle to a bar
void stepReverse(QPainter& p); // a bar and a triangle pointing left
void first(QPainter& p);       // a bar and two triangles pointing left
void last(QPainter& p);        // two triangles pointing right to a bar

} // namespace animationicons
