#pragma once

#include <QPainter>

// The four panels of the machine schema. Each paints into a panel of kPanelWidth by
// kPanelHeight pixels whose top-left corner is the painter's origin.
namespace schemapanels {

constexpr double kPanelWidth = 149;
constexpr double kPanelHeight = 145;

// A small shaded view of the machine: frame, head and tool, X/Y table, A trunnion, C table
// and workpiece.
void paintMachineView(QPainter& p);
// The kinematic chain pulled apart: head, tool tip T, C rotation, workpiece frame P, A-axis
// frame P1, A rotation, base frame B.
void paintChain(QPainter& p);
// The machine seen from the front (X across, Z up), with X, Z, l, d and Z+d-l.
void paintFront(QPainter& p);
// The machine seen from the side (Y across, Z up), with Y, Z, d, and the A and C rotations.
void paintSide(QPainter& p);

} // namespace schemapanels
