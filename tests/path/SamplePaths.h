#pragma once

#include "KorlanMachine.h"
#include "KorlanPath.h"
#include "SampleParts.h"

#include <BRepTools.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>

// A path along the outer wire of one face, with the default settings and a default machine.
struct FacePath
{
    explicit FacePath(const TopoDS_Face& face, int discretisation = 50)
    {
        machine.resetPlacements();
        path.machine = &machine;
        path.pivotOffset = machine.pivotOffset;
        path.toolLength = machine.tool->length;
        path.face = face;
        path.discretisation = discretisation;
    }

    // Discretises the outer wire afresh for the given method and step option.
    void discretise(int method, bool exactAngleSteps)
    {
        path.clear();
        for (TopExp_Explorer edges(BRepTools::OuterWire(path.face), TopAbs_EDGE); edges.More();
             edges.Next())
            path.edges.Append(edges.Current());
        path.method = *solverMethodFromInt(method);
        path.exactAngleSteps = exactAngleSteps;
        path.discretise();
    }

    // Discretises the outer wire afresh and solves it with the given method and step option.
    bool solve(int method, bool exactAngleSteps)
    {
        discretise(method, exactAngleSteps);
        return path.compute();
    }

    KorlanMachine machine;
    KorlanPath path;
};
