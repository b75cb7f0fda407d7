/*
 * Turns the shapes of a machine, a part and a tool into the fixed data the collision queries read:
 * a triangle hierarchy for each usable solid, its reach from the turning axes, and the list of
 * pairs to check. The constructor's order matters, since each mesh needs the rest placements and
 * the pair search needs the meshes, the reaches and the tool. Trouble with a shape becomes an
 * entry in the problem list, and the build goes on with the remaining bodies.
 */
#include "CollisionScene.h"

#include "PairQuery.h"
#include "RestPlacements.h"
#include "SceneBodies.h"
#include "SolidTriangles.h"

#include <cmath>
#include <cstdio>

namespace collision {

namespace {

// A ball on a shank: a positive diameter and a shank reaching above the ball's centre.
bool toolIsBuildable(double diameter, double length)
{
    // The comparisons alone would let an infinite length through. A 19.05 mm ball needs a length
    // above 9.525 mm, half its diameter.
    return std::isfinite(diameter) && std::isfinite(length) && diameter > 0.0
        && length > diameter * 0.5;
}

// %g drops trailing zeros, so 20.0 reads "20", and a NaN or infinite size still gives readable
// text in the problem message.
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

Scene::Scene(const SceneShapes& shapes, const SceneSettings& settings)
    : bodies_(std::make_unique<SceneBodies>())
{
    bodies_->geometry = {shapes.pivotOffset, shapes.toolLength};
    // Rest placements come before the meshes: addMesh() uses them, with the pivot offset set
    // above, to measure each reach.
    for (std::size_t i = 0; i < bodyCount; ++i)
        bodies_->rest[i] = restPlacement(Body(i), shapes.toolLength);
    addMesh(Body::Frame, shapes.frame, settings.machineMeshing);
    addMesh(Body::XyTable, shapes.xyTable, settings.machineMeshing);
    addMesh(Body::Trunnion, shapes.trunnion, settings.machineMeshing);
    addMesh(Body::CTable, shapes.cTable, settings.machineMeshing);
    addMesh(Body::Head, shapes.head, settings.machineMeshing);
    addMesh(Body::Part, shapes.part, settings.partMeshing);
    bodies_->toolUsable = toolIsBuildable(shapes.toolDiameter, shapes.toolLength);
    if (bodies_->toolUsable) {
        bodies_->toolRadius = shapes.toolDiameter * 0.5;
        bodies_->toolLength = shapes.toolLength;
    } else {
        problems_.push_back({.body = Body::Tool,
                             .text = "the tool: a diameter of " + number(shapes.toolDiameter)
                                 + " mm and a length of " + number(shapes.toolLength)
                                 + " mm make no ball-end mill, it is not checked",
                             .kind = ShapeProblem::UnusableTool,
                             .toolDiameter = shapes.toolDiameter,
                             .toolLength = shapes.toolLength});
    }
    findPairs(settings);
}

void Scene::addMesh(Body body, const TopoDS_Shape& shape, const MeshingSettings& meshing)
{
    // A program may be checked with no part at all: no solid is at fault then, the check goes on
    // without the workpiece and says so.
    if (body == Body::Part && shape.IsNull()) {
        problems_.push_back({.body = body,
                             .text = "no part: the workpiece is left out of the collision check",
                             .kind = ShapeProblem::NoPart});
        return;
    }
    SolidTriangles triangles = solidTriangles(shape, meshing);
    if (!triangles.problem.empty()) {
        problems_.push_back({.body = body,
                             .text = std::string("the ") + bodyName(body) + ": " + triangles.problem
                                 + (triangles.triangles.empty() ? ", it is not checked"
                                                                : ", the rest of it is checked"),
                             .kind = triangles.kind,
                             .restChecked = !triangles.triangles.empty(),
                             .facesNotMeshed = triangles.facesNotMeshed,
                             .faces = triangles.faces,
                             .kernelMessage = triangles.kernelMessage});
    }
    // Faces that failed leave the others usable, so a problem noted above does not end the build
    // by itself. With no triangles at all the body's mesh pointer stays null.
    if (triangles.triangles.empty())
        return;
    const std::size_t i = std::size_t(body);
    auto model = std::make_shared<MeshModel>();
    model->beginModel(int(triangles.triangles.size()), int(triangles.vertices.size()));
    model->addSubModel(triangles.vertices, triangles.triangles);
    model->endModel();
    model->computeLocalAABB();
    bodies_->deflection[i] = triangles.deflection;
    // The reach is measured at rest, where each solid's placement is a translation.
    const fcl::Transform3d rest = toFcl(bodies_->rest[i]);
    std::vector<double> restVertices;
    restVertices.reserve(triangles.vertices.size() * 3);
    for (const fcl::Vector3d& v : triangles.vertices) {
        const fcl::Vector3d p = rest * v;
        restVertices.insert(restVertices.end(), {p.x(), p.y(), p.z()});
    }
    bodies_->reach[i] =
        bodyReach(body, restVertices, bodies_->geometry.pivotOffset, triangles.deflection);
    bodies_->meshes[i] = std::move(model);
}

void Scene::findPairs(const SceneSettings& settings)
{
    SceneObjects objects(*bodies_, 0.0);
    Placements home;
    placeBodies(bodies_->geometry, bodies_->rest, settings.home, home);
    objects.place(home);
    for (const BodyPair& pair : candidatePairs()) {
        if (!bodies_->usable(pair.near) || !bodies_->usable(pair.far))
            continue;
        // The part is no piece of the machine: whatever it touches it collides with.
        if (pair.near != Body::Part && pair.far != Body::Part) {
            // The limit stays above the tolerance, 6 mm for the default 2.5, so a pair just
            // outside the tolerance is still told apart from a mounted one.
            const double distance = objects.separation(pair, settings.mountTolerance * 2.0 + 1.0);
            if (distance <= settings.mountTolerance) {
                mounted_.push_back({pair, distance});
                continue;
            }
        }
        // No reach is set for the tool, nor needed: pairMotion() reads one only for the body
        // deeper in the chain of table joints, and the tool rides on Z alone.
        CheckedPair checked{pair, pairMotion(pair, bodies_->reach.data()), false};
        // Only the near body is looked at, so a pair counts towards the clearance only when
        // candidatePairs() gives the head or the tool as the near one.
        checked.clearance = pair.near == Body::Head || pair.near == Body::Tool;
        checked_.push_back(checked);
    }
}

Scene::~Scene() = default;

int Scene::checkedIndex(const BodyPair& pair) const
{
    // The position found here is the number that contacts and row clearances carry in their pair
    // field, so checked_ must keep its order once built.
    for (std::size_t i = 0; i < checked_.size(); ++i)
        if (checked_[i].pair == pair)
            return int(i);
    return -1;
}

std::size_t Scene::memoryBytes() const
{
    std::size_t bytes = sizeof(*this);
    bytes += sizeof(SceneBodies);
    for (const std::shared_ptr<const MeshModel>& mesh : bodies_->meshes) {
        // Bodies without a usable mesh, the tool among them, hold a null pointer here.
        if (!mesh)
            continue;
        bytes += sizeof(MeshModel) + std::size_t(mesh->num_vertices) * sizeof(fcl::Vector3d)
            + std::size_t(mesh->num_tris) * (sizeof(fcl::Triangle) + sizeof(unsigned int))
            + std::size_t(mesh->getNumBVs()) * sizeof(fcl::BVNode<fcl::OBBRSSd>);
    }
    return bytes;
}

} // namespace collision
