// The tool's solid and the sizes that can make one.
#include "KorlanTool.h"
#include "MachineSizes.h"

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>

#include <gtest/gtest.h>

#include <limits>

TEST(KorlanTool, DefaultToolSpansItsDiameterAndLength)
{
    KorlanTool tool;
    tool.buildShape();
    ASSERT_FALSE(tool.shape.IsNull());
    Bnd_Box box;
    // The two false flags leave out any triangulation and the shape's tolerance, so the box
    // follows the exact geometry; a box widened by tolerance could miss the 1e-6 bounds.
    BRepBndLib::AddOptimal(tool.shape, box, false, false);
    double xmin, ymin, zmin, xmax, ymax, zmax;
    box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    EXPECT_NEAR(xmin, -9.525, 1e-6);
    EXPECT_NEAR(xmax, 9.525, 1e-6);
    EXPECT_NEAR(ymin, -9.525, 1e-6);
    EXPECT_NEAR(ymax, 9.525, 1e-6);
    // The ball's lowest point is at the origin and the shank rises along +Z.
    EXPECT_NEAR(zmin, 0.0, 1e-6);
    EXPECT_NEAR(zmax, machinesizes::defaultToolLength, 1e-6);
}

TEST(KorlanTool, OnlyABallAndAShankMakeASolid)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        double diameter, length;
        bool buildable;
    } cases[] = {
        {19.05, 161.3662, true}, {10.0, 5.01, true},  {10.0, 5.0, false}, {10.0, 4.0, false},
        {0.0, 10.0, false},      {-2.0, 10.0, false}, {nan, 10.0, false}, {10.0, nan, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KorlanTool::isBuildable(c.diameter, c.length), c.buildable)
            << c.diameter << " x " << c.length;
}
