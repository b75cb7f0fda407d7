#pragma once

#include "CommandTable.h"

#include <QMainWindow>

#include <memory>
#include <vector>

class ElidedLabel;
class FindingsPanel;
class JointPlot;
class MireloDoc;
class MireloView;
class QAction;
class QDockWidget;
class QLabel;
class QSplitter;
class QToolBar;
class WindowPrompts;
namespace mirelo {
class QTreeView;
}

// The main window: the path panel on the left, the 3D view on the right, and the commands.
class MireloApp : public QMainWindow
{
    Q_OBJECT
public:
    MireloApp();
    ~MireloApp() override;

    MireloDoc* document() const { return doc; }
    MireloView* view3d() const { return view; }
    mirelo::QTreeView* pathTree() const { return tree; }
    bool isViewerReady() const { return viewerReady; }
    // The command built for the given entry of the command table.
    QAction* command(CommandId id) const { return actions[indexOf(id)]; }
    // The check's panel and the plot, made by their first command; null until then.
    FindingsPanel* findingsPanel() const { return findings; }
    JointPlot* jointPlot() const { return plot; }
    // The status bar's line for the frame shown.
    QLabel* frameLine() const { return frameStatus; }
    // The status bar's line for what the last compute did and what the check found; a
    // permanent part of the bar, which the commands' tips and messages leave alone.
    ElidedLabel* summaryLine() const { return summaryStatus; }
    // The status bar's line for the part's placement; hidden while the part is where its own
    // coordinates put it.
    QLabel* placementLine() const { return placementStatus; }

public slots:
    void slotFileNew();
    void slotFileOpen();
    void slotFileSave();
    void slotFileSaveAs();
    void slotFileQuit();
    void slotViewToolBar(bool on);
    void slotViewCasToolBar(bool on);
    void slotViewAnimToolBar(bool on);
    void slotViewStatusBar(bool on);
    void slotHelpAbout();
    // Opens or raises the panel that lists the findings of the last check.
    void slotCheckPath();
    // Opens or raises the window that plots the joints along the path.
    void slotPlotJoints();

protected:
    // The first paint creates the viewer and starts the document; later paints do nothing.
    void paintEvent(QPaintEvent* event) override;
    // Closing the window ends the program once the user agrees to lose unsaved changes: a
    // computation in progress stops at its next point.
    void closeEvent(QCloseEvent* event) override;
    // Keeps every toolbar command in view and room on the status bar for the commands' tips.
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildCommands();
    void buildMenus();
    void buildToolBars();
    // Hands the document's context to the view and wires the signals between the two.
    void connectViewToDocument();
    void showStatus(const QString& message, int milliseconds = 0);
    // True when nothing unsaved would be lost, or when the user answers Ok to the question,
    // asked in a box on the window.
    bool mayDiscardChanges(const QString& caption, const QString& question);
    // The file Save As writes, ".sim" added to a name typed without a suffix so that Open lists
    // it; empty when cancelled.
    QString askFileNameToSave();
    // Exit's question, also asked by the title bar's close button.
    bool mayQuit();
    // The question of New and Open, which replace the document but leave the program running.
    bool mayReplaceDocument();
    // Wires the document's checks and frames to the status bar, the panel and the plot.
    void connectCheckToWindow();
    // Puts the summary on the status bar and the check in the panel and the plot.
    void showCheck(const QString& summary);
    // The summary line's text; an empty one hides the line.
    void showSummary(const QString& summary);
    // Gives the animation bar a row of its own when the three bars do not fit in one, and
    // takes it back when they do.
    void fitToolBarRows();
    // Makes the check's dock as tall as its rows, within a third of the window.
    void fitFindingsDock();
    // The frame's joints on the status bar and the plot's cursor on the frame.
    void followFrame(int frame, int count);
    // The placement's line on the status bar, shown while the part is placed.
    void showPlacement();

    QSplitter* splitter = nullptr;
    mirelo::QTreeView* tree = nullptr;
    MireloView* view = nullptr;
    MireloDoc* doc = nullptr;
    std::unique_ptr<WindowPrompts> prompts;
    QToolBar* fileToolBar = nullptr;
    QToolBar* casToolBar = nullptr;
    QToolBar* animToolBar = nullptr;
    std::vector<QAction*> actions; // one per entry of the command table, in its order
    QDockWidget* findingsDock = nullptr;
    FindingsPanel* findings = nullptr;
    JointPlot* plot = nullptr;
    ElidedLabel* summaryStatus = nullptr;
    QLabel* frameStatus = nullptr;
    QLabel* placementStatus = nullptr;
    bool viewerReady = false;
    // Whether the animation bar was moved to a row of its own for want of width.
    bool animationBarWrapped = false;
    // What the last compute did, until the check that follows it is shown beside it.
    QString computeSummary;
};
