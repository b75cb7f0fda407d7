#include "FindingsPanel.h"

#include "PoseCheckText.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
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
    auto* tolerances = new QFormLayout();
    tipBox = toleranceBox(this, QStringLiteral(" mm"), 100.0);
    axisBox = toleranceBox(this, QStringLiteral("\u00b0"), 90.0);
    tolerances->addRow(QStringLiteral("Tip tolerance:"), tipBox);
    tolerances->addRow(QStringLiteral("Tool axis tolerance:"), axisBox);
    layout->addLayout(tolerances);
    setSettings(settings);
    connect(findings, &QTreeWidget::itemDoubleClicked, this, &FindingsPanel::chooseItem);
    connect(tipBox, &QDoubleSpinBox::valueChanged, this, &FindingsPanel::announceSettings);
    connect(axisBox, &QDoubleSpinBox::valueChanged, this, &FindingsPanel::announceSettings);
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

void FindingsPanel::setSettings(const PoseCheckSettings& newSettings)
{
    settings = newSettings;
    const QSignalBlocker quietTip(tipBox);
    const QSignalBlocker quietAxis(axisBox);
    tipBox->setValue(settings.tipToleranceMm);
    axisBox->setValue(settings.axisToleranceDeg);
}

void FindingsPanel::announceSettings()
{
    settings.tipToleranceMm = tipBox->value();
    settings.axisToleranceDeg = axisBox->value();
    emit settingsChanged(settings);
}

void FindingsPanel::chooseItem(QTreeWidgetItem* item)
{
    emit frameChosen(item->data(0, worstFrameRole).toInt());
}
