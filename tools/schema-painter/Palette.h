#pragma once

#include <QImage>

// Brings an antialiased painting down to `count` colours, so that the XPM source stays small:
// the palette is the image's most frequent colours, and every pixel takes the nearest of them.
QImage withFewColours(const QImage& painted, int count);
