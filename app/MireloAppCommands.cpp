// Building the window's commands from the command table, then its menus and toolbars.
#include "MireloApp.h"

#include "CommandTable.h"
#include "FileIcons.h"
#include "InstalledData.h"
#include "MireloDoc.h"
#include "MireloView.h"

#include <QAction>
#include <QDir>
#include <QMenuBar>
#include <QPixmap>
#include <QToolBar>

#include <initializer_list>
#include <optional>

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
    return QPixmap(QDir(dataDirectory(QStringLiteral("icons"))).filePath(QString::fromLatin1(image)));
}

} // namespace

void MireloApp::buildCommands()
{
    for (const CommandSpec& command : commandTable()) {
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
        actions.push_back(action);
    }
}

void MireloApp::buildMenus()
{
    // Entries by command, none for a separator.
    const auto fill = [this](const char* title,
                             std::initializer_list<std::optional<CommandId>> entries) {
        QMenu* menu = menuBar()->addMenu(tr(title));
        for (const std::optional<CommandId>& entry : entries) {
            if (entry)
                menu->addAction(command(*entry));
            else
                menu->addSeparator();
        }
    };
    using enum CommandId;
    constexpr std::nullopt_t separator = std::nullopt;
    fill("&File", {NewFile, OpenFile, separator, SaveFile, SaveFileAs, ExportGCode, separator, Exit});
    fill("&View", {ToggleToolBar, ToggleCascadeToolBar, ToggleAnimationToolBar, ToggleStatusBar});
    fill("&Simulation", {Compute, NumberOfIterations, separator, Options, Delay, separator,
                         OpenJointCoordinatesFile, SaveJointCoordinatesFile});
    fill("&Path", {PathFromOuterWire, CustomPath, separator, SaveCartesianPointsFile, separator,
                   ShowPath, HidePath, separator, ReachFirstPoint, EditFirstPoint, ReachLastPoint,
                   EditLastPoint});
    fill("&Machine", {EditMachine, MeanJointCoordinates});
    fill("&Tool", {EditTool});
    menuBar()->addSeparator();
    fill("&Help", {About});
}

void MireloApp::buildToolBars()
{
    const auto bar = [this](const char* name, std::initializer_list<CommandId> buttons) {
        QToolBar* toolBar = addToolBar(tr(name));
        toolBar->setObjectName(QString::fromLatin1(name));
        for (CommandId button : buttons)
            toolBar->addAction(command(button));
        return toolBar;
    };
    using enum CommandId;
    fileToolBar = bar("file operations", {NewFile, OpenFile, SaveFile});
    casToolBar = bar("Cas view operations",
                     {ZoomAll, DynamicZoom, Pan, FrontView, TopView, LeftView, BackView, RightView,
                      BottomView, RotateView, ResetView, Color, Shading, Wireframe, HlrOff, HlrOn,
                      SelectNeutral, SelectVertices, SelectEdges, SelectFaces});
    animToolBar = bar("Animation", {FirstStep, StepReverse, PlayReverse, PlayForward, StepForward,
                                    LastStep, StopAnimation});
}
