#pragma once

#include <TopoDS_Shape.hxx>

#include <QString>

#include <array>
#include <optional>

// The machine's five solids as their files hold them, in the order they are read: frame,
// X/Y table, Z head, A trunnion, C table. The window displays them; the collision check, in
// the window and in the batch, moves them.
using MachineSolidShapes = std::array<TopoDS_Shape, 5>;

// The solids' file names inside the machine directory, in reading order.
constexpr std::array<const char*, 5> machineSolidFiles{
    "frame.brep", "table_XY.brep", "table_Z.brep", "table_A.brep", "table_C.brep"};

// Reads one solid's BRep file; a null shape when it is missing or does not read.
TopoDS_Shape readMachineSolid(const QString& fileName);

// Reads the five solids of the directory; none when any of them does not read.
std::optional<MachineSolidShapes> readMachineSolids(const QString& directory);
