#pragma once

#include "CollisionBodies.h"

#include <string>

namespace collision {

// What is wrong with a shape the check cannot use whole.
enum class ShapeProblem {
    None,
    NoPart,         // no part was given: the workpiece is left out
    UnusableTool,   // the tool's sizes make no ball-end mill
    Empty,          // a null shape
    NoFaces,        // a shape with no face
    FacesNotMeshed, // some faces the mesher could not mesh
    Degenerate,     // no triangle with an area
    KernelFailure   // the kernel failed on the shape
};

// A shape the scene could not use, or used only in part.
struct SceneProblem
{
    Body body;
    std::string text; // "the part: it has no faces, it is not checked"
    ShapeProblem kind = ShapeProblem::None;
    bool restChecked = false; // the shape's other faces are checked
    int facesNotMeshed = 0;
    int faces = 0;
    double toolDiameter = 0.0;
    double toolLength = 0.0;
    std::string kernelMessage{};
};

} // namespace collision
