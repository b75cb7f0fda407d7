// File > New as the user meets it: the file dialog, then the part on the C table; cancelled in
// the file dialog or in the reading's progress, the part and the path that were there.
#include "DialogAnswerer.h"
#include "MireloApp.h"
#include "MireloDoc.h"
#include "PartReadProgress.h"
#include "PartReader.h"
#include "SceneProbe.h"

#include <BRepBndLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Bnd_Box.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <QFileDialog>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QStatusBar>

#include <gtest/gtest.h>

// Both tests drive New on a real window while a dialog waits for its answer. Each sets up a
// DialogAnswerer first, whose lambda acts on the dialog when it opens, then starts New and checks
// that the dialog was answered before looking at the document. The first goes through the menu
// command, the second calls the document directly and compares it with the state prepared
// beforehand.
TEST(NewDocument, TheChosenPartSitsOnTheTable)
{
    MireloApp window;
    MireloDoc& doc = *window.document();
    ASSERT_TRUE(sceneprobe::startWindow(window));
    const QString plate = QStringLiteral(MIRELO_DATA_DIR "/parts/plate.step");
    QSignalSpy changed(&doc, &MireloDoc::documentChanged);
    // A face of a throwaway box gives the document a path, so the null face checked at the end
    // shows that New cleared it.
    doc.setOrUnsetPathFace(
        TopoDS::Face(TopExp_Explorer(BRepPrimAPI_MakeBox(1, 1, 1).Shape(), TopAbs_FACE).Current()),
        true);

    DialogAnswerer<QFileDialog> user([&](QFileDialog& dialog) {
        EXPECT_TRUE(dialog.nameFilters().contains(QStringLiteral("File (*.brep *.step *.stp)")));
        DialogAnswerer<QFileDialog>::chooseFile(dialog, plate);
        // accept() is protected in QFileDialog but public in QDialog; being virtual, it still runs
        // the file dialog's own version.
        static_cast<QDialog&>(dialog).accept(); // OK, as the user presses it
    });
    window.command(CommandId::NewFile)->trigger();
    ASSERT_TRUE(user.answered());
    EXPECT_EQ(doc.geomFileName, plate);
    ASSERT_FALSE(doc.part.shape.IsNull());
    EXPECT_TRUE(doc.context->IsDisplayed(doc.part.aisShape));
    Bnd_Box box;
    // Without triangulation and shape tolerance the box is not enlarged, so its lowest Z can be
    // held to 1e-6.
    BRepBndLib::AddOptimal(doc.part.shape, box, false, false);
    EXPECT_NEAR(box.CornerMin().Z(), 0.0, 1e-6);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(doc.selection.face().IsNull()) << "the new part starts with an empty path";
    EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("Ready."));
}

TEST(NewDocument, CancelledKeepsThePartAndThePath)
{
    MireloApp window;
    MireloDoc& doc = *window.document();
    ASSERT_TRUE(sceneprobe::startWindow(window));
    const QString plate = QStringLiteral(MIRELO_DATA_DIR "/parts/plate.brep");
    ASSERT_TRUE(doc.newDocumentFromFile(plate));
    const TopoDS_Face face = TopoDS::Face(TopExp_Explorer(doc.part.shape, TopAbs_FACE).Current());
    doc.setOrUnsetPathFace(face, true);
    doc.computed = true;
    // The spies start after the part and face are set, so those signals are not counted.
    QSignalSpy changed(&doc, &MireloDoc::documentChanged);
    QSignalSpy cleared(&doc, &MireloDoc::pathSelectionChanged);
    // Run after each cancellation; the spies are not reset between, so the second run covers both.
    const auto keptAsItWas = [&] {
        EXPECT_EQ(doc.geomFileName, plate);
        EXPECT_TRUE(doc.context->IsDisplayed(doc.part.aisShape));
        EXPECT_TRUE(doc.context->IsDisplayed(doc.machine.frame.aisShape));
        EXPECT_TRUE(doc.computed);
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(cleared.count(), 0);
        // IsEqual needs the same underlying shape, so a part read again from the same file would
        // fail.
        EXPECT_TRUE(doc.selection.face().IsEqual(face));
    };

    DialogAnswerer<QFileDialog> fileDialog([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(doc.newDocument());
    ASSERT_TRUE(fileDialog.answered());
    keptAsItWas();

    // A reader that never ends: the progress shows, and its Cancel stops the reading.
    setPartReaderProgram(partReaderProgram(),
                         {QStringLiteral("--simulate-fault"), QStringLiteral("hang")});
    DialogAnswerer<QProgressDialog> progress([](QProgressDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("New"));
        EXPECT_EQ(dialog.labelText(), partReadStepLabel(0));
        EXPECT_TRUE(dialog.isModal());
        dialog.cancel();
    });
    // Another file than the plate, so a file name taken over before the reading succeeds would
    // show.
    EXPECT_FALSE(
        doc.newDocumentFromFile(QStringLiteral(MIRELO_DATA_DIR "/parts/cylinder-cap.brep")));
    // The reader setting lies outside the window and would outlast this test; the checks since it
    // was changed are EXPECTs, so a failure still reaches this line.
    setPartReaderProgram({});
    EXPECT_TRUE(progress.answered());
    keptAsItWas();
}
