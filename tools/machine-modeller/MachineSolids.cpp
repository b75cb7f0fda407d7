/*
 * Models the solids of the machine from the constants in SolidDimensions. Each function makes
 * boxes and cylinders in place, joins them with fuse and, where needed, removes slots or bores
 * with cut. The functions neither call each other nor keep state; the parts fit together because
 * they use the same constants, such as kAAxisZ for the pillars and the trunnion. Many joined
 * pieces reach 1.0 into their neighbour, so that they share volume instead of merely touching.
 */
#include "MachineSolids.h"

#include "SolidBuilder.h"
#include "SolidDimensions.h"

using namespace dimensions;
using namespace solids;

namespace machine {

TopoDS_Shape frame()
{
    const TopoDS_Shape bed = box(kBedMinX, kBedMinY, kBedBottom, kBedMaxX, kColumnBackY, kBedTop);
    // The rails end at kSaddleBottom, the height where the saddle of xyTable() begins, so changing
    // one side alone would open a gap or an overlap.
    const TopoDS_Shape railFront = box(kBedMinX, -kRailCentreY - kRailHalfWidth, kBedTop - 1.0,
                                       kBedMaxX, -kRailCentreY + kRailHalfWidth, kSaddleBottom);
    const TopoDS_Shape railBack = box(kBedMinX, kRailCentreY - kRailHalfWidth, kBedTop - 1.0,
                                      kBedMaxX, kRailCentreY + kRailHalfWidth, kSaddleBottom);
    const TopoDS_Shape column =
        box(-kColumnHalfX, kColumnFrontY, kBedTop - 1.0, kColumnHalfX, kColumnBackY, kColumnTop);
    const TopoDS_Shape motor =
        box(-kMotorHalfX, kMotorFrontY, kColumnTop - 1.0, kMotorHalfX, kMotorBackY, kMotorTop);
    return fuse({bed, railFront, railBack, column, motor});
}

TopoDS_Shape xyTable()
{
    const TopoDS_Shape saddle = box(-kSaddleHalfX, -kSaddleHalfY, kSaddleBottom, kSaddleHalfX,
                                    kSaddleHalfY, kSlabBottom + 1.0);
    const TopoDS_Shape slab =
        box(-kSlabHalfX, -kSlabHalfY, kSlabBottom, kSlabHalfX, kSlabHalfY, kSlabTop);
    // Expects x0 below x1, so the left pillar passes the negated bounds in swapped order. The
    // cylinder rounds the block's top about the A axis.
    auto pillar = [](double x0, double x1) {
        return fuse({box(x0, -kPillarHalfY, kSlabTop - 1.0, x1, kPillarHalfY, kAAxisZ),
                     cylinderX(0.0, kAAxisZ, x0, x1, kHousingRadius)});
    };
    const TopoDS_Shape body = fuse({saddle, slab, pillar(kPillarInnerX, kPillarOuterX),
                                    pillar(-kPillarOuterX, -kPillarInnerX)});
    // The bores are cut after the joining, so they pass through both block and housing. Each
    // cutter sticks out 1.0 at both ends to leave no skin on the faces.
    return cut(body,
               {cylinderX(0.0, kAAxisZ, kPillarInnerX - 1.0, kPillarOuterX + 1.0, kBoreRadius),
                cylinderX(0.0, kAAxisZ, -kPillarOuterX - 1.0, -kPillarInnerX + 1.0, kBoreRadius)});
}

TopoDS_Shape trunnion()
{
    const TopoDS_Shape plate =
        box(-kPlateHalfX, -kPlateHalfY, kPlateBottom, kPlateHalfX, kPlateHalfY, kPlateTop);
    // Each arm is a block from the A axis up past the plate, rounded about the axis below.
    auto arm = [](double x0, double x1) {
        return fuse({box(x0, -kArmHalfY, kAAxisZ, x1, kArmHalfY, kArmTop),
                     cylinderX(0.0, kAAxisZ, x0, x1, kArmHalfY)});
    };
    // The journals lie on the same axis as the pillar bores of xyTable().
    const TopoDS_Shape journalRight =
        cylinderX(0.0, kAAxisZ, kArmOuterX - 1.0, kJournalOuterX, kJournalRadius);
    const TopoDS_Shape journalLeft =
        cylinderX(0.0, kAAxisZ, -kJournalOuterX, -kArmOuterX + 1.0, kJournalRadius);
    return fuse({plate, arm(kArmInnerX, kArmOuterX), arm(-kArmOuterX, -kArmInnerX), journalRight,
                 journalLeft});
}

TopoDS_Shape cTable()
{
    // The table's top is at z = 0, so depths below are negative.
    const TopoDS_Shape disc = cylinderZ(0.0, 0.0, -kCHeight, 0.0, kCRadius);
    // A radial T-slot along +X, open at the rim and 1 mm over the top so the cut is clean.
    const double outer = kCRadius + 5.0;
    const TopoDS_Shape neck =
        box(kCSlotInner, -kCSlotNeckWidth / 2, -kCSlotNeckDepth, outer, kCSlotNeckWidth / 2, 1.0);
    // The foot starts where the neck ends. Both depths count from the top, so kCSlotFootDepth must
    // exceed kCSlotNeckDepth.
    const TopoDS_Shape foot = box(kCSlotInner, -kCSlotFootWidth / 2, -kCSlotFootDepth, outer,
                                  kCSlotFootWidth / 2, -kCSlotNeckDepth);
    const TopoDS_Shape slot = fuse({neck, foot});
    const double step = 360.0 / kCSlotCount;
    TopoDS_Shape table = cut(disc, {cylinderZ(0.0, 0.0, -kCBoreDepth, 1.0, kCBoreRadius)});
    // The half step keeps the +X direction midway between two slots: a count of 8 would give 22.5,
    // 67.5 and so on.
    for (int i = 0; i < kCSlotCount; ++i)
        table = cut(table, {rotatedZ(slot, step / 2 + i * step)});
    return table;
}

TopoDS_Shape head()
{
    const TopoDS_Shape nose = cylinderZ(0.0, kSpindleY, kNoseZ, kHousingBottom + 1.0, kNoseRadius);
    const TopoDS_Shape housing =
        cylinderZ(0.0, kSpindleY, kHousingBottom, kBodyTop, kSpindleHousingRadius);
    const TopoDS_Shape motor =
        cylinderZ(0.0, kSpindleY, kBodyTop - 1.0, kSpindleMotorTop, kMotorRadius);
    // The body's front face passes through the spindle axis, so the back half of the housing is
    // sunk into it.
    const TopoDS_Shape body =
        box(-kBodyHalfX, kSpindleY, kHousingBottom, kBodyHalfX, kBodyBackY, kBodyTop);
    return fuse({body, housing, nose, motor});
}

} // namespace machine
