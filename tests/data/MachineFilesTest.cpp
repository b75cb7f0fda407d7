// The machine's five solids: readable, valid, light enough to display, and fitted to the
// kinematics' axes and the workpiece space at rest.
#include "MachineSizes.h"
#include "TestData.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <Prs3d_Drawer.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <gp_Ax2.hxx>
#include <gp_Lin.hxx>

#include <gtest/gtest.h>

#include <algorithm>

using namespace testdata;

namespace {

// The cylindrical faces of a shape whose axis is parallel to the direction.
std::vector<CylinderFace> facesAlong(const TopoDS_Shape& shape, const gp_Dir& dir)
{
    std::vector<CylinderFace> found;
    // IsParallel also accepts the opposite direction, so a cylinder whose axis runs along -Z is
    // found for gp::DZ() too.
    for (const CylinderFace& f : cylindricalFaces(shape))
        if (f.cylinder.Axis().Direction().IsParallel(dir, 1e-9))
            found.push_back(f);
    return found;
}

} // namespace

TEST(MachineFiles, EachIsOneValidSolidWithModestFaceCount)
{
    for (const MachinePiece& p : machinePieces()) {
        SCOPED_TRACE(p.file);
        const TopoDS_Shape shape = readBrepFile(dataFile(std::string("machine/") + p.file));
        // A null shape ends the whole test, since the checks below need a shape; the EXPECT checks
        // only record a failure and go on to the next piece.
        ASSERT_FALSE(shape.IsNull());
        EXPECT_EQ(shape.ShapeType(), TopAbs_SOLID);
        EXPECT_TRUE(BRepCheck_Analyzer(shape).IsValid());
        EXPECT_LT(faceCount(shape), 300);
    }
}

// Each solid carries the mesh the display would make of it, so that the first frame shows the
// machine without meshing it.
TEST(MachineFiles, EachCarriesAMeshTheDisplayTakesAsItIs)
{
    for (const MachinePiece& p : machinePieces()) {
        SCOPED_TRACE(p.file);
        const TopoDS_Shape shape = readBrepFile(dataFile(std::string("machine/") + p.file));
        // The stored mesh must meet the deflection that the drawer's settings ask for; a fresh
        // Prs3d_Drawer has the default ones.
        EXPECT_TRUE(StdPrs_ToolTriangulatedShape::IsTessellated(shape, new Prs3d_Drawer()));
    }
}

TEST(MachineFiles, CTableTopIsTheWorkplaneAndCentredOnZ)
{
    const TopoDS_Shape table = placedPiece(machinePiece("table_C.brep"));
    const std::vector<double> b = bounds(table);
    // b[5] is the highest z. Opposite bounds add up to 0 only when the table is symmetric about
    // the origin: -150 and 150 give 0, -150 and 151 give 1.
    EXPECT_NEAR(b[5], 0.0, 1e-6);
    EXPECT_NEAR(b[0] + b[3], 0.0, 1e-6);
    EXPECT_NEAR(b[1] + b[4], 0.0, 1e-6);
    const std::vector<CylinderFace> rims = facesAlong(table, gp::DZ());
    // Without this the loop below would pass for a table with no such face.
    ASSERT_FALSE(rims.empty());
    for (const CylinderFace& f : rims)
        EXPECT_LT(gp_Lin(f.cylinder.Axis()).Distance(gp::Origin()), 1e-9);
}

TEST(MachineFiles, JournalsAndBearingsShareTheAAxis)
{
    // The A axis runs parallel to X, pivotOffset below the table top at z = 0.
    const gp_Lin aAxis(gp_Pnt(0, 0, -machinesizes::pivotOffset), gp::DX());
    for (const char* file : {"table_A.brep", "table_XY.brep"}) {
        SCOPED_TRACE(file);
        const std::vector<CylinderFace> faces =
            facesAlong(placedPiece(machinePiece(file)), gp::DX());
        ASSERT_GE(faces.size(), 2u);
        bool left = false, right = false;
        for (const CylinderFace& f : faces) {
            const gp_Ax1 axis = f.cylinder.Axis();
            // facesAlong has already made sure that the axis is parallel to X, so the distance of
            // one of its points tells whether the two lines coincide.
            EXPECT_LT(aAxis.Distance(axis.Location()), 1e-6);
            const std::vector<double> b = bounds(f.face);
            // A face counts for a side only when it lies wholly beyond 100 mm: one from x = -180
            // to -140 has b[3] = -140 and sets left, one from -180 to 180 sets neither.
            left = left || b[3] < -100.0;
            right = right || b[0] > 100.0;
        }
        EXPECT_TRUE(left && right) << "a journal or bearing on each side of the table";
    }
}

// The head as the program places it at rest: its spindle nose on the tool's top.
TEST(MachineFiles, SpindleNoseIsOnTheToolAxisAtTheToolsTop)
{
    const TopoDS_Shape head = placedPiece(machinePiece("table_Z.brep"));
    const std::vector<CylinderFace> spindle = facesAlong(head, gp::DZ());
    ASSERT_FALSE(spindle.empty());
    double lowest = 1e9;
    for (const CylinderFace& f : spindle) {
        // These axes are parallel to Z, so x and y are the same at every point of one and its
        // location is enough.
        const gp_Pnt at = f.cylinder.Location();
        EXPECT_NEAR(at.X(), 0.0, 1e-9);
        EXPECT_NEAR(at.Y(), 0.0, 1e-9);
        lowest = std::min(lowest, bounds(f.face)[2]);
    }
    EXPECT_NEAR(lowest, machinesizes::defaultToolLength, 1e-6);
    EXPECT_NEAR(bounds(head)[2], machinesizes::defaultToolLength, 1e-6)
        << "nothing of the head hangs below the nose";
}

TEST(MachineFiles, NothingEntersTheWorkpieceSpaceAtRest)
{
    // The space stands on the table top and ends at the spindle nose. Solids that only touch it
    // there share a face but no volume.
    const TopoDS_Shape workSpace =
        BRepPrimAPI_MakeCylinder(gp_Ax2(gp::Origin(), gp::DZ()), machinesizes::workRadius,
                                 machinesizes::defaultToolLength)
            .Shape();
    for (const MachinePiece& p : machinePieces()) {
        SCOPED_TRACE(p.file);
        // A failed Boolean gives an infinite volume, so it fails here instead of passing as no
        // overlap.
        EXPECT_NEAR(commonVolume(placedPiece(p), workSpace), 0.0, 1e-6);
    }
}
