// Closing the window while the joints are being computed ends the computation at once.
#include "MireloApp.h"
#include "MireloDoc.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <QTimer>

#include <gtest/gtest.h>

TEST(Closing, StopsAComputationInProgress)
{
    MireloApp window; // never shown: that would make the 3D viewer
    MireloDoc& doc = *window.document();
    doc.machine.resetPlacements();
    doc.initPath();
    doc.initSimulation();
    TopoDS_Shape cap;
    BRep_Builder builder;
    BRepTools::Read(cap, MIRELO_DATA_DIR "/parts/cylinder-cap.brep", builder);
    for (TopExp_Explorer faces(cap, TopAbs_FACE); faces.More(); faces.Next()) {
        TopoDS_Face face = TopoDS::Face(faces.Current());
        if (BRepAdaptor_Surface(face).GetType() == GeomAbs_Cylinder) {
            doc.pathMode = PathKind::OuterWire;
            doc.setOrUnsetPathFace(face, true);
        }
    }
    // Thousands of iterations a point: seconds for the whole path.
    doc.path.method = SolverMethod::ResolvedMotionRateCriteria;

    QTimer::singleShot(0, &window, [&] { window.close(); });
    doc.slotCompute();
    EXPECT_FALSE(doc.computed);
    ASSERT_TRUE(doc.path.jointCoordinates.has_value());
    EXPECT_LT(doc.path.jointCoordinates->size(), 3u);
}
