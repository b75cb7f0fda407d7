#pragma once

#include "JointRow.h"

#include <array>

// The fastest each joint moves in a rapid, in the stored order X, Y, Z (mm/min), A, C
// (degrees/min), read by at().
using RapidRates = std::array<double, jointCount>;

// The rates of a machine that names none: a small five-axis centre's.
constexpr RapidRates defaultRapidRates{15000.0, 15000.0, 15000.0, 3600.0, 7200.0};

// The time (minutes) a rapid from `from` to `to` takes: the joint that needs longest at its rate
// sets it, the others keeping pace.
inline double rapidMinutes(const JointRow& from, const JointRow& to, const RapidRates& rates)
{
    double minutes = 0.0;
    for (Joint j : storedJoints) {
        const double step = to[j] - from[j];
        const double needed = (step < 0.0 ? -step : step) / at(rates, j);
        if (needed > minutes)
            minutes = needed;
    }
    return minutes;
}
