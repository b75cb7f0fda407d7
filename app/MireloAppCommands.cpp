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

// Three names get their image from fileicons, without a file lookup; any other name is taken as a
// file in the icons folder. The name must not be null: buildCommands() asks only for rows that
// have an image.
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
    return QPixmap(
        QDir(dataDirectory(QStringLiteral("icons"))).filePath(QString::fromLatin1(image)));
}

} // namespace

// Makes one action from each row of the table, owned by the window and kept in `actions` in the
// table's order. `view` and `doc` must exist by then, because a row may name either as its
// receiver and connect() needs a live object.
void MireloApp::buildCommands()
{
    for (const CommandSpec& command : commandTable()) {
        auto* action = new QAction(this);
        // A row without a menu text shows its plain text in the menus too. Tool tip and icon text
        // are set from the plain text because Qt would otherwise derive both from the menu's
        // wording.
        action->setText(tr(command.menuText ? command.menuText : command.text));
        action->setToolTip(tr(command.text));
        action->setIconText(tr(command.text));
        // The keys go through tr() as well, so a translation can change a shortcut.
        if (command.accelerator)
            action->setShortcut(QKeySequence(tr(command.accelerator)));
        if (command.image)
            action->setIcon(QIcon(commandImage(command.image)));
        action->setCheckable(command.toggle);
        action->setStatusTip(tr(command.statusTip));
        if (command.whatsThis)
            action->setWhatsThis(tr(command.whatsThis));

        // A receiver that is neither the window nor the view means the document. The casts give
        // the three branches one common type.
        QObject* receiver = command.receiver == CommandReceiver::Window
            ? static_cast<QObject*>(this)
            : command.receiver == CommandReceiver::View ? static_cast<QObject*>(view)
                                                        : static_cast<QObject*>(doc);
        // Qt's SLOT() macro puts this "1" before a signature; here it is added by hand because the
        // table holds the slot as text. The match is made at run time: a misspelt slot still
        // compiles, and connect() then only prints a warning.
        const QByteArray slot = QByteArray("1") + command.slot;
        // toggled(bool) also fires when code calls setChecked(), which lets a toolbar's visibility
        // drive its toggle. triggered() carries no argument, so the slot of a plain command must
        // not need one.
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
    const auto fill = [this](const QString& title,
                             std::initializer_list<std::optional<CommandId>> entries) {
        // The menu bar owns the menu, while the actions stay the window's: one action can stand in
        // a menu and on a toolbar, and shows the same state in both.
        QMenu* menu = menuBar()->addMenu(title);
        for (const std::optional<CommandId>& entry : entries) {
            if (entry)
                menu->addAction(command(*entry));
            else
                menu->addSeparator();
        }
    };
    using enum CommandId;
    constexpr std::nullopt_t separator = std::nullopt;
    fill(tr("&File"),
         {NewFile, OpenFile, OpenGCode, separator, SaveFile, SaveFileAs, ExportGCode, separator,
          Exit});
    fill(tr("&View"),
         {ToggleToolBar, ToggleCascadeToolBar, ToggleAnimationToolBar, ToggleStatusBar});
    fill(tr("&Simulation"),
         {Compute, NumberOfIterations, separator, Options, Delay, separator,
          OpenJointCoordinatesFile, SaveJointCoordinatesFile, separator, CheckPath, PlotJoints});
    fill(tr("&Path"),
         {PathFromOuterWire, CustomPath, separator, SaveCartesianPointsFile, separator, ShowPath,
          HidePath, separator, ReachFirstPoint, EditFirstPoint, ReachLastPoint, EditLastPoint});
    fill(tr("&Machine"), {EditMachine, MeanJointCoordinates, separator, PlacePart});
    fill(tr("&Tool"), {EditTool});
    menuBar()->addSeparator();
    fill(tr("&Help"), {About});
}

void MireloApp::buildToolBars()
{
    // The object name stays English; the title, shown in the bars' context menu, is translated.
    const auto bar = [this](const char* name, CommandId toggle,
                            std::initializer_list<CommandId> buttons) {
        // The name is looked up at run time, so each caller marks its literal with
        // QT_TRANSLATE_NOOP for the translation tools to find.
        QToolBar* toolBar = addToolBar(tr(name));
        toolBar->setObjectName(QString::fromLatin1(name));
        for (CommandId button : buttons)
            toolBar->addAction(command(button));
        // A bar hidden or shown otherwise (the window's context menu) keeps its View toggle in
        // step; a toggle already in that state emits nothing, so this does not loop.
        connect(toolBar, &QToolBar::visibilityChanged, command(toggle), &QAction::setChecked);
        // A bar hidden, shown, docked or floated changes what fits in the top row.
        connect(toolBar, &QToolBar::visibilityChanged, this, &MireloApp::fitToolBarRows,
                Qt::QueuedConnection);
        // Queued, the fit runs only once control is back in the event loop. By then all three
        // toolbar members are set, which fitToolBarRows() relies on.
        connect(toolBar, &QToolBar::topLevelChanged, this, &MireloApp::fitToolBarRows,
                Qt::QueuedConnection);
        return toolBar;
    };
    using enum CommandId;
    // The order of these three calls is the order in the top row. The animation bar comes last
    // because fitToolBarRows() puts its break before that bar, moving it alone to a second row.
    fileToolBar = bar(QT_TRANSLATE_NOOP("MireloApp", "file operations"), ToggleToolBar,
                      {NewFile, OpenFile, SaveFile});
    casToolBar = bar(
        QT_TRANSLATE_NOOP("MireloApp", "Cas view operations"), ToggleCascadeToolBar,
        {ZoomAll,   DynamicZoom, Pan,           FrontView,      TopView,     LeftView,   BackView,
         RightView, BottomView,  RotateView,    ResetView,      Color,       Shading,    Wireframe,
         HlrOff,    HlrOn,       SelectNeutral, SelectVertices, SelectEdges, SelectFaces});
    animToolBar = bar(
        QT_TRANSLATE_NOOP("MireloApp", "Animation"), ToggleAnimationToolBar,
        {FirstStep, StepReverse, PlayReverse, PlayForward, StepForward, LastStep, StopAnimation});
}
