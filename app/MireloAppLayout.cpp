// How the window shares its room: the toolbars' rows, the status bar's lines and the height
// of the check's dock.
#include "MireloApp.h"

#include "ElidedLabel.h"
#include "FindingsPanel.h"

#include <QDockWidget>
#include <QLayout>
#include <QResizeEvent>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

void MireloApp::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    fitToolBarRows();
    // The summary takes two fifths of the width at most; the frame line its own text's width,
    // and the tips and messages the rest. The summary is whole in the check's panel.
    summaryStatus->setMaximumWidth(
        std::max(summaryStatus->minimumSizeHint().width(), width() * 2 / 5));
}

void MireloApp::fitToolBarRows()
{
    // A bar the user moved elsewhere is left where it is.
    const auto inTopRow = [this](QToolBar* bar) {
        return !bar->isHidden() && !bar->isFloating() && toolBarArea(bar) == Qt::TopToolBarArea;
    };
    if (!inTopRow(animToolBar))
        return;
    // The bars' own widths, and the layout's spacing between and around them.
    const int spacing = std::max(0, layout()->spacing());
    int needed = 2 * spacing;
    for (QToolBar* bar : {fileToolBar, casToolBar, animToolBar})
        if (inTopRow(bar))
            needed += bar->sizeHint().width() + spacing;
    const bool wrap = needed > width();
    if (wrap == animationBarWrapped)
        return;
    if (wrap)
        insertToolBarBreak(animToolBar);
    else
        removeToolBarBreak(animToolBar);
    animationBarWrapped = wrap;
}

void MireloApp::fitFindingsDock()
{
    if (!findingsDock || findingsDock->isHidden() || findingsDock->isFloating())
        return;
    // The dock's title bar and frame around the panel.
    const int chrome =
        std::max(0, findingsDock->sizeHint().height() - findings->sizeHint().height());
    const int wanted = findings->heightForRows(8) + chrome;
    resizeDocks({findingsDock}, {std::min(wanted, height() / 3)}, Qt::Vertical);
}
