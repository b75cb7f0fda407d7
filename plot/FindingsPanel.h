#pragma once

#include "PoseCheckText.h"

#include <QWidget>

class QDoubleSpinBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// The panel "Check the path": one line per finding with its poses and its worst value, the
// pose check's findings first, then the collision check's; a double-click asks for the
// finding's frame (the worst, or a collision's first). Two boxes set how far off its pose a row
// may put the tip and the tool axis, a third how near the head or the tool may come to
// anything before it is a near miss.
class FindingsPanel : public QWidget
{
    Q_OBJECT
public:
    explicit FindingsPanel(QWidget* parent = nullptr);

    // Lists the findings of this check, under its one-line summary; rows read from a program
    // are named with their line, `rowLines` holding one per row checked.
    void setCheck(const PoseCheck& check, RowLines rowLines = {});
    // Shows these tolerances in the boxes without announcing a change.
    void setSettings(const PoseCheckSettings& settings);
    QTreeWidget* list() const { return findings; }
    // The height that shows the summary, the tolerances and the rows of the findings, as many
    // as there are up to `mostRows` (the list scrolls beyond), one row at least.
    int heightForRows(int mostRows) const;
    QDoubleSpinBox* tipTolerance() const { return tipBox; }
    QDoubleSpinBox* axisTolerance() const { return axisBox; }
    QDoubleSpinBox* nearMiss() const { return nearMissBox; }

signals:
    void frameChosen(int frame);
    // The user changed a threshold; the others are those last set.
    void settingsChanged(const PoseCheckSettings& settings);

private:
    void chooseItem(QTreeWidgetItem* item);
    void announceSettings();

    QLabel* summary = nullptr;
    QTreeWidget* findings = nullptr;
    QDoubleSpinBox* tipBox = nullptr;
    QDoubleSpinBox* axisBox = nullptr;
    QDoubleSpinBox* nearMissBox = nullptr;
    PoseCheckSettings settings;
};
