// Converting between a machine, its tool and a path and the simulation file's record.
#include "DocumentRecord.h"

#include "KorlanPath.h"
#include "MachineSettings.h"

namespace {

// Points and directions both hand out their coordinates through XYZ(), so this one conversion
// serves the two.
Triple tripleOf(const gp_XYZ& v)
{
    return {v.X(), v.Y(), v.Z()};
}

// Takes the coordinates as they are, whereas a gp_Dir made by directionOf is scaled to length 1.
gp_Pnt pointOf(const Triple& t)
{
    return gp_Pnt(t.x, t.y, t.z);
}

// A read direction has length 1 (the reader refuses zero vectors), so this cannot throw.
gp_Dir directionOf(const Triple& t)
{
    return gp_Dir(t.x, t.y, t.z);
}

} // namespace

// Order and count are kept, so entry i of the result is point i, and no points give an empty list.
std::vector<Triple> triplesOf(const std::vector<gp_Pnt>& points)
{
    std::vector<Triple> triples;
    triples.reserve(points.size());
    for (const gp_Pnt& point : points)
        triples.push_back(tripleOf(point.XYZ()));
    return triples;
}

// A gp_Dir has length 1, so the stored triple is never a zero vector, which directionOf could not
// turn back into a direction.
std::vector<Triple> triplesOf(const std::vector<gp_Dir>& directions)
{
    std::vector<Triple> triples;
    triples.reserve(directions.size());
    for (const gp_Dir& direction : directions)
        triples.push_back(tripleOf(direction.XYZ()));
    return triples;
}

// The values are filled by position: the order here must follow the fields of JointValues, or axes
// would be swapped. The angles stay in degrees, with no conversion.
std::vector<JointValues> jointValuesOf(const std::vector<kinematics::Joints>& rows)
{
    std::vector<JointValues> values;
    values.reserve(rows.size());
    for (const kinematics::Joints& row : rows)
        values.push_back({row.x, row.y, row.z, row.aDeg, row.cDeg});
    return values;
}

// Undoes jointValuesOf, also by position, so a change to the order of the fields in either type
// concerns both functions.
std::vector<kinematics::Joints> jointRowsOf(const std::vector<JointValues>& values)
{
    std::vector<kinematics::Joints> rows;
    rows.reserve(values.size());
    for (const JointValues& value : values)
        rows.push_back({value.x, value.y, value.z, value.aDeg, value.cDeg});
    return rows;
}

// Copies setting by setting, with applyRecord as its mirror: a new setting has to be added to
// both, or it is lost between saving and loading.
SimulationRecord recordOf(const QString& partFileName, const MachineSettings& machine,
                          const KorlanPath& path)
{
    SimulationRecord record;
    record.partFileName = partFileName;
    MachineRecord& m = record.machine;
    m.Xmin = machine.Xmin;
    m.Xmax = machine.Xmax;
    m.Ymin = machine.Ymin;
    m.Ymax = machine.Ymax;
    m.Zmin = machine.Zmin;
    m.Zmax = machine.Zmax;
    m.Amin = machine.Amin;
    m.Amax = machine.Amax;
    m.Cmin = machine.Cmin;
    m.Cmax = machine.Cmax;
    m.orientationWeight = machine.orientationWeight;
    m.jointWeights = machine.jointWeights;
    m.rapidRates = machine.rapidRates;
    // The length is taken from the geometry here, while applyRecord writes it to the tool
    // settings.
    const kinematics::Geometry geometry = machine.geometry();
    record.tool.diameter = machine.toolSettings().diameter;
    record.tool.length = geometry.toolLength;
    PathRecord& p = record.path;
    p.firstPoint = tripleOf(path.firstPoint.XYZ());
    p.firstNormal = tripleOf(path.firstNormal.XYZ());
    p.lastPoint = tripleOf(path.lastPoint.XYZ());
    p.lastNormal = tripleOf(path.lastNormal.XYZ());
    p.discretisation = path.discretisation;
    p.precision = path.precision;
    p.method = path.method;
    p.criteria = path.criteria;
    p.maxIter = path.maxIter;
    p.minNbIter = path.minNbIter;
    p.maxNbIter = path.maxNbIter;
    p.exactAngleSteps = path.exactAngleSteps;
    p.continuousRotary = path.continuousRotary;
    p.outwardNormals = path.outwardNormals;
    p.points = triplesOf(path.points);
    p.normals = triplesOf(path.normals);
    // The rows stay unset for a path without results, which keeps "not computed" apart from a
    // computed list; applyRecord makes the same distinction.
    if (path.jointCoordinates)
        p.jointRows = jointValuesOf(*path.jointCoordinates);
    return record;
}

// The record's part file name is not used here, so dealing with the part itself is left to the
// caller.
void applyRecord(const SimulationRecord& record, MachineSettings& machine, KorlanPath& path)
{
    // Has to come first: the points and normals below are appended, and would otherwise follow
    // those of the previous path.
    path.clear();
    const MachineRecord& m = record.machine;
    machine.Xmin = m.Xmin;
    machine.Xmax = m.Xmax;
    machine.Ymin = m.Ymin;
    machine.Ymax = m.Ymax;
    machine.Zmin = m.Zmin;
    machine.Zmax = m.Zmax;
    machine.Amin = m.Amin;
    machine.Amax = m.Amax;
    machine.Cmin = m.Cmin;
    machine.Cmax = m.Cmax;
    machine.orientationWeight = m.orientationWeight;
    machine.jointWeights = m.jointWeights;
    machine.rapidRates = m.rapidRates;
    // Held by reference, so the two assignments reach the machine's own tool; a copy would lose
    // them.
    ToolSettings& tool = machine.toolSettings();
    tool.diameter = record.tool.diameter;
    tool.length = record.tool.length;
    const PathRecord& p = record.path;
    path.firstPoint = pointOf(p.firstPoint);
    path.firstNormal = directionOf(p.firstNormal);
    path.lastPoint = pointOf(p.lastPoint);
    path.lastNormal = directionOf(p.lastNormal);
    path.discretisation = p.discretisation;
    path.precision = p.precision;
    path.method = p.method;
    path.criteria = p.criteria;
    path.maxIter = p.maxIter;
    path.minNbIter = p.minNbIter;
    path.maxNbIter = p.maxNbIter;
    path.exactAngleSteps = p.exactAngleSteps;
    path.continuousRotary = p.continuousRotary;
    path.outwardNormals = p.outwardNormals;
    path.points.reserve(p.points.size());
    for (const Triple& point : p.points)
        path.points.push_back(pointOf(point));
    path.normals.reserve(p.normals.size());
    for (const Triple& normal : p.normals)
        path.normals.push_back(directionOf(normal));
    // Without rows in the record, the path keeps the state that clear() left.
    if (p.jointRows)
        path.jointCoordinates = jointRowsOf(*p.jointRows);
}
