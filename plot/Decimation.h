#pragma once

#include <QList>
#include <QPointF>

#include <span>

// The points of values[first..last] (x = the index) that a chart `columns` pixels wide needs:
// all of them when they fit, otherwise the smallest and the largest of each column in the
// order they occur, so that every spike keeps its height. Non-finite values are left out.
QList<QPointF> decimate(std::span<const double> values, int first, int last, int columns);
