#pragma once

#include "CollisionFindings.h"
#include "EdgeChanges.h"
#include "JointOrder.h"
#include "JointRow.h"
#include "Kinematics.h"
#include "PathModes.h"
#include "TravelLimits.h"

#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include <array>
#include <span>
#include <vector>

class MachineSettings;
class KorlanPath;

// What the check needs to know of the machine, as plain values.
struct CheckedMachine
{
    TravelLimits limits;
    kinematics::Geometry geometry;
    // How far method 2 may lean the tool from the normal (degrees).
    double maxDeviationDeg = 15.0;
};

// The machine's live limits, lengths and allowed deviation; the machine must have its tool.
CheckedMachine checkedMachine(const MachineSettings& machine);

// The thresholds of the check, all user-settable.
struct PoseCheckSettings
{
    double tipToleranceMm = 0.02;  // farther from its point, a pose is not reached
    double axisToleranceDeg = 0.1; // farther from its normal, a pose is not reached
    // A step is a jump when it exceeds jumpFactor times the path's typical step (the median of
    // the steps between consecutive rows, per measure) and also the minimum below; a step
    // between two path edges that do not meet is one whatever its size.
    double jumpFactor = 10.0;
    double minimumLinearJumpMm = 1.0;
    double minimumRotaryJumpDeg = 5.0;
    // Within this of A = 0 (or of any multiple of 180 degrees) C is undefined; rows there are
    // noted where C turns from one to the next by more than nearVerticalTurnDeg, the last
    // decimal of a G-code program's C. The solvers' rounding moves C by some 1e-14 degrees
    // on a three-axis job, far below it.
    double nearVerticalDeg = 1.0;
    double nearVerticalTurnDeg = 1e-4;
    // A pose touching nothing with the head or the tool nearer than this to anything they
    // could hit is a near miss (mm).
    double nearMissMm = 3.0;
    // Jumps are looked for in a computed table, whose neighbouring rows should be near. The rows
    // of a program read in move as far as its moves say: a long rapid there is no jump.
    bool findJumps = true;
};

// The kinds of finding, in the order the check lists them.
enum class FindingKind {
    NonFinite,       // rows holding a value that is not a finite number
    OutsideTravel,   // a joint past its travel; `joint` says which
    NotReached,      // the row puts the tip (`measure` Tip) or the axis (ToolAxis) off the pose
    Jump,            // a step far above the typical one: Linear (X, Y, Z together), A or C;
                     // a move between path edges that do not meet is a Linear one
    IterationLimit,  // an iterative run stopped at its iteration limit
    MissingRows,     // poses with no joint row
    RowsWithoutPose, // rows past the last pose, checked for travel and jumps only
    NearVertical,    // C turning while the tool runs along the C axis, where C is undefined; a
                     // note, not a fault
};

// What a finding's worst value measures.
enum class Measure { X, Y, Z, A, C, Tip, ToolAxis, Linear, None };

// One finding: where it occurs and how bad it gets. Poses are row indices from 0, the frame
// numbers of the animation; a jump belongs to the row it arrives at.
struct PoseFinding
{
    FindingKind kind = FindingKind::NonFinite;
    Measure measure = Measure::None;
    int count = 0; // poses or rows concerned
    int first = 0; // first and last of them (inclusive)
    int last = 0;
    double worst = 0.0; // in mm or degrees: the joint value, the error or the step
    int worstPose = 0;
    double excess = 0.0; // OutsideTravel: signed distance past the bound at the worst pose
};

// The result of one check.
struct PoseCheck
{
    int poses = 0;
    int rows = 0;
    std::vector<PoseFinding> findings;
    // What the collision check found of the same rows.
    CollisionFindings collisions;
    // True when no finding other than a note was made and nothing collides: the machine can
    // run every row.
    bool runnable() const;
};

// One flag per pose: true where the run stopped at its iteration limit; empty when not known
// (method 0, or rows read from a file).
using IterationLimitFlags = std::vector<bool>;

// Checks every row against the machine's travel, its pose (by the model's forward kinematics),
// its neighbours and the singular zone of A; `rows` may be shorter or longer than the poses and
// may hold non-finite values. `changes` are where the poses pass from one path edge to the next,
// none for rows of no known path. Linear in the rows; allocates only the findings.
PoseCheck checkPoses(const CheckedMachine& machine, std::span<const gp_Pnt> points,
                     std::span<const gp_Dir> normals, std::span<const JointRow> rows,
                     SolverMethod method, const IterationLimitFlags& stoppedAtLimit,
                     const PoseCheckSettings& settings, std::span<const EdgeChange> changes = {});

// The same for the path's poses and joint table, with its method, on the given machine.
PoseCheck checkPath(const MachineSettings& machine, const KorlanPath& path,
                    const IterationLimitFlags& stoppedAtLimit, const PoseCheckSettings& settings);

bool isNote(FindingKind kind);
