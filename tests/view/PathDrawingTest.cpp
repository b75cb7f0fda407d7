// "Show path" draws the polyline of the poses and "Hide path" erases it; the drawing is made
// again only when what it shows has changed.
#include "MireloApp.h"
#include "MireloDoc.h"
#include "SceneProbe.h"
#include "ScriptedPrompts.h"

#include <BRepPrimAPI_MakeBox.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TopoDS_Face faceAt(const TopoDS_Shape& shape, int index)
{
    TopExp_Explorer faces(shape, TopAbs_FACE);
    for (int i = 0; i < index; ++i)
        faces.Next();
    return TopoDS::Face(faces.Current());
}

} // namespace

TEST(PathDrawing, ShowHideAndRebuildOnlyOnChange)
{
    MireloApp window;
    MireloDoc& doc = *window.document();
    ASSERT_TRUE(sceneprobe::startWindow(window));
    QTemporaryDir dir;
    const QString partFile = dir.filePath(QStringLiteral("box.brep"));
    ASSERT_TRUE(sceneprobe::writePart(BRepPrimAPI_MakeBox(gp_Pnt(-40, -30, 0), 80, 60, 20).Solid(),
                                      partFile));
    ASSERT_TRUE(doc.newDocumentFromFile(partFile));
    doc.slotPathOuterWire();
    TopoDS_Face face = faceAt(doc.part.shape, 0);
    doc.setOrUnsetPathFace(face, true);
    doc.path.discretisation = 10;
    doc.path.method = SolverMethod::InverseKinematics;
    doc.slotCompute();
    ASSERT_TRUE(doc.computed);

    doc.slotShowCartesianDrawing();
    const Handle(PathPolyline) drawing = doc.pathDrawingObject;
    ASSERT_FALSE(drawing.IsNull());
    EXPECT_TRUE(doc.context->IsDisplayed(drawing));
    // Four edges of 10 samples and two transitions of 11 poses: 62 poses, of which the
    // meeting points come twice and add no vertex to the line.
    EXPECT_EQ(doc.path.points.size(), 62u);
    EXPECT_EQ(drawing->pointCount(), 62 - 5);
    // The poses drawn are those computed: the joints stay, and the animation plays them.
    EXPECT_TRUE(doc.computed) << "the drawing keeps the joint table";
    EXPECT_EQ(doc.path.jointCoordinates->size(), 62u);

    // Posed, the drawing rides with the part it was drawn on.
    doc.poseMachine(10, 20, 250, 30, 45);
    const gp_Pnt probe(1, 2, 3);
    EXPECT_LT(probe.Transformed(drawing->LocalTransformation())
                  .Distance(probe.Transformed(doc.part.currentPlacement)),
              1e-9);

    doc.slotHideCartesianDrawing();
    EXPECT_FALSE(doc.context->IsDisplayed(drawing));
    doc.slotShowCartesianDrawing();
    EXPECT_EQ(doc.pathDrawingObject, drawing);
    EXPECT_TRUE(doc.context->IsDisplayed(drawing));

    // Another face: the drawing follows the path.
    doc.setOrUnsetPathFace(face, true);
    TopoDS_Face other = faceAt(doc.part.shape, 1);
    doc.setOrUnsetPathFace(other, true);
    doc.slotShowCartesianDrawing();
    EXPECT_NE(doc.pathDrawingObject, drawing);
    EXPECT_FALSE(doc.context->IsDisplayed(drawing));
    EXPECT_TRUE(doc.context->IsDisplayed(doc.pathDrawingObject));
}

// What a user met: after Tool > Edit the tool with the machine tilted, the drawing stayed
// tilted while the part went back to rest; and a new precision reused the old drawing.
TEST(PathDrawing, FollowsThePartToRestAndIsRebuiltForANewPrecision)
{
    MireloApp window;
    MireloDoc& doc = *window.document();
    ASSERT_TRUE(sceneprobe::startWindow(window));
    ASSERT_TRUE(doc.newDocumentFromFile(QStringLiteral(MIRELO_DATA_DIR "/parts/plate.brep")));
    doc.slotPathOuterWire();
    doc.setOrUnsetPathFace(faceAt(doc.part.shape, 1), true);
    doc.path.discretisation = 5;
    doc.slotShowCartesianDrawing();
    const Handle(PathPolyline) drawing = doc.pathDrawingObject;
    ASSERT_FALSE(drawing.IsNull());

    doc.poseMachine(0, 0, 250, 45, 0);
    const gp_Pnt probe(10, 10, 10);
    ASSERT_GT(probe.Transformed(drawing->LocalTransformation()).Distance(probe), 1.0);
    // A new tool shows the machine and the part at rest: the drawing goes with the part.
    ScriptedPrompts user;
    user.toolEdits.push_back([](ToolSize& tool) {
        tool = {12.0, 170.0};
        return true;
    });
    UserPrompts* const windowPrompts = doc.prompts;
    doc.prompts = &user;
    doc.slotEditTool();
    doc.prompts = windowPrompts;
    ASSERT_EQ(doc.machine.tool->length, 170.0);
    EXPECT_LT(probe.Transformed(drawing->LocalTransformation()).Distance(probe), 1e-9);

    // The precision decides how the edges chain: a new one makes a new drawing.
    doc.path.precision = 0.01;
    doc.slotShowCartesianDrawing();
    EXPECT_NE(doc.pathDrawingObject, drawing);
}
