#pragma once

#include <TopoDS_Edge.hxx>

#include <QTreeWidgetItem>

namespace mirelo {

// An edge step of the path: a child of the Face item that carries one edge of the face's outer
// wire. Reading `edge` gives a copy of the shape handle.
class QTreeViewItem : public QTreeWidgetItem
{
public:
    // Creates the item as the last child of the Face item; its edge is set right afterwards.
    explicit QTreeViewItem(QTreeWidgetItem* faceItem);
    ~QTreeViewItem() override;

    TopoDS_Edge edge;
};

} // namespace mirelo
