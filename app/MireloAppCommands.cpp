// Building the window's commands from the command table, then its menus and toolbars.
#include "MireloApp.h"

#include "CommandTable.h"
#include "FileIcons.h"
#include "MireloDoc.h"
#include "MireloView.h"

#include <QAction>
#include <QDir>
#include <QMenuBar>
#include <QPixmap>
#include <QToolBar>

#include <initializer_list>

namespace {

QPixmap commandImage(const char* image)
{
    const QByteArray name(image);
    if (name == "new")
        return fileicons::newFileIcon();
    if (name == "open")
        return fileicons::openFileIcon();
    if (name == "save")
        return fileicons::saveFileIcon();
    // A missing file leaves the command without an image.
    return QPixmap(QDir(QStringLiteral("./icons")).filePath(QString::fromLatin1(image)));
}

} // namespace

void MireloApp::buildCommands()
{
    const auto& table = commandTable();
    for (int i = 0; i < commandCount; ++i) {
        const CommandSpec& command = table[i];
        auto* action = new QAction(this);
        action->setText(tr(command.menuText ? command.menuText : command.text));
        action->setToolTip(tr(command.text));
        action->setIconText(tr(command.text));
        if (command.accelerator)
            action->setShortcut(QKeySequence(tr(command.accelerator)));
        if (command.image)
            action->setIcon(QIcon(commandImage(command.image)));
        action->setCheckable(command.toggle);
        action->setStatusTip(tr(command.statusTip));
        if (command.whatsThis)
            action->setWhatsThis(tr(command.whatsThis));

        QObject* receiver = command.receiver == CommandReceiver::Window ? static_cast<QObject*>(this)
                          : command.receiver == CommandReceiver::View   ? static_cast<QObject*>(view)
                                                                     : static_cast<QObject*>(doc);
        const QByteArray slot = QByteArray("1") + command.slot;
        if (command.toggle)
            connect(action, SIGNAL(toggled(bool)), receiver, slot.constData());
        else
            connect(action, SIGNAL(triggered()), receiver, slot.constData());
        actions[i] = action;
    }
}

void MireloApp::buildMenus()
{
    // Entries by command number, 0 for a separator.
    const auto fill = [this](const char* title, std::initializer_list<int> entries) {
        QMenu* menu = menuBar()->addMenu(tr(title));
        for (int number : entries) {
            if (number == 0)
                menu->addSeparator();
            else
                menu->addAction(actions[number - 1]);
        }
    };
    fill("&File", {1, 2, 0, 3, 4, 0, 5});
    fill("&View", {6, 7, 8, 9});
    fill("&Simulation", {31, 32, 0, 33, 34, 0, 35, 36});
    fill("&Path", {37, 38, 0, 39, 0, 40, 41, 0, 42, 43, 44, 45});
    fill("&Machine", {46, 47});
    fill("&Tool", {48});
    menuBar()->addSeparator();
    fill("&Help", {10});
}

void MireloApp::buildToolBars()
{
    const auto bar = [this](const char* name, std::initializer_list<int> buttons) {
        QToolBar* toolBar = addToolBar(tr(name));
        toolBar->setObjectName(QString::fromLatin1(name));
        for (int number : buttons)
            toolBar->addAction(actions[number - 1]);
        return toolBar;
    };
    fileToolBar = bar("file operations", {1, 2, 3});
    casToolBar = bar("Cas view operations",
                     {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 30, 27, 28, 29});
    animToolBar = bar("Animation", {54, 53, 51, 50, 52, 55, 49});
}
