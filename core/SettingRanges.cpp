/*
 * Words the range message for a setting, the form with the value extending the one without.
 */
#include "SettingRanges.h"

#include <cstdio>

namespace {

std::string formatted(const char* format, double value)
{
    // The longest "%.15g" text takes 22 characters.
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

std::string SettingRange::refusal() const
{
    // Fifteen digits show 10000000 in full, where "%g" gives 1e+07.
    std::string text = "The " + std::string(name) + " must be from " + formatted("%.15g", low)
        + " to " + formatted("%.15g", high);
    if (*unit)
        text += std::string(" ") + unit;
    return text;
}

std::string SettingRange::refusal(double value) const
{
    return refusal() + ", not " + formatted("%g", value);
}
