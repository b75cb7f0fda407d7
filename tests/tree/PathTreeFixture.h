#pragma once

#include "MireloDoc.h"
#include "PathTreeView.h"
#include "ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <TopTools_SequenceOfShape.hxx>
#include <TopoDS.hxx>

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <ostream>
#include <vector>

// Prints a list of item texts in full when a comparison fails.
inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '[' << texts.join(QStringLiteral(" | ")).toStdString() << ']';
}

namespace treetest {

inline const QStringList emptyPath{"1-Start", "3-End"};

// The item texts as the screen shows them, top to bottom; children of an open item are
// indented. Runs the event loop first, because the widget sorts new items lazily.
inline QStringList shownBy(const QTreeWidget& tree)
{
    QCoreApplication::processEvents();
    QStringList texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* step = tree.topLevelItem(i);
        texts << step->text(0);
        for (int j = 0; step->isExpanded() && j < step->childCount(); ++j)
            texts << QStringLiteral("  ") + step->child(j)->text(0);
    }
    return texts;
}

// The texts of a menu's entries, in order.
inline QStringList entriesOf(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << action->text();
    return texts;
}

// The panel on its document. The user's actions go through the panel's slots, keys and
// menus; the document's own calls stand for the picks in the 3D view.
class PathTree : public ::testing::Test
{
protected:
    PathTree() { doc.prompts = &prompts; }

    void pickFace(TopoDS_Face face, bool wholeWire) { tree.slotSetOrUnsetFace(face, wholeWire); }
    void pickEdge(TopoDS_Edge edge) { tree.slotAddOrRemoveEdge(edge); }

    QStringList shown() { return shownBy(tree); }

    TopoDS_Face pathFace()
    {
        TopoDS_Face face;
        tree.slotGetFace(face);
        return face;
    }

    std::vector<TopoDS_Edge> pathEdges()
    {
        TopTools_SequenceOfShape sequence;
        tree.slotGetEdges(sequence);
        std::vector<TopoDS_Edge> edges;
        for (const TopoDS_Shape& shape : sequence)
            edges.push_back(TopoDS::Edge(shape));
        return edges;
    }

    QTreeWidgetItem* item(const QString& text)
    {
        const auto found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    // What the document told or asked since the last call, in "caption: text" form.
    QStringList takeMessages()
    {
        const QStringList messages = prompts.summary();
        prompts = ScriptedPrompts();
        return messages;
    }

    ScriptedPrompts prompts;
    MireloDoc doc;
    mirelo::QTreeView tree{nullptr, &doc};
};

// Waits for the next popup menu to open, as the user does, and hands it to `answer`, which
// chooses an entry or closes it. Stops waiting when it goes out of scope.
class MenuAnswerer
{
public:
    explicit MenuAnswerer(std::function<void(QMenu&)> answer)
    {
        QObject::connect(&poll, &QTimer::timeout, [this, answer] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            poll.stop();
            opened = true;
            answer(*menu);
        });
        poll.start(10);
    }

    bool answered() const { return opened; }

private:
    QTimer poll;
    bool opened = false;
};

} // namespace treetest
