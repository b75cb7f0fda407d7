#pragma once

#include "PoseCheck.h"

#include <cmath>
#include <vector>

// The default machine's travel, written out so the plot tests need no machine.
inline TravelLimits defaultLimits()
{
    return {{-453.13346, -210.30946, 63.5, -15.0, -99999.999},
            {307.71846, 219.25788, 513.969, 90.0, 99999.999}};
}

// `count` rows moving smoothly inside the default travel.
inline std::vector<JointRow> smoothRows(int count)
{
    std::vector<JointRow> rows;
    rows.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / std::max(count - 1, 1);
        rows.push_back({100.0 * std::sin(6.0 * t), 50.0 * std::cos(4.0 * t), 150.0 + 40.0 * t,
                        30.0 + 20.0 * std::sin(3.0 * t), 360.0 * t});
    }
    return rows;
}
