#pragma once

#include "PathModes.h"
#include "RapidRates.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// A point or a direction as the files store it: three numbers, no unit check, no normalising.
struct Triple
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    bool operator==(const Triple&) const = default;
};

// One joint row as the files store it: X, Y, Z (mm), A, C (degrees).
struct JointValues
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double aDeg = 0.0;
    double cDeg = 0.0;

    bool operator==(const JointValues&) const = default;
};

// The machine's part of a simulation file: travel limits and the criteria weights.
struct MachineRecord
{
    double Xmin = 0.0, Xmax = 0.0;
    double Ymin = 0.0, Ymax = 0.0;
    double Zmin = 0.0, Zmax = 0.0;
    double Amin = 0.0, Amax = 0.0;
    double Cmin = 0.0, Cmax = 0.0;
    double orientationWeight = 0.0;
    // In the machine's storage order C, A, X, Y, Z (the file labels them x_ to c_weight).
    std::array<double, 5> jointWeights{};
    // Stored among the file's options, only when they are not the defaults, so that files of a
    // machine with the default rates are as they always were.
    RapidRates rapidRates = defaultRapidRates;

    bool operator==(const MachineRecord&) const = default;
};

// The tool's part of a simulation file.
struct ToolRecord
{
    double diameter = 0.0;
    double length = 0.0;

    bool operator==(const ToolRecord&) const = default;
};

// Where the path lies on the part: its face and its edges by their numbers (from 1) in the
// part's own maps of faces and of edges, which follow the part's structure and not the path,
// the edges in path order, with what tells the same part again (its face count and the face's
// area). Stored among the file's options, only when a face is picked.
struct PathOnPartRecord
{
    PathKind kind = PathKind::OuterWire;
    int partFaces = 0;
    int face = 0;
    double faceArea = 0.0; // mm2
    std::vector<int> edges;

    bool operator==(const PathOnPartRecord&) const = default;
};

// The path's part of a simulation file: poses, settings, counters and results.
struct PathRecord
{
    Triple firstPoint, firstNormal, lastPoint, lastNormal;
    int discretisation = 0;
    double precision = 0.0;
    SolverMethod method = SolverMethod::ResolvedMotionRate;
    CriteriaKind criteria = CriteriaKind::MiddleOfRanges;
    unsigned long maxIter = 0;
    unsigned long minNbIter = 0;
    unsigned long maxNbIter = 0;
    // Methods 1 and 2 add their angular steps in degrees. Stored among the file's options,
    // only when on, so that files written with it off are as they always were.
    bool exactAngleSteps = false;
    // Every method's rows turn C the short way. Stored among the options, only when on.
    bool continuousRotary = false;
    // The poses on the edges take the face's normal out of the material. Stored among the
    // options, only when on.
    bool outwardNormals = false;
    // The cartesian points and their tool axes, one each per pose (read axes have length 1).
    std::vector<Triple> points;
    std::vector<Triple> normals;
    // One row per point; none when the file holds no joint rows (nothing computed). Written
    // only when it has exactly one row per point, so that every written file reads again.
    std::optional<std::vector<JointValues>> jointRows;
    // The picked face and edges on the part; none when no face is picked.
    std::optional<PathOnPartRecord> onPart;

    bool operator==(const PathRecord&) const = default;
};

// Where the part sits on the C table: turned by `cDeg` degrees about the C axis, then moved by
// (x, y, z) mm, in the machine's frame at rest (the workpiece origin on the C table's top, at
// the C axis). The identity leaves the part where its own coordinates put it.
struct PartPlacement
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double cDeg = 0.0;

    bool isIdentity() const { return *this == PartPlacement{}; }
    bool operator==(const PartPlacement&) const = default;
};

// Everything a simulation file holds, in the file's order; read whole before it replaces
// anything in the document.
struct SimulationRecord
{
    // The part file; empty when no part was chosen (line 1 then ends after its label).
    QString partFileName;
    MachineRecord machine;
    ToolRecord tool;
    PathRecord path;
    // Stored among the file's options, only when it is not the identity, so that files of an
    // unplaced part are as they always were.
    PartPlacement partPlacement;

    bool operator==(const SimulationRecord&) const = default;
};
