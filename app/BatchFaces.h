#pragma once

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include <QString>

#include <vector>

// The part's faces in the order the kernel's face explorer visits them: face n of the command
// line is entry n - 1.
std::vector<TopoDS_Face> partFaces(const TopoDS_Shape& part);

// One line per face: its index from 1, its kind of surface, its area (mm2) and the number of
// edges of its outer wire (the edges --edges counts), tab-separated.
QString faceListing(const std::vector<TopoDS_Face>& faces);
