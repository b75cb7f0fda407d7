// Placements of a solid: a rest placement with one motion on top.
#include "KorlanObject.h"

#include <gp_Vec.hxx>

#include <gtest/gtest.h>

namespace {

gp_Trsf translation(double x, double y, double z)
{
    gp_Trsf t;
    t.SetTranslation(gp_Vec(x, y, z));
    return t;
}

gp_Trsf rotationAboutZ(double aRad)
{
    gp_Trsf t;
    // A positive angle turns +X towards +Y.
    t.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), aRad);
    return t;
}

gp_Pnt placed(const gp_Trsf& placement, const gp_Pnt& p)
{
    return p.Transformed(placement);
}

void expectSamePoint(const gp_Pnt& actual, const gp_Pnt& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.X(), expected.X(), tolerance);
    EXPECT_NEAR(actual.Y(), expected.Y(), tolerance);
    EXPECT_NEAR(actual.Z(), expected.Z(), tolerance);
}

} // namespace

TEST(KorlanObjectPlacement, MotionsReplaceEachOtherOnTopOfTheBase)
{
    KorlanObject solid;
    solid.setBasePlacement(translation(0, 0, 10));
    const gp_Pnt origin(0, 0, 0);

    // The right-hand factor acts first: the origin goes to (5, 0, 0), the quarter turn takes it to
    // (0, 5, 0), and the base adds 10 in Z.
    solid.move(rotationAboutZ(M_PI / 2) * translation(5, 0, 0));
    expectSamePoint(placed(solid.currentPlacement, origin), gp_Pnt(0, 5, 10));

    // The result has no trace of the earlier 5 in Y, since a motion starts from the base and not
    // from the current placement; Z is 10 + 3.
    solid.move(translation(1, 2, 3));
    expectSamePoint(placed(solid.currentPlacement, origin), gp_Pnt(1, 2, 13));

    solid.resetMotion();
    expectSamePoint(placed(solid.currentPlacement, origin), gp_Pnt(0, 0, 10));
}

TEST(KorlanObjectPlacement, TwelveValueMotionEqualsTheTransformation)
{
    KorlanObject byValues, byTrsf;
    byValues.setBasePlacement(translation(3, 0, 0));
    byTrsf.setBasePlacement(translation(3, 0, 0));
    // The values are the rows of a 3 by 4 matrix, so the fourth, eighth and twelfth are the shift
    // (4, -5, 6).
    byValues.move(1, 0, 0, 4, 0, 1, 0, -5, 0, 0, 1, 6);
    byTrsf.move(translation(4, -5, 6));
    // A probe away from the origin also brings in the rotation part, which the origin would hide.
    // Both solids take it to (8, -3, 9).
    const gp_Pnt probe(1, 2, 3);
    expectSamePoint(placed(byValues.currentPlacement, probe),
                    placed(byTrsf.currentPlacement, probe));
}

TEST(KorlanObjectPlacement, ShowingTheBaseKeepsTheCurrentPlacement)
{
    KorlanObject solid;
    solid.setBasePlacement(translation(0, 0, 1));
    solid.move(translation(7, 0, 0));
    solid.showBasePlacement();
    // The 7 comes from the motion and the 1 from the base, so both are still in the current
    // placement.
    expectSamePoint(placed(solid.currentPlacement, gp_Pnt(0, 0, 0)), gp_Pnt(7, 0, 1));
}
