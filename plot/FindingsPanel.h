#pragma once

#include "PoseCheck.h"

#include <QWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// The panel "Check the path": one line per finding with its poses and its worst value; a
// double-click asks for the finding's worst frame.
class FindingsPanel : public QWidget
{
    Q_OBJECT
public:
    explicit FindingsPanel(QWidget* parent = nullptr);

    // Lists the findings of this check, under its one-line summary.
    void setCheck(const PoseCheck& check);
    QTreeWidget* list() const { return findings; }

signals:
    void frameChosen(int frame);

private:
    void chooseItem(QTreeWidgetItem* item);

    QLabel* summary = nullptr;
    QTreeWidget* findings = nullptr;
};
