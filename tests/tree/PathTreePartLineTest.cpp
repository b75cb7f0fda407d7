// The panel's part line: the part's file and, while the part is placed, its placement; its
// menu places the part, and neither its menu nor Delete is taken for a step's.
#include "PathTreeFixture.h"

#include <QTest>

using namespace treetest;

namespace {

class PathTreePartLine : public PathTree
{
protected:
    // The document names a part, as after a New or an Open.
    void name(const QString& fileName)
    {
        doc.geomFileName = fileName;
        emit doc.documentChanged(false);
    }
};

TEST_F(PathTreePartLine, ShowsThePartsFileAndItsPlacementWhileItIsPlaced)
{
    EXPECT_EQ(shown(), emptyPath);
    EXPECT_EQ(tree.partLine(), nullptr);

    // A file whose name holds the steps' words, and that sorts after the placement's line.
    name(QStringLiteral("/parts/Start Face Edge End.brep"));
    const QStringList unplaced{"0-Part", "  Start Face Edge End.brep", "1-Start", "3-End"};
    EXPECT_EQ(shown(), unplaced);
    ASSERT_NE(tree.partLine(), nullptr);
    EXPECT_EQ(tree.partLine()->child(0)->toolTip(0),
              QStringLiteral("/parts/Start Face Edge End.brep"));

    ASSERT_TRUE(doc.placePart({300, 0, -50.5, 90}));
    EXPECT_EQ(shown(),
              (QStringList{"0-Part", "  Start Face Edge End.brep",
                           "  Part at X 300  Y 0  Z -50.5 mm, C 90\u00B0", "1-Start", "3-End"}));
    ASSERT_TRUE(doc.placePart({}));
    EXPECT_EQ(shown(), unplaced);

    name(QString());
    EXPECT_EQ(shown(), emptyPath);
    EXPECT_EQ(tree.partLine(), nullptr);
}

TEST_F(PathTreePartLine, ItsMenuPlacesThePartAndDeleteIsRefused)
{
    name(QStringLiteral("/parts/Start Face Edge End.brep"));
    for (QTreeWidgetItem* line : {tree.partLine(), tree.partLine()->child(0)}) {
        QMenu* menu = tree.fillContextMenu(line);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(entriesOf(*menu), QStringList{"Place the part..."});
        tree.setCurrentItem(line);
        QTest::keyClick(&tree, Qt::Key_Delete);
    }
    EXPECT_EQ(
        takeMessages(),
        (QStringList{"Warning: Suppression not allowed !", "Warning: Suppression not allowed !"}));
    EXPECT_EQ(shown(), (QStringList{"0-Part", "  Start Face Edge End.brep", "1-Start", "3-End"}));

    // The entry reaches the document's command, which has no part read to place.
    tree.fillContextMenu(tree.partLine())->actions().first()->trigger();
    EXPECT_EQ(
        takeMessages(),
        QStringList{"Warning: There is no part to place !\nChoose one with File > New first."});
}

} // namespace
