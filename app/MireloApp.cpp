#include "MireloApp.h"

#include "MireloDoc.h"
#include "MireloView.h"
#include "PathTreeView.h"
#include "WindowPrompts.h"

#include <QApplication>
#include <QFileDialog>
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
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);

    buildCommands();
    buildMenus();
    buildToolBars();
    showStatus("Ready.", 2000);
    // Every bar starts shown.
    for (CommandId bar : {CommandId::ToggleToolBar, CommandId::ToggleStatusBar,
                          CommandId::ToggleCascadeToolBar, CommandId::ToggleAnimationToolBar})
        command(bar)->setChecked(true);
}

MireloApp::~MireloApp()
{
    // The widgets that use the document go before it.
    delete splitter;
    delete doc;
}

void MireloApp::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    if (viewerReady)
        return;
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
    // Closing the main window ends the program, also while a computation runs: the run stops
    // at its next look at the events, and the event loop ends then, though the computation's
    // progress window (which has no parent) was still shown.
    doc->path.slotCancel();
    QMainWindow::closeEvent(event);
    QApplication::quit();
}

void MireloApp::showStatus(const char* message, int milliseconds)
{
    statusBar()->showMessage(tr(message), milliseconds);
}

void MireloApp::slotFileNew()
{
    showStatus("Creating new file...");
    doc->newDocument();
    showStatus("Ready.");
}

void MireloApp::slotFileOpen()
{
    if (doc->refusedWhileComputing())
        return;
    showStatus("Opening file...");
    const QString fileName =
        QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("File (*.sim)"));
    if (fileName.isEmpty()) {
        showStatus("Opening aborted", 2000);
        return;
    }
    if (!doc->openDocument(fileName)) {
        QMessageBox::warning(nullptr, tr("Warning"),
                             tr("Cannot open the simulation file\n%1 !").arg(fileName));
        showStatus("Ready.");
        return;
    }
    setWindowTitle(fileName);
    statusBar()->showMessage(tr("Loaded document: ") + fileName, 2000);
}

void MireloApp::slotFileSave()
{
    showStatus("Saving file...");
    doc->saveDocument();
    showStatus("Ready.");
}

void MireloApp::slotFileSaveAs()
{
    std::cerr << "begin save as" << std::endl;
    showStatus("Saving file under new filename...");
    const QString fileName =
        QFileDialog::getSaveFileName(this, QString(), QString(), QStringLiteral("File (*.sim)"));
    if (!fileName.isEmpty())
        doc->saveDocumentAs(fileName);
    else
        showStatus("Saving aborted", 2000);
    showStatus("Ready.");
}

void MireloApp::slotFileQuit()
{
    showStatus("Exiting application...");
    // The event loop ends only once a computation in progress returns: stop it now.
    doc->path.slotCancel();
    QApplication::quit();
    showStatus("Ready.");
}

void MireloApp::slotViewToolBar(bool on)
{
    showStatus("Toggle toolbar...");
    fileToolBar->setVisible(on);
    showStatus("Ready.");
}

void MireloApp::slotViewCasToolBar(bool on)
{
    showStatus("Toggle toolbar...");
    casToolBar->setVisible(on);
    showStatus("Ready.");
}

void MireloApp::slotViewAnimToolBar(bool on)
{
    showStatus("Toggle toolbar...");
    animToolBar->setVisible(on);
    showStatus("Ready.");
}

void MireloApp::slotViewStatusBar(bool on)
{
    showStatus("Toggle statusbar...");
    statusBar()->setVisible(on);
    showStatus("Ready.");
}

void MireloApp::slotHelpAbout()
{
    QMessageBox::about(this, tr("About..."),
                       tr("Mirelo\nVersion VERSION \n"
                          "(c) 2026 the Mirelo developers. All rights reserved."));
}
