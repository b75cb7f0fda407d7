/*
 * Builds the shared test setup: a path on a square plane face through the origin, tied to its own
 * machine, plus helpers that make straight edges and load them into the path. A test still sets
 * the sampling fields itself, then calls discretise and compute.
 */
#pragma once

#include "KorlanMachine.h"
#include "KorlanPath.h"
#include "SampleParts.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <initializer_list>

// A path on a plane face, with edges made in the test, attached to a default machine.
struct PlanePath
{
    explicit PlanePath(const gp_Dir& planeNormal = gp_Dir(0, 0, 1))
    {
        // The placements are reset before the pivot offset and tool length are read. Both are
        // copied into the path, so a test that changes the tool length later must set it in both
        // places.
        machine.resetPlacements();
        path.machine = &machine;
        path.pivotOffset = machine.pivotOffset;
        path.toolLength = machine.tool->length;
        path.face =
            BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), planeNormal), -500, 500, -500, 500);
    }

    // Segments lie at z = 0 whatever planeNormal is, so they are on the face only when its normal
    // is along Z. The two ends must differ, or making the edge throws.
    static TopoDS_Edge segment(double x0, double y0, double x1, double y1)
    {
        return BRepBuilderAPI_MakeEdge(gp_Pnt(x0, y0, 0), gp_Pnt(x1, y1, 0));
    }

    void setEdges(std::initializer_list<TopoDS_Edge> edges)
    {
        path.edges.Clear();
        for (const TopoDS_Edge& edge : edges)
            path.edges.Append(edge);
    }

    // The path keeps this member's address, so a copied fixture would still have its path on the
    // first one's machine.
    KorlanMachine machine;
    KorlanPath path;
};

inline double distance(const gp_Pnt& a, const gp_Pnt& b)
{
    return a.Distance(b);
}
