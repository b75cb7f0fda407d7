// File > New as the user meets it: the file dialog, then the part on the C table; cancelled,
// the machine alone.
#include "DialogAnswerer.h"
#include "MireloApp.h"
#include "MireloDoc.h"
#include "SceneProbe.h"

#include <BRepBndLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Bnd_Box.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <QFileDialog>
#include <QSignalSpy>
#include <QStatusBar>

#include <gtest/gtest.h>

TEST(NewDocument, TheChosenPartSitsOnTheTable)
{
    MireloApp window;
    MireloDoc& doc = *window.document();
    ASSERT_TRUE(sceneprobe::startWindow(window));
    const QString plate = QStringLiteral(MIRELO_DATA_DIR "/parts/plate.step");
    QSignalSpy changed(&doc, &MireloDoc::documentChanged);
    doc.setOrUnsetPathFace(TopoDS::Face(TopExp_Explorer(BRepPrimAPI_MakeBox(1, 1, 1).Shape(), TopAbs_FACE).Current()),
                           true);

    DialogAnswerer<QFileDialog> user([&](QFileDialog& dialog) {
        EXPECT_TRUE(dialog.nameFilters().contains(QStringLiteral("File (*.brep *.step *.stp)")));
        dialog.selectFile(plate);
        static_cast<QDialog&>(dialog).accept(); // OK, as the user presses it
    });
    window.command(CommandId::NewFile)->trigger();
    ASSERT_TRUE(user.answered());
    EXPECT_EQ(doc.geomFileName, plate);
    ASSERT_FALSE(doc.part.shape.IsNull());
    EXPECT_TRUE(doc.context->IsDisplayed(doc.part.aisShape));
    Bnd_Box box;
    BRepBndLib::AddOptimal(doc.part.shape, box, false, false);
    EXPECT_NEAR(box.CornerMin().Z(), 0.0, 1e-6);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(doc.selection.face().IsNull()) << "the new part starts with an empty path";
    EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("Ready."));
}

TEST(NewDocument, CancelledLeavesTheMachineAlone)
{
    MireloApp window;
    MireloDoc& doc = *window.document();
    ASSERT_TRUE(sceneprobe::startWindow(window));
    ASSERT_TRUE(doc.newDocumentFromFile(QStringLiteral(MIRELO_DATA_DIR "/parts/plate.brep")));
    doc.computed = true;
    QSignalSpy changed(&doc, &MireloDoc::documentChanged);
    const TopoDS_Face face = TopoDS::Face(TopExp_Explorer(doc.part.shape, TopAbs_FACE).Current());
    doc.setOrUnsetPathFace(face, true);
    QSignalSpy cleared(&doc, &MireloDoc::pathSelectionChanged);

    DialogAnswerer<QFileDialog> user([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(doc.newDocument());
    ASSERT_TRUE(user.answered());
    EXPECT_TRUE(doc.geomFileName.isEmpty());
    EXPECT_FALSE(doc.context->IsDisplayed(doc.part.aisShape));
    EXPECT_TRUE(doc.context->IsDisplayed(doc.machine.frame.aisShape));
    EXPECT_FALSE(doc.computed);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(cleared.count(), 0);
    EXPECT_TRUE(doc.selection.face().IsEqual(face));
}
