#pragma once

#include <string>

// The values that a machine, its tool and the path's settings can have. The document refuses a
// typed value outside its range, and a run refuses to start with one.
struct SettingRange
{
    const char* name; // as the user knows the setting
    double low;
    double high;
    const char* unit; // empty for a plain number

    bool contains(double value) const { return value >= low && value <= high; }
    // "The tool length must be from 1 to 500 mm, not 1e+20"; without the value for a whole
    // number, whose typed text may not have fitted its type.
    std::string refusal(double value) const;
    std::string refusal() const;
};

namespace settingranges {

// The tool: a cutter of a machining centre's spindle.
constexpr SettingRange toolDiameter{"tool diameter", 0.1, 100.0, "mm"};
constexpr SettingRange toolLength{"tool length", 1.0, 500.0, "mm"};
// Travel limits: a table-tilting centre's slides move metres at most; its rotary axes turn a
// few hundred turns at most (C is often shown as almost unbounded, +-100000 degrees).
constexpr SettingRange linearLimit{"limit of X, Y and Z", -10000.0, 10000.0, "mm"};
constexpr SettingRange rotaryLimit{"limit of A and C", -100000.0, 100000.0, "deg"};
// Rapid rates, in mm/min for X, Y and Z and in degrees/min for A and C: from a crawl to a
// linear-motor machine's, or a thousand turns a minute.
constexpr SettingRange rapidRate{"rapid rate", 1.0, 1000000.0, "per minute"};
// Solver settings. A precision of 0 iterates up to the maximum number of iterations.
constexpr SettingRange precision{"precision", 0.0, 10.0, ""};
constexpr SettingRange discretisation{"discretisation", 1.0, 10000000.0, ""};
constexpr SettingRange maxIterations{"maximum number of iterations", 1.0, 1000000000.0, ""};
constexpr SettingRange maxDeviation{"maximum angular deviation", 0.0, 180.0, "deg"};
constexpr SettingRange toolOrientationWeight{"WF tool orientation", 0.0, 100.0, "%"};
// The end poses: a point of the machine's work space and any orientation vector.
constexpr SettingRange pointCoordinate{"coordinate of a point", -10000.0, 10000.0, "mm"};
constexpr SettingRange orientationComponent{"component of an orientation", -1000000.0, 1000000.0,
                                            ""};

// The part's placement on the C table: a translation within the machine's reach, and a turn
// about C of a whole turn either way at most.
constexpr SettingRange partTranslation{"translation of the part", -10000.0, 10000.0, "mm"};
constexpr SettingRange partTurn{"turn of the part about C", -360.0, 360.0, "deg"};

} // namespace settingranges
