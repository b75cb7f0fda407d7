/*
 * Turns spans of rows into the points of filled stripes for a chart, and sorts and joins spans;
 * stripesOver compares each span only with the stripe still open, so it relies on the order
 * joinedSpans gives.
 */
#include "PoseStripes.h"

#include <algorithm>

QList<QPointF> stripesOver(const std::vector<PoseSpan>& spans, int first, int last, int merge,
                           double bottom, double top)
{
    QList<QPointF> stripes;
    int start = -1, end = -1;
    const auto close = [&] {
        if (start < 0)
            return;
        // Rows 4 to 6 are poses 5 to 7, so their stripe runs from 4.5 to 7.5.
        const double left = start + 1 - 0.5, right = end + 1 + 0.5;
        stripes << QPointF(left, bottom) << QPointF(left, top) << QPointF(right, top)
                << QPointF(right, bottom);
    };
    for (const PoseSpan& span : spans) {
        if (span.last < first || span.first > last)
            continue;
        const int from = std::max(span.first, first), to = std::min(span.last, last);
        // With merge 3, a span from row 9 extends a stripe ending at row 6, as 9 - 6 = 3.
        if (start >= 0 && from - end <= merge) {
            end = std::max(end, to);
            continue;
        }
        close();
        start = from;
        end = to;
    }
    close();
    return stripes;
}

std::vector<PoseSpan> joinedSpans(std::vector<PoseSpan> spans)
{
    std::sort(spans.begin(), spans.end(),
              [](const PoseSpan& a, const PoseSpan& b) { return a.first < b.first; });
    std::vector<PoseSpan> joined;
    for (const PoseSpan& span : spans) {
        if (!joined.empty() && span.first <= joined.back().last + 1)
            joined.back().last = std::max(joined.back().last, span.last);
        else
            joined.push_back(span);
    }
    return joined;
}
