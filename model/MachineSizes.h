#pragma once

// The machine's sizes in mm, in the machine's fixed frame with every joint at rest: the
// workpiece origin at (0, 0, 0) on the C table's top, the tool along +Z. The model, the
// document, the dialogs, the machine modeller and the tests all read them here.
namespace machinesizes {

// A translation; every solid's rest placement is one.
struct Offset
{
    double x, y, z;
};

// From the workpiece origin down to the A axis, along the C axis.
constexpr double pivotOffset = 89.96172;

// The default tool's length: from its tip up to the spindle nose.
constexpr double defaultToolLength = 161.3662;

// The head's origin sits this far behind the tool axis and above the tool's top.
constexpr double headBehindTool = 150.0;
constexpr double headAboveTool = 50.0;

// Rest placements of the five solids; the head's follows the tool's length.
constexpr Offset headBase(double toolLength)
{
    return {0.0, headBehindTool, toolLength + headAboveTool};
}
constexpr Offset cTableBase{0.0, 0.0, -36.96};
constexpr Offset trunnionBase{0.0, 0.0, -136.96};
constexpr Offset xyTableBase{0.0, 0.0, -596.96};
constexpr Offset frameBase{0.0, 0.0, -596.96};

// The spindle nose in the head's own coordinates: on the tool axis, at the tool's top.
constexpr Offset spindleNose{0.0, -headBehindTool, -headAboveTool};

// Default travel of the joints (A and C in degrees).
constexpr double cMin = -99999.999, cMax = 99999.999;
constexpr double aMin = -15.0, aMax = 90.0;
constexpr double xMin = -453.13346, xMax = 307.71846;
constexpr double yMin = -210.30946, yMax = 219.25788;
constexpr double zMin = 63.5, zMax = 513.969;

// The C table: a disc of this radius about the C axis, its top at the workpiece origin.
constexpr double cTableRadius = 120.0;

// The workpiece space kept free at rest: this radius about the C axis, from the C table's top
// up to the spindle nose of the default tool.
constexpr double workRadius = 120.0;

} // namespace machinesizes
