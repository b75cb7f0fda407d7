#include "MireloApp.h"

#include "JointPlot.h"
#include "MireloDoc.h"
#include "MireloView.h"
#include "PathTreeView.h"
#include "WindowPrompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

#include <iostream>

MireloApp::MireloApp()
{
    setWindowTitle(tr("Mirelo "));
    doc = new MireloDoc();
    prompts = std::make_unique<WindowPrompts>();
    doc->prompts = prompts.get();
    splitter = new QSplitter(this);
    tree = new mirelo::QTreeView(splitter, doc);
    view = new MireloView(splitter);
    // The splitter would start the panel at its size hint, wider than the panel may grow, and
    // leave the difference blank: start it at its widest and let the view take the rest.
    splitter->setSizes({tree->maximumWidth(), view->sizeHint().width()});
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);

    buildCommands();
    buildMenus();
    buildToolBars();
    connectCheckToWindow();
    connect(doc, &MireloDoc::computeEnded, this, [this](const QString& summary) {
        computeSummary = summary;
        showSummary(summary);
    });
    connect(doc, &MireloDoc::programExported, this,
            [this](const QString& summary) { showStatus(summary); });
    // A permanent part of the bar, left of the check's lines.
    placementStatus = new QLabel(statusBar());
    placementStatus->setObjectName(QStringLiteral("placement line"));
    placementStatus->setContentsMargins(12, 0, 4, 0);
    statusBar()->insertPermanentWidget(0, placementStatus);
    placementStatus->hide();
    connect(doc, &MireloDoc::partPlaced, this, &MireloApp::showPlacement);
    showStatus(tr("Ready."), 2000);
    // Every bar starts shown.
    for (CommandId bar : {CommandId::ToggleToolBar, CommandId::ToggleStatusBar,
                          CommandId::ToggleCascadeToolBar, CommandId::ToggleAnimationToolBar})
        command(bar)->setChecked(true);
}

MireloApp::~MireloApp()
{
    // The widgets that use the document go before it.
    delete plot;
    delete findingsDock;
    delete splitter;
    delete doc;
}

void MireloApp::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    if (viewerReady)
        return;
    // The machine's solids are read and the tool's built on a worker while the graphics are
    // set up.
    doc->startMakingMachineShapes();
    view->initViewer();
    viewerReady = true;
    connectViewToDocument();
    doc->importMachineShapes();
    doc->initPath();
    doc->initSimulation();
    // Frame the whole machine once, so the first picture shows all of it.
    view->slotCasZoomAll();
}

void MireloApp::connectViewToDocument()
{
    doc->attachViewer(view->getViewer());
    view->setContext(doc->context);
    connect(view, &MireloView::selectionChanged, doc, &MireloDoc::slotSelectionChanged);
    connect(doc, &MireloDoc::documentChanged, view, &MireloView::slotDocumentChanged);
    connect(doc, &MireloDoc::hasSelected, view, &MireloView::slotHasSelected);
}

void MireloApp::closeEvent(QCloseEvent* event)
{
    // The title bar's close button quits as Exit does, with the same question.
    if (!mayQuit()) {
        event->ignore();
        return;
    }
    // Closing the main window ends the program, also while a computation runs: the run stops
    // at its next look at the events, and the event loop ends then, though the computation's
    // progress window (which has no parent) was still shown.
    doc->path.slotCancel();
    QMainWindow::closeEvent(event);
    QApplication::quit();
}

void MireloApp::showPlacement()
{
    const QString text = MireloDoc::placementText(doc->partPlacement());
    placementStatus->setText(text);
    placementStatus->setVisible(!text.isEmpty());
}

void MireloApp::showStatus(const QString& message, int milliseconds)
{
    statusBar()->showMessage(message, milliseconds);
}

bool MireloApp::mayDiscardChanges(const QString& caption, const QString& question)
{
    return !doc->hasUnsavedChanges()
        || QMessageBox::information(this, caption, question, QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok;
}

bool MireloApp::mayQuit()
{
    return mayDiscardChanges(tr("Quit..."), tr("Do your really want to quit?"));
}

bool MireloApp::mayReplaceDocument()
{
    return mayDiscardChanges(tr("Unsaved changes"), tr("Discard the unsaved changes?"));
}

void MireloApp::slotFileNew()
{
    if (!mayReplaceDocument())
        return;
    showStatus(tr("Creating new file..."));
    // A new document has no file yet: the caption no longer names the one opened or saved.
    if (doc->newDocument())
        setWindowTitle(tr("Mirelo "));
    showStatus(tr("Ready."));
}

void MireloApp::slotFileOpen()
{
    if (doc->refusedWhileComputing() || !mayReplaceDocument())
        return;
    showStatus(tr("Opening file..."));
    const QString fileName =
        QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("File (*.sim)"));
    if (fileName.isEmpty()) {
        showStatus(tr("Opening aborted"), 2000);
        return;
    }
    // A file that was not read has been named by the document's own warning, with the line
    // that stopped it; the caption and the status stay as they were.
    if (!doc->openDocument(fileName)) {
        showStatus(tr("Ready."));
        return;
    }
    setWindowTitle(fileName);
    statusBar()->showMessage(tr("Loaded document: ") + fileName, 2000);
}

void MireloApp::slotFileSave()
{
    showStatus(tr("Saving file..."));
    doc->saveDocument();
    showStatus(tr("Ready."));
}

void MireloApp::slotFileSaveAs()
{
    std::cerr << "begin save as" << std::endl;
    showStatus(tr("Saving file under new filename..."));
    const QString fileName = askFileNameToSave();
    if (!fileName.isEmpty()) {
        // From now on the document is that file, as after an Open of it.
        if (doc->saveDocumentAs(fileName))
            setWindowTitle(fileName);
    } else
        showStatus(tr("Saving aborted"), 2000);
    showStatus(tr("Ready."));
}

QString MireloApp::askFileNameToSave()
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("File (*.sim)"));
    // The dialog adds the suffix before it asks whether to replace a file of that name.
    dialog.setDefaultSuffix(QStringLiteral("sim"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

void MireloApp::slotFileQuit()
{
    if (!mayQuit())
        return;
    showStatus(tr("Exiting application..."));
    // The event loop ends only once a computation in progress returns: stop it now.
    doc->path.slotCancel();
    QApplication::quit();
    showStatus(tr("Ready."));
}

void MireloApp::slotViewToolBar(bool on)
{
    showStatus(tr("Toggle toolbar..."));
    fileToolBar->setVisible(on);
    showStatus(tr("Ready."));
}

void MireloApp::slotViewCasToolBar(bool on)
{
    showStatus(tr("Toggle toolbar..."));
    casToolBar->setVisible(on);
    showStatus(tr("Ready."));
}

void MireloApp::slotViewAnimToolBar(bool on)
{
    showStatus(tr("Toggle toolbar..."));
    animToolBar->setVisible(on);
    showStatus(tr("Ready."));
}

void MireloApp::slotViewStatusBar(bool on)
{
    showStatus(tr("Toggle statusbar..."));
    statusBar()->setVisible(on);
    showStatus(tr("Ready."));
}

void MireloApp::slotHelpAbout()
{
    QMessageBox::about(this, tr("About..."),
                       tr("Mirelo\nVersion VERSION \n"
                          "(c) 2026 the Mirelo developers. All rights reserved."));
}
