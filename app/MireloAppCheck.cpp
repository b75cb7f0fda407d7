// The window's side of the pose check: the summary and the frame line on the status bar, the
// panel of findings and the plot of the joints, both of which pose the machine on a chosen frame.
#include "MireloApp.h"

#include "ElidedLabel.h"
#include "FindingsPanel.h"
#include "JointPlot.h"
#include "MireloDoc.h"

#include <QDockWidget>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>

namespace {

// "Frame i / N" and the row's joints, marked when the row is outside the travel, and the line of
// the program the row comes from when `line` is given; frames are numbered from 1, as the
// findings and the plot number the poses.
QString frameText(int frame, int count, const JointRow& row, bool outside, const ProgramLine* line)
{
    const auto mm = [](double value) { return QString::number(value, 'f', 3); };
    const auto deg = [](double value) { return QString::number(value, 'f', 3) + QChar(0x00B0); };
    QString text = MireloApp::tr("Frame %1 / %2").arg(frame + 1).arg(count)
        + QStringLiteral("   X ") + mm(row.x) + QStringLiteral("  Y ") + mm(row.y)
        + QStringLiteral("  Z ") + mm(row.z) + QStringLiteral(" mm   A ") + deg(row.aDeg)
        + QStringLiteral("  C ") + deg(row.cDeg);
    if (line)
        text += QStringLiteral("   ")
            + (line->number < 0 ? MireloApp::tr("line %1").arg(line->line)
                                : MireloApp::tr("line %1, N%2").arg(line->line).arg(line->number));
    if (outside)
        text += QStringLiteral("  \u2014 ") + MireloApp::tr("outside the travel limits");
    return text;
}

// The stretches at which the machine collides, for the plot's marks.
std::vector<PoseSpan> collisionSpans(const CollisionFindings& findings)
{
    std::vector<PoseSpan> spans;
    for (const CollisionStretch& stretch : findings.stretches)
        spans.push_back({stretch.first, stretch.last});
    return spans;
}

} // namespace

void MireloApp::connectCheckToWindow()
{
    // Both lines are permanent parts of the bar: a command's tip or a message shows on their
    // left and takes nothing away from them.
    summaryStatus = new ElidedLabel(statusBar());
    summaryStatus->setObjectName(QStringLiteral("summary line"));
    summaryStatus->setContentsMargins(12, 0, 4, 0);
    statusBar()->addPermanentWidget(summaryStatus);
    summaryStatus->hide();
    frameStatus = new QLabel(statusBar());
    frameStatus->setObjectName(QStringLiteral("frame line"));
    frameStatus->setContentsMargins(12, 0, 4, 0); // apart from the message on its left
    frameStatus->setFixedHeight(frameStatus->sizeHint().height());
    statusBar()->addPermanentWidget(frameStatus);
    frameStatus->hide();
    connect(doc, &MireloDoc::checked, this, &MireloApp::showCheck);
    connect(doc, &MireloDoc::frameShown, this, &MireloApp::followFrame);
}

void MireloApp::showCheck(const QString& summary)
{
    // Right after a compute, the line says what the run did and then what the check found.
    if (computeSummary.isEmpty() || summary.isEmpty())
        showSummary(summary.isEmpty() ? computeSummary : summary);
    else
        showSummary(computeSummary + QStringLiteral(" \u2014 ") + summary);
    computeSummary.clear();
    // The frame shown belonged to the table checked before; the new one sizes the line anew.
    frameStatus->hide();
    frameStatus->setFixedWidth(0);
    if (findings) {
        findings->setCheck(doc->check, doc->checkedRowLines());
        fitFindingsDock();
    }
    if (plot) {
        plot->setRows(doc->checkedRows(), checkedMachine(doc->machine).limits);
        plot->setCollisions(collisionSpans(doc->check.collisions));
        plot->setFrame(doc->currentFrame);
    }
}

void MireloApp::showSummary(const QString& summary)
{
    summaryStatus->setText(summary);
    summaryStatus->setVisible(!summary.isEmpty());
}

void MireloApp::followFrame(int frame, int count)
{
    if (plot)
        plot->setFrame(frame);
    const std::span<const JointRow> rows = doc->checkedRows();
    if (frame >= int(rows.size()))
        return;
    const JointRow& row = rows[std::size_t(frame)];
    const bool outside = !withinTravel(row, checkedMachine(doc->machine).limits);
    const std::span<const ProgramLine> lines = doc->checkedRowLines();
    const ProgramLine* line =
        std::size_t(frame) < lines.size() ? &lines[std::size_t(frame)] : nullptr;
    const QString text = frameText(frame, count, row, outside, line);
    // The line only grows, and a label of fixed size repaints itself alone when its text
    // changes: at 50 frames a second the status bar is laid out again a few times at most.
    const QMargins margins = frameStatus->contentsMargins();
    const int width =
        frameStatus->fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() + 4;
    if (width > frameStatus->minimumWidth())
        frameStatus->setFixedWidth(width);
    frameStatus->setText(text);
    frameStatus->show();
}

void MireloApp::slotCheckPath()
{
    if (!findings) {
        findingsDock = new QDockWidget(tr("Check the path"), this);
        findingsDock->setObjectName(QStringLiteral("check the path"));
        findings = new FindingsPanel(findingsDock);
        findingsDock->setWidget(findings);
        addDockWidget(Qt::BottomDockWidgetArea, findingsDock);
        connect(findings, &FindingsPanel::frameChosen, doc, &MireloDoc::showFrameAt);
        connect(findings, &FindingsPanel::settingsChanged, doc, &MireloDoc::setCheckSettings);
    }
    findings->setCheck(doc->check, doc->checkedRowLines());
    findings->setSettings(doc->checkSettings);
    findingsDock->show();
    findingsDock->raise();
    fitFindingsDock();
}

void MireloApp::slotPlotJoints()
{
    if (!plot) {
        plot = new JointPlot(this);
        // A window of its own beside the main one, closed with it, and within the screen, so
        // that on a small one the lowest chart and the pose axis are not cut off.
        plot->setWindowFlag(Qt::Window);
        if (const QScreen* screen = this->screen())
            plot->resize(plot->size().boundedTo(screen->availableGeometry().size() * 0.9));
        connect(plot, &JointPlot::frameChosen, doc, &MireloDoc::showFrameAt);
    }
    plot->setRows(doc->checkedRows(), checkedMachine(doc->machine).limits);
    plot->setCollisions(collisionSpans(doc->check.collisions));
    plot->setFrame(doc->currentFrame);
    plot->show();
    plot->raise();
    plot->activateWindow();
}
