#include "PathTreeItem.h"

namespace mirelo {

QTreeViewItem::QTreeViewItem(QTreeWidgetItem* faceItem)
    : QTreeWidgetItem(faceItem, QTreeWidgetItem::UserType)
{}

// Releases the edge before the base class takes the item off the tree.
QTreeViewItem::~QTreeViewItem()
{
    edge.Nullify();
}

} // namespace mirelo
