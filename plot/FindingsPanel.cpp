#include "FindingsPanel.h"

#include "PoseCheckText.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The item's data role that holds the finding's worst frame.
constexpr int worstFrameRole = Qt::UserRole;

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}
} // namespace

FindingsPanel::FindingsPanel(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Check the path"));
    auto* layout = new QVBoxLayout(this);
    summary = new QLabel(this);
    summary->setWordWrap(true);
    layout->addWidget(summary);
    findings = new QTreeWidget(this);
    findings->setRootIsDecorated(false);
    findings->setHeaderLabels({QStringLiteral("Finding"), QStringLiteral("Poses"), QStringLiteral("Worst")});
    findings->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(findings, 1);
    connect(findings, &QTreeWidget::itemDoubleClicked, this, &FindingsPanel::chooseItem);
    resize(640, 320);
}

void FindingsPanel::setCheck(const PoseCheck& check)
{
    summary->setText(checkSummary(check));
    findings->clear();
    for (const PoseFinding& finding : check.findings) {
        auto* item = new QTreeWidgetItem(findings, {capitalised(findingTitle(finding)), findingRange(finding),
                                                    findingWorst(finding)});
        item->setData(0, worstFrameRole, finding.worstPose);
    }
}

void FindingsPanel::chooseItem(QTreeWidgetItem* item)
{
    emit frameChosen(item->data(0, worstFrameRole).toInt());
}
