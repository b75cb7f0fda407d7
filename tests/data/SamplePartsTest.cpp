// The sample workpieces: valid solids resting on the C table near the origin, each with the
// face the path commands are tried on, and a STEP copy of the plate matching its BRep.
#include "TestData.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepTools.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>

#include <gtest/gtest.h>

#include <set>

using namespace testdata;

namespace {

// The planar face lying highest, facing up.
TopoDS_Face topPlanarFace(const TopoDS_Shape& shape)
{
    // Stays null when the shape has no horizontal planar face; the callers assert on that.
    TopoDS_Face best;
    double bestZ = -1e9;
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next()) {
        const TopoDS_Face face = TopoDS::Face(it.Current());
        BRepAdaptor_Surface s(face);
        // Only horizontal planes pass. The plane's axis may point up or down, as IsParallel
        // accepts both.
        if (s.GetType() != GeomAbs_Plane
            || !s.Plane().Axis().Direction().IsParallel(gp::DZ(), 1e-9))
            continue;
        // Every point of a horizontal plane has the same z, so the plane's location gives the
        // face's height wherever the face lies on it.
        const double z = s.Plane().Location().Z();
        // Of several faces at the same height the first one visited is kept.
        if (z > bestZ) {
            bestZ = z;
            best = face;
        }
    }
    return best;
}

// The number of wires bounding a face.
int wireCount(const TopoDS_Face& face)
{
    int n = 0;
    for (TopExp_Explorer it(face, TopAbs_WIRE); it.More(); it.Next())
        ++n;
    return n;
}

// The kinds of curve along the edges of a wire.
std::set<GeomAbs_CurveType> curveTypes(const TopoDS_Wire& wire)
{
    // A set, so a wire of four lines and four arcs gives just two entries.
    std::set<GeomAbs_CurveType> types;
    for (TopExp_Explorer it(wire, TopAbs_EDGE); it.More(); it.Next())
        types.insert(BRepAdaptor_Curve(TopoDS::Edge(it.Current())).GetType());
    return types;
}

} // namespace

TEST(SampleParts, EachRestsOnTheTableNearTheOrigin)
{
    for (const char* file : {"plate.brep", "cylinder-cap.brep", "plate-with-hole.brep"}) {
        SCOPED_TRACE(file);
        const TopoDS_Shape part = readBrepFile(dataFile(std::string("parts/") + file));
        ASSERT_FALSE(part.IsNull());
        EXPECT_TRUE(BRepCheck_Analyzer(part).IsValid());
        // The explorer also finds a solid nested in a compound, so the file's top shape need not
        // be the solid itself.
        EXPECT_TRUE(TopExp_Explorer(part, TopAbs_SOLID).More());
        const std::vector<double> b = bounds(part);
        // The lowest point is on the table top, z = 0, and the part is more than 5 mm high.
        EXPECT_NEAR(b[2], 0.0, 1e-6);
        EXPECT_GT(b[5], 5.0);
        // The x and y bounds only; 2 and 5 are the z bounds checked above.
        for (int i : {0, 1, 3, 4})
            EXPECT_LE(std::abs(b[i]), 100.0);
    }
}

TEST(SampleParts, PlateTopWireMixesLinesAndArcs)
{
    const TopoDS_Face top = topPlanarFace(readBrepFile(dataFile("parts/plate.brep")));
    ASSERT_FALSE(top.IsNull());
    // One wire means an outline without holes, so the outer wire taken below is the whole
    // boundary.
    EXPECT_EQ(wireCount(top), 1);
    const std::set<GeomAbs_CurveType> types = curveTypes(BRepTools::OuterWire(top));
    EXPECT_TRUE(types.count(GeomAbs_Line));
    EXPECT_TRUE(types.count(GeomAbs_Circle));
}

TEST(SampleParts, HolePlateTopHasAnInnerWire)
{
    const TopoDS_Face top = topPlanarFace(readBrepFile(dataFile("parts/plate-with-hole.brep")));
    ASSERT_FALSE(top.IsNull());
    // The outline and one hole: a second hole would give 3.
    EXPECT_EQ(wireCount(top), 2);
}

TEST(SampleParts, CapHasOneCurvedFaceWithOneWire)
{
    const TopoDS_Shape cap = readBrepFile(dataFile("parts/cylinder-cap.brep"));
    // Counts the faces that are not planar; the flat ones are skipped before any check.
    int curved = 0;
    for (TopExp_Explorer it(cap, TopAbs_FACE); it.More(); it.Next()) {
        const TopoDS_Face face = TopoDS::Face(it.Current());
        if (BRepAdaptor_Surface(face).GetType() == GeomAbs_Plane)
            continue;
        ++curved;
        // A single wire, with no inner ones, has to bound the curved face, and at least one of its
        // edges must be a circular arc.
        EXPECT_EQ(wireCount(face), 1);
        EXPECT_TRUE(curveTypes(BRepTools::OuterWire(face)).count(GeomAbs_Circle));
    }
    // Also fails when the file gave no curved face, in which case the checks in the loop never
    // ran.
    EXPECT_EQ(curved, 1);
}

TEST(SampleParts, PlateStepCopyMatchesItsBrep)
{
    STEPControl_Reader reader;
    // ReadFile only loads the file's entities. TransferRoots then turns them into shapes and
    // returns how many roots succeeded, and OneShape gathers the results, so the three calls must
    // keep this order.
    ASSERT_EQ(reader.ReadFile(dataFile("parts/plate.step").c_str()), IFSelect_RetDone);
    ASSERT_GT(reader.TransferRoots(), 0);
    const TopoDS_Shape fromStep = reader.OneShape();
    ASSERT_FALSE(fromStep.IsNull());
    EXPECT_TRUE(BRepCheck_Analyzer(fromStep).IsValid());
    const std::vector<double> expected = bounds(readBrepFile(dataFile("parts/plate.brep")));
    const std::vector<double> actual = bounds(fromStep);
    // Compares extents only, with a wider tolerance than the 1e-6 used for the BRep files.
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4) << "bound " << i;
}
