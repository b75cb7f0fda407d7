#pragma once

#include <QString>

// The memory a path's poses may take, whether a compute makes them or a file brings them: half
// of the computer's, the rest left to everything else.
double memoryForPoses();

// A size in bytes as messages give it ("950 MB", "12 kB", "80 bytes").
QString shownSize(double bytes);
