#pragma once

#include <QList>
#include <QPointF>

#include <vector>

// Consecutive poses, as row indices from 0 (first and last inclusive).
struct PoseSpan
{
    int first = 0;
    int last = 0;
};

// The outline of one stripe from `bottom` to `top` over each span (by first pose) that meets
// the rows [first, last], drawn at the pose numbers (row + 1), each half a pose wider on either
// side; spans fewer than `merge` rows apart share a stripe, so that a long path draws no more
// stripes than the chart has pixel columns.
QList<QPointF> stripesOver(const std::vector<PoseSpan>& spans, int first, int last, int merge,
                           double bottom, double top);

// The spans sorted by first pose, those that overlap or touch joined.
std::vector<PoseSpan> joinedSpans(std::vector<PoseSpan> spans);
