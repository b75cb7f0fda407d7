/*
 * Shows the result of a check as a flat list and lets the user edit its three thresholds. setCheck
 * rebuilds the list and stores on each item the frame that a double-click emits. setSettings
 * writes the thresholds to the boxes in silence, while an edit by the user is read back into
 * `settings` and emitted. The panel runs no check itself, so an edit leaves the list as it is
 * until the next setCheck.
 */
#include "FindingsPanel.h"

#include "CollisionText.h"
#include "PoseCheckText.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The item's data role that holds the frame a double-click shows; -1 for none.
constexpr int worstFrameRole = Qt::UserRole;
// The near-miss distance goes up to the range the collision check measures clearances in.
constexpr double largestNearMissMm = 20.0;

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// The floor of 0.001 is the smallest value three decimals can show, so a box made here refuses
// zero unless the caller lowers its minimum.
QDoubleSpinBox* toleranceBox(QWidget* parent, const QString& suffix, double maximum)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setDecimals(3);
    box->setRange(0.001, maximum);
    box->setSingleStep(0.01);
    box->setSuffix(suffix);
    // A change is announced once the number is entered, not at every key.
    box->setKeyboardTracking(false);
    return box;
}
} // namespace

FindingsPanel::FindingsPanel(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(tr("Check the path"));
    // The tolerances read and show their numbers with a point, as every number of the program
    // does, whatever the user's language.
    setLocale(QLocale::c());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(4);
    summary = new QLabel(this);
    summary->setWordWrap(true);
    layout->addWidget(summary);
    findings = new QTreeWidget(this);
    findings->setRootIsDecorated(false);
    findings->setHeaderLabels({tr("Finding"), tr("Poses"), tr("Worst")});
    findings->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(findings, 1);
    // The thresholds on one row under the list.
    auto* tolerances = new QHBoxLayout();
    tipBox = toleranceBox(this, QStringLiteral(" mm"), 100.0);
    axisBox = toleranceBox(this, QStringLiteral("\u00b0"), 90.0);
    tolerances->addWidget(new QLabel(tr("Tip tolerance:"), this));
    tolerances->addWidget(tipBox);
    tolerances->addSpacing(16);
    tolerances->addWidget(new QLabel(tr("Tool axis tolerance:"), this));
    tolerances->addWidget(axisBox);
    nearMissBox = toleranceBox(this, QStringLiteral(" mm"), largestNearMissMm);
    nearMissBox->setMinimum(0.0);
    nearMissBox->setSingleStep(0.5);
    tolerances->addSpacing(16);
    tolerances->addWidget(new QLabel(tr("Near miss under:"), this));
    tolerances->addWidget(nearMissBox);
    tolerances->addStretch(1);
    layout->addLayout(tolerances);
    // Without this the boxes would start at the bottom of their ranges, and the first edit would
    // read those numbers back into `settings`.
    setSettings(settings);
    connect(findings, &QTreeWidget::itemDoubleClicked, this, &FindingsPanel::chooseItem);
    connect(tipBox, &QDoubleSpinBox::valueChanged, this, &FindingsPanel::announceSettings);
    connect(axisBox, &QDoubleSpinBox::valueChanged, this, &FindingsPanel::announceSettings);
    connect(nearMissBox, &QDoubleSpinBox::valueChanged, this, &FindingsPanel::announceSettings);
    resize(640, 320);
}

void FindingsPanel::setCheck(const PoseCheck& check, RowLines rowLines)
{
    summary->setText(checkSummary(check, rowLines));
    findings->clear();
    for (const PoseFinding& finding : check.findings) {
        // The tree given as parent appends the item and owns it: rows stand in the order they are
        // made, and clear() frees them at the next check.
        auto* item =
            new QTreeWidgetItem(findings,
                                {capitalised(findingTitle(finding)),
                                 findingRange(finding, rowLines), findingWorst(finding, rowLines)});
        item->setData(0, worstFrameRole, finding.worstPose);
    }
    for (const FindingLine& line : collisionLines(check.collisions, rowLines)) {
        auto* item =
            new QTreeWidgetItem(findings, {capitalised(line.title), line.poses, line.worst});
        item->setData(0, worstFrameRole, line.frame);
    }
}

int FindingsPanel::heightForRows(int mostRows) const
{
    // mostRows has to be at least 1, since std::clamp needs a lower bound no greater than the
    // upper. With mostRows 8, 12 findings count as 8 rows and an empty list as 1.
    const int rows = std::clamp(findings->topLevelItemCount(), 1, mostRows);
    const int rowHeight = findings->topLevelItemCount() > 0 ? findings->sizeHintForRow(0)
                                                            : findings->fontMetrics().height() + 4;
    const int list =
        findings->header()->sizeHint().height() + rows * rowHeight + 2 * findings->frameWidth();
    const QMargins margins = layout()->contentsMargins();
    // The summary wraps at the panel's width; before the panel is laid out, at a usual one.
    const int summaryWidth = summary->width() > 50 ? summary->width() : 600;
    // The spacing counts twice: between summary and list, and between list and tolerances.
    return margins.top() + summary->heightForWidth(summaryWidth) + layout()->spacing() + list
        + layout()->spacing() + tipBox->sizeHint().height() + margins.bottom();
}

void FindingsPanel::setSettings(const PoseCheckSettings& newSettings)
{
    settings = newSettings;
    // setValue emits valueChanged when the number changes, and announceSettings would then read
    // all three boxes, overwriting thresholds in `settings` that are not shown yet. The blockers
    // last until the function returns.
    const QSignalBlocker quietTip(tipBox);
    const QSignalBlocker quietAxis(axisBox);
    const QSignalBlocker quietNearMiss(nearMissBox);
    tipBox->setValue(settings.tipToleranceMm);
    axisBox->setValue(settings.axisToleranceDeg);
    nearMissBox->setValue(settings.nearMissMm);
}

// An edit of one box reads all three, so the emitted numbers carry the boxes' rounding to three
// decimals and their ranges.
void FindingsPanel::announceSettings()
{
    settings.tipToleranceMm = tipBox->value();
    settings.axisToleranceDeg = axisBox->value();
    settings.nearMissMm = nearMissBox->value();
    emit settingsChanged(settings);
}

void FindingsPanel::chooseItem(QTreeWidgetItem* item)
{
    const int frame = item->data(0, worstFrameRole).toInt();
    // Frame 0 is a valid frame; only the negative mark for none is held back.
    if (frame >= 0)
        emit frameChosen(frame);
}
