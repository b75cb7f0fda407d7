#pragma once

// The G and M codes of RS274/NGC as this reader knows them: the modal group of each, and why
// a code it does not simulate is refused. Codes are named by ten times their number, so that
// G61.1 is 611 and G1 is 10.

// The groups of G codes: two codes of one group on a line are an error.
enum class GGroup : unsigned char {
    NonModal,
    Motion,
    Plane,
    Distance,
    ArcDistance,
    FeedMode,
    Units,
    CutterRadius,
    ToolLength,
    ReturnMode,
    CoordinateSystem,
    PathControl,
    SpindleMode,
    Count
};

// The groups of M codes, likewise.
enum class MGroup : unsigned char { Stopping, ToolChange, Spindle, Coolant, Overrides, Count };

// A code as the reader takes it: its group, and a reason when it is refused (null when read).
template <class Group> struct CodeUse
{
    Group group;
    const char* refusal = nullptr;
};

// What the G code `tenths` is; a null result when the language has no such code.
const CodeUse<GGroup>* gCodeUse(int tenths);
// What the M code `number` is; likewise.
const CodeUse<MGroup>* mCodeUse(int number);

// The group's name in a message ("motion", "units", ...).
const char* groupName(GGroup group);
const char* groupName(MGroup group);

// G codes by their tenths, for the reader's own use.
namespace gcode {
constexpr int rapid = 0;
constexpr int linear = 10;
constexpr int clockwise = 20;
constexpr int counterclockwise = 30;
constexpr int machineCoordinates = 530;
constexpr int inches = 200;
constexpr int toolLengthOn = 430;
constexpr int incremental = 910;
constexpr int inverseTime = 930;
constexpr int motionOff = 800;
} // namespace gcode
