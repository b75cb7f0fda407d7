// The machine's solids clear one another over the joints' travel: the trunnion and the C
// table swing above the X/Y table, the moving tables stay clear of the frame, and the head
// runs along the column without touching the tables.
#include "TestData.h"

#include <gp_Ax1.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace testdata;

namespace {

// One set of joint values; Z is the head's joint (the spindle nose is at world z = Z).
struct Pose {
  double x, y, z, a;
};

constexpr double kXMin = -453.13, kXMax = 307.72;
constexpr double kYMin = -210.31, kYMax = 219.26;
constexpr double kZMin = 63.5, kZMax = 513.969;

// The solids of the machine at rest, in world coordinates.
struct RestMachine {
  TopoDS_Shape frame, xy, trunnion, cTable, head;
};

const RestMachine& restMachine()
{
  static const RestMachine machine = [] {
    const std::vector<MachinePiece>& p = machinePieces();
    return RestMachine{placedPiece(p[0]), placedPiece(p[1]), placedPiece(p[2]),
                       placedPiece(p[3]), placedPiece(p[4])};
  }();
  return machine;
}

// Moves a solid carried by the X/Y table: tilted by A about the A axis, then shifted by X, Y.
TopoDS_Shape onTable(const TopoDS_Shape& shape, const Pose& pose, bool tilts)
{
  gp_Trsf tilt;
  if (tilts)
    tilt.SetRotation(gp_Ax1(gp_Pnt(0, 0, kAAxisZ), gp::DX()), pose.a * M_PI / 180.0);
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(pose.x, pose.y, 0));
  return transformed(shape, shift * tilt);
}

} // namespace

TEST(MachineMotion, SolidsStayApartOverTheTravel)
{
  const Pose poses[] = {
      {0, 0, kToolLength, 0},
      {0, 0, kZMin, 45},
      {kXMin, kYMin, kZMin, -15},
      {kXMax, kYMax, kZMax, 90},
      {kXMin, kYMax, kZMin, 90},
      {kXMax, kYMin, kZMax, -15},
  };
  const RestMachine& rest = restMachine();
  for (const Pose& pose : poses) {
    SCOPED_TRACE(testing::Message() << "X " << pose.x << " Y " << pose.y << " Z " << pose.z
                                    << " A " << pose.a);
    const TopoDS_Shape xy = onTable(rest.xy, pose, false);
    const TopoDS_Shape trunnion = onTable(rest.trunnion, pose, true);
    const TopoDS_Shape cTable = onTable(rest.cTable, pose, true);
    gp_Trsf lift;
    lift.SetTranslation(gp_Vec(0, 0, pose.z - kToolLength));
    const TopoDS_Shape head = transformed(rest.head, lift);
    const struct {
      const char* what;
      const TopoDS_Shape& a;
      const TopoDS_Shape& b;
    } pairs[] = {
        {"X/Y table and frame", xy, rest.frame},
        {"trunnion and frame", trunnion, rest.frame},
        {"C table and frame", cTable, rest.frame},
        {"head and frame", head, rest.frame},
        {"trunnion and X/Y table", trunnion, xy},
        {"C table and X/Y table", cTable, xy},
        {"head and X/Y table", head, xy},
        {"head and trunnion", head, trunnion},
        {"head and C table", head, cTable},
    };
    for (const auto& pair : pairs)
      EXPECT_NEAR(commonVolume(pair.a, pair.b), 0.0, 1e-6) << pair.what;
  }
}
