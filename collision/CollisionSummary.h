#pragma once

#include "CollisionCheck.h"

#include <string>

// The check's one-line summary for the status bar, poses numbered from 1: "head touches the part
// at 12 poses, first at pose 140; nearest approach 0.8 mm at pose 37 (head and part)".
namespace collision {

std::string collisionSummary(const Scene& scene, const CheckResult& result,
                             const CheckSettings& settings = CheckSettings());

// A distance in millimetres as the texts show it: two decimals below 10 mm, one above, no
// trailing zeros ("0.8", "9.53", "12.4").
std::string millimetres(double value);

} // namespace collision
