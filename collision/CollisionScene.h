#pragma once

#include "CollisionBodies.h"
#include "JointRow.h"
#include "MachineSizes.h"
#include "MeshingSettings.h"
#include "MotionBound.h"
#include "ShapeProblem.h"

#include <TopoDS_Shape.hxx>

#include <memory>
#include <string>
#include <vector>

// What the collision check moves, built once from the shapes: one bounding-volume hierarchy
// per solid, the tool as primitives, and the pairs to check.
namespace collision {

// The shapes of a scene. The machine's solids are as their files hold them (the scene puts them
// at their rest placements); the part is in workpiece coordinates.
struct SceneShapes
{
    TopoDS_Shape frame;
    TopoDS_Shape xyTable;
    TopoDS_Shape trunnion;
    TopoDS_Shape cTable;
    TopoDS_Shape head;
    TopoDS_Shape part;
    double toolDiameter = 19.05;
    double toolLength = machinesizes::defaultToolLength;
    double pivotOffset = machinesizes::pivotOffset;
};

struct SceneSettings
{
    // Used for a shape whose faces carry no triangulation, or a coarser one; a triangulation as
    // fine is kept.
    MeshingSettings machineMeshing{0.1, 0.35};
    MeshingSettings partMeshing{0.02, 0.25};
    // Machine solids this close at the home pose are mounted on each other (a table on its
    // slide, the trunnion in its bearings with their play, the tool in the head): never checked.
    double mountTolerance = 2.5;
    // The pose the mounted pairs are found at: tables centred and level, the head at the top of
    // its travel, so that the tool is clear of the tables (at the solids' rest placements its
    // tip sits on the C table).
    JointRow home{0.0, 0.0, machinesizes::zMax, 0.0, 0.0};
};

// A checked pair and what it takes part in.
struct CheckedPair
{
    BodyPair pair;
    PairMotion motion;
    // The head's and the tool's pairs give the clearance.
    bool clearance = false;
};

// A pair found touching at the home pose, left out of the check.
struct MountedPair
{
    BodyPair pair;
    double distance; // at the home pose, mm
};

struct SceneBodies;

class Scene
{
public:
    // Builds the hierarchies and finds the mounted pairs. Never throws on bad geometry: a
    // shape that gives no triangles is listed in problems() and its pairs are not checked.
    explicit Scene(const SceneShapes& shapes, const SceneSettings& settings = SceneSettings());
    ~Scene();

    // The geometry the queries share (SceneBodies.h).
    const SceneBodies& bodies() const { return *bodies_; }
    const std::vector<CheckedPair>& checkedPairs() const { return checked_; }
    const std::vector<MountedPair>& mountedPairs() const { return mounted_; }
    const std::vector<SceneProblem>& problems() const { return problems_; }
    // The index of the pair in checkedPairs(), or -1 when it is not checked.
    int checkedIndex(const BodyPair& pair) const;
    // The memory the hierarchies hold, in bytes: built once, shared by every row and thread.
    std::size_t memoryBytes() const;

private:
    void addMesh(Body body, const TopoDS_Shape& shape, const MeshingSettings& meshing);
    void findPairs(const SceneSettings& settings);

    std::unique_ptr<SceneBodies> bodies_;
    std::vector<CheckedPair> checked_;
    std::vector<MountedPair> mounted_;
    std::vector<SceneProblem> problems_;
};

} // namespace collision
