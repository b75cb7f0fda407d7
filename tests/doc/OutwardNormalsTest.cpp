// The plate's face at x = -60 is stored REVERSED: the surface's normal turned upwards is +X,
// into the plate, and the collision check finds the tool in it by the whole shank radius.
// With the normals out of the material the tool stands beside the face and gouges nothing.
#include "CollisionText.h"
#include "MireloDoc.h"
#include "SampleParts.h"
#include "ScriptedDocument.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(OutwardNormals, TheToolStandsBesideThePlatesReversedSideFace)
{
    for (const bool outward : {false, true}) {
        SCOPED_TRACE(outward ? "out of the material" : "turned upwards");
        ScriptedDocument scripted;
        MireloDoc& doc = scripted.doc;
        doc.machineDirectory = QStringLiteral(MIRELO_DATA_DIR "/machine/");
        doc.path.method = SolverMethod::InverseKinematics;
        doc.path.outwardNormals = outward;
        ASSERT_TRUE(doc.newDocumentFromFile(samplePartFile("plate.brep")))
            << scripted.prompts.summary().join('\n').toStdString();
        scripted.pickOuterWire(facesOf(doc.part.shape).front());
        // The end poses stand off the face on its outer side, so that the approach and the
        // retract cross no material on their way to it.
        doc.path.firstPoint = gp_Pnt(-150.0, -28.0, 60.0);
        doc.path.lastPoint = gp_Pnt(-150.0, 28.0, 60.0);
        doc.path.firstNormal = doc.path.lastNormal = gp_Dir(-1.0, 0.0, 0.0);
        doc.slotCompute();
        ASSERT_TRUE(doc.computed);

        const std::size_t onFace = doc.path.leadPoses();
        EXPECT_NEAR(doc.path.points[onFace].X(), -60.0, 1e-9);
        EXPECT_NEAR(doc.path.normals[onFace].X(), outward ? -1.0 : 1.0, 1e-12);
        const CollisionFindings& found = doc.check.collisions;
        ASSERT_TRUE(found.run);
        const bool gouges =
            std::any_of(found.stretches.begin(), found.stretches.end(),
                        [](const CollisionStretch& s) { return s.pair == collision::cutPair; });
        EXPECT_EQ(gouges, !outward) << collisionSummary(found).toStdString();
    }
}
