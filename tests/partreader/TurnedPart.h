#pragma once

#include <TopoDS_Shape.hxx>

// A turned part as another program would hand one over: a shaft whose profile of lines, an arc
// and a spline is revolved about Z, so its faces are planes, cones, a torus-like band and a
// surface of revolution on a B-spline.
TopoDS_Shape turnedPart();
