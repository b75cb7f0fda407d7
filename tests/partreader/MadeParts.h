#pragma once

#include <TopoDS_Shape.hxx>

// Parts made by the tests and the benches, shaped as parts from other programs come.

// A turned part as another program would hand one over: a shaft whose profile of lines, an arc
// and a spline is revolved about Z, so its faces are planes, cones, a torus-like band and a
// surface of revolution on a B-spline.
TopoDS_Shape turnedPart();

// A wavy skin of `n` x `n` bicubic B-spline patches of 24 x 24 poles, side by side, 100 mm each:
// each patch has several waves along each side, so the display's deflection asks for many
// triangles on every face.
TopoDS_Shape freeformSkin(int n);
