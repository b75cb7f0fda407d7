// A machine directory that lacks one file shows no machine at all, and says so.
#include "MessageBoxCatcher.h"
#include "MireloApp.h"
#include "MireloDoc.h"
#include "SceneProbe.h"

#include <AIS_ListOfInteractive.hxx>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// Leaves out each of the five files in turn, so the result cannot depend on which one is missing
// or on the order in which they are read.
TEST(MachineImport, AnyMissingFileGivesTheBoxAndNoPartialMachine)
{
    MireloApp window;
    MireloDoc& doc = *window.document();
    ASSERT_TRUE(sceneprobe::startWindow(window));

    const QStringList files{"frame.brep", "table_XY.brep", "table_Z.brep", "table_A.brep",
                            "table_C.brep"};
    for (const QString& missing : files) {
        // A new directory for each round, removed at its end, so no file copied earlier can fill
        // the gap.
        QTemporaryDir dir;
        for (const QString& name : files) {
            if (name != missing) {
                ASSERT_TRUE(QFile::copy(QDir(MIRELO_DATA_DIR "/machine").filePath(name),
                                        dir.filePath(name)));
            }
        }
        doc.machineDirectory = dir.path();

        // Has to be in place before the import, which raises the box.
        MessageBoxCatcher catcher;
        doc.importMachineShapes();
        EXPECT_EQ(
            catcher.summary(),
            QStringList{
                "Importing machine shapes: Shape(s) not found.\nCheck the Machine directory path!"})
            << missing.toStdString();
        AIS_ListOfInteractive shown;
        doc.context->DisplayedObjects(shown);
        // Counts the objects of the whole context, so a single machine part shown from the four
        // files present would fail here.
        EXPECT_EQ(shown.Extent(), 0) << missing.toStdString();
    }
}
