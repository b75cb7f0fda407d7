#pragma once

#include "JointRow.h"

#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include <span>

class QIODevice;

// The two result files: a count line, then one row per line, numbers as printf's "%g" writes
// them (six significant digits), a tab between them. Each returns false when the device fails.

// X, Y, Z, A, C per row, no tab at the end.
bool writeJointCoordinates(QIODevice& device, std::span<const JointRow> rows);
// A point and its tool axis per row, every row ending with a tab.
bool writeCartesianPoints(QIODevice& device, std::span<const gp_Pnt> points,
                          std::span<const gp_Dir> normals);
