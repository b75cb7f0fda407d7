/*
 * Thins a range of values for drawing: a short range is copied point by point, a long one is split
 * into `columns` buckets that give at most two points each.
 */
#include "Decimation.h"

#include <cmath>

QList<QPointF> decimate(std::span<const double> values, int first, int last, int columns)
{
    QList<QPointF> points;
    if (values.empty() || columns < 1)
        return points;
    first = std::max(first, 0);
    last = std::min(last, int(values.size()) - 1);
    const long long count = last - first + 1;
    if (count <= 0)
        return points;
    // Two points per column is also the most the buckets could give, so thinning starts only where
    // it can save points.
    if (count <= 2LL * columns) {
        points.reserve(qsizetype(count));
        for (int i = first; i <= last; ++i)
            if (std::isfinite(values[std::size_t(i)]))
                points.append(QPointF(i, values[std::size_t(i)]));
        return points;
    }
    points.reserve(2 * columns);
    for (int column = 0; column < columns; ++column) {
        // Neighbouring buckets share a bound, so they leave no gap: 1000 values over 300 columns
        // start at offsets 0, 3, 6 and 10. The product is taken in long long because it can exceed
        // an int.
        const int begin = first + int(count * column / columns);
        const int end = first + int(count * (column + 1) / columns);
        int low = -1, high = -1;
        for (int i = begin; i < end; ++i) {
            const double v = values[std::size_t(i)];
            if (!std::isfinite(v))
                continue;
            if (low < 0 || v < values[std::size_t(low)])
                low = i;
            if (high < 0 || v > values[std::size_t(high)])
                high = i;
        }
        if (low < 0)
            continue;
        const int before = std::min(low, high), after = std::max(low, high);
        points.append(QPointF(before, values[std::size_t(before)]));
        if (after != before)
            points.append(QPointF(after, values[std::size_t(after)]));
    }
    return points;
}
