#pragma once

#include "MachineSizes.h"

// The shapes' own dimensions in mm, in world coordinates with every joint at rest (workpiece
// origin at (0,0,0), C table top on z = 0). The sizes the kinematics and the program share
// (pivot offset, rest placements, travel, spindle nose) come from MachineSizes.h. Each solid is
// written in its own coordinates: its world shape moved back by its base placement.
namespace dimensions {

// The A axis: the line parallel to X through y = 0, z = kAAxisZ.
constexpr double kAAxisZ = -machinesizes::pivotOffset;

// C rotary table: a disc whose top is z = 0, with radial T-slots and a centre bore.
constexpr double kCRadius = machinesizes::cTableRadius;
constexpr double kCHeight = -machinesizes::cTableBase.z; // its own origin on its bottom face
constexpr int kCSlotCount = 8;
constexpr double kCSlotInner = 35.0;
constexpr double kCSlotNeckWidth = 12.0, kCSlotNeckDepth = 8.0;
constexpr double kCSlotFootWidth = 22.0, kCSlotFootDepth = 18.0;
constexpr double kCBoreRadius = 18.0, kCBoreDepth = 15.0;

// A trunnion: a plate under the C table, two arms outside it, two journals on the A axis.
constexpr double kPlateHalfX = 160.0, kPlateHalfY = 130.0;
constexpr double kPlateTop = -kCHeight, kPlateBottom = -66.96;
constexpr double kArmInnerX = 125.0, kArmOuterX = 160.0, kArmHalfY = 70.0, kArmTop = -20.0;
constexpr double kJournalRadius = 40.0, kJournalOuterX = 240.0;

// X/Y table: a saddle and a slab below the trunnion's swing, two bearing pillars.
constexpr double kSwingRadius = 150.0;
constexpr double kSlabTop = -260.0, kSlabBottom = -300.0;
constexpr double kSlabHalfX = 300.0, kSlabHalfY = 220.0;
constexpr double kSaddleBottom = -340.0, kSaddleHalfX = 240.0, kSaddleHalfY = 250.0;
constexpr double kPillarInnerX = 200.0, kPillarOuterX = 260.0, kPillarHalfY = 55.0;
constexpr double kHousingRadius = 65.0, kBoreRadius = 42.0;

// Frame: a bed under the X/Y table covering its travel, a column behind it.
constexpr double kBedTop = -345.0, kBedBottom = -560.0;
constexpr double kBedMinX = -800.0, kBedMaxX = 660.0, kBedMinY = -480.0;
constexpr double kRailHalfWidth = 20.0, kRailCentreY = 140.0;
constexpr double kColumnFrontY = 500.0, kColumnBackY = 820.0, kColumnHalfX = 260.0;
constexpr double kColumnTop = 1000.0;
constexpr double kMotorHalfX = 100.0, kMotorFrontY = 560.0, kMotorBackY = 760.0;
constexpr double kMotorTop = 1080.0;

// Z head, in its own coordinates: the spindle on the line x = 0, y = kSpindleY, its nose
// at z = kNoseZ, the body reaching back to the column's face.
constexpr double kSpindleY = machinesizes::spindleNose.y, kNoseZ = machinesizes::spindleNose.z;
constexpr double kNoseRadius = 45.0;
constexpr double kHousingBottom = 0.0, kSpindleHousingRadius = 80.0;
constexpr double kBodyHalfX = 110.0, kBodyTop = 300.0;
constexpr double kBodyBackY = kColumnFrontY - machinesizes::headBehindTool;
constexpr double kMotorRadius = 55.0, kSpindleMotorTop = 380.0;

static_assert(kPlateTop <= -kCHeight, "the trunnion plate must stay under the C table");
static_assert(kArmInnerX > kCRadius, "the trunnion arms must clear the C table");
static_assert(kSlabTop < kAAxisZ - kSwingRadius, "the slab must clear the trunnion's swing");
static_assert(kSaddleHalfY + machinesizes::yMax < kColumnFrontY,
              "the column must clear the X/Y table");
static_assert(kBedMinX < machinesizes::xMin - kSlabHalfX
                  && kBedMaxX > machinesizes::xMax + kSlabHalfX,
              "the bed must cover the X travel");
static_assert(kColumnTop > machinesizes::zMax + machinesizes::headAboveTool + kBodyTop,
              "the column must carry the head at full Z");

} // namespace dimensions
