#pragma once

#include "KorlanMachine.h"
#include "KorlanPath.h"

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include <string>
#include <vector>

// The faces of a sample part from the data folder, in the order the file lists them.
inline std::vector<TopoDS_Face> samplePartFaces(const char* fileName)
{
    TopoDS_Shape shape;
    BRep_Builder builder;
    BRepTools::Read(shape, (std::string(MIRELO_DATA_DIR "/parts/") + fileName).c_str(), builder);
    std::vector<TopoDS_Face> faces;
    for (TopExp_Explorer explorer(shape, TopAbs_FACE); explorer.More(); explorer.Next())
        faces.push_back(TopoDS::Face(explorer.Current()));
    return faces;
}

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
