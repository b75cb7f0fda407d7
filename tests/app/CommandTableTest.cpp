// The commands as the user meets them: texts, keys, images, menus, toolbars, connections.
#include "MessageBoxCatcher.h"
#include "MireloApp.h"
#include "WorkingFolder.h"

#include <QAction>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <gtest/gtest.h>

using enum CommandId;

namespace {

// Collects the warnings Qt prints while a window is built (a slot that does not exist).
QStringList connectionWarnings;
// Qt takes a plain function pointer as its message handler, so this one cannot capture a list and
// writes to the file-level one instead. While it is installed, messages that do not match are
// dropped, not printed.
void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // A connection made by slot name is only checked at run time: when the slot is missing, Qt
    // prints a warning naming QObject::connect and carries on, so the text is the only trace.
    if (type == QtWarningMsg && message.contains(QLatin1String("QObject::connect")))
        connectionWarnings << message;
}

// Separators become "|", so a single list comparison checks the texts, their order and their
// grouping.
QStringList entryTexts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (QAction* action : actions)
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

// Finds a bar by its object name, not its title. It gives null when no bar has that name, and the
// tests below use the result unchecked, so a renamed bar must be renamed there too.
QToolBar* toolBar(MireloApp& window, const char* name)
{
    return window.findChild<QToolBar*>(QString::fromLatin1(name));
}

} // namespace

TEST(CommandTable, EveryCommandIsBuiltAndConnected)
{
    // Started in the run folder, the window finds its images under ./icons/ there.
    const WorkingFolder runFolder(QStringLiteral(MIRELO_RUN_DIR));
    // Ends the test here, since the image checks below would otherwise fail because of the folder
    // and not the commands.
    ASSERT_TRUE(runFolder.isEntered());
    // The list outlives a test, so a repeated run in the same process must start from an empty
    // one.
    connectionWarnings.clear();
    // The handler must be in place before the window is constructed to see the warnings of that
    // construction; the previous one is put back right after it.
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    MireloApp window;
    qInstallMessageHandler(previous);
    EXPECT_TRUE(connectionWarnings.isEmpty()) << connectionWarnings.join('\n').toStdString();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Mirelo "));

    // An empty shortcut means the action must have none, as an empty string gives an empty key
    // sequence. A command without a row here does not have its texts checked by this loop.
    const struct
    {
        CommandId id;
        const char* text;
        const char* toolTip;
        const char* shortcut;
        const char* statusTip;
    } rows[] = {
        {NewFile, "&New", "New File", "Ctrl+N", "Creates a new document"},
        {OpenFile, "&Open...", "Open File", "", "Opens an existing document"},
        {SaveFile, "&Save", "Save File", "Ctrl+S", "Saves the actual document"},
        {SaveFileAs, "Save &as...", "Save File As", "",
         "Saves the actual document under a new filename"},
        {Exit, "E&xit", "Exit", "Ctrl+Q", "Quits the application"},
        {ToggleCascadeToolBar, "Cascade Toolbar", "Cascade Toolbar", "",
         "Enables/disables the Cascade toolbar"},
        {Compute, "Compute", "Compute", "", "Compute the joint coordinate along the selected path"},
        {CustomPath, "Custom path from one face some of its edges",
         "Custom path from one face some of its edges", "",
         "Custom Path - select a face, then edges that form the path"},
        {LastStep, "Last step", "Last step", "", "Last step"},
    };
    for (const auto& row : rows) {
        QAction* action = window.command(row.id);
        // All rows share these lines, so the index printed on failure tells which command was
        // wrong.
        EXPECT_EQ(action->text(), QString::fromUtf8(row.text)) << indexOf(row.id);
        EXPECT_EQ(action->toolTip(), QString::fromUtf8(row.toolTip)) << indexOf(row.id);
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromUtf8(row.shortcut)))
            << indexOf(row.id);
        EXPECT_EQ(action->statusTip(), QString::fromUtf8(row.statusTip)) << indexOf(row.id);
    }
    EXPECT_EQ(window.command(NewFile)->whatsThis(),
              QStringLiteral("New File\n\nCreates a new document"));
    EXPECT_EQ(window.command(SaveFile)->whatsThis(),
              QStringLiteral("Save File.\n\nSaves the actual document"));

    // Built-in images for the file commands, files under ./icons/ for the view and animation.
    for (CommandId id :
         {NewFile, OpenFile, SaveFile, ZoomAll, ResetView, SelectNeutral, StopAnimation, LastStep})
        EXPECT_FALSE(window.command(id)->icon().isNull()) << indexOf(id);
    for (CommandId id : {SaveFileAs, Exit, Compute, EditTool})
        EXPECT_TRUE(window.command(id)->icon().isNull()) << indexOf(id);
}

TEST(CommandTable, MenusAndToolbarsInTheirOrder)
{
    MireloApp window;
    QStringList titles;
    // The bar's own separator counts as an entry: Path is at 3 and Machine at 4, but Help is at 7,
    // not 6.
    for (QAction* menu : window.menuBar()->actions())
        titles << (menu->isSeparator() ? QStringLiteral("|") : menu->text());
    EXPECT_EQ(
        titles,
        (QStringList{"&File", "&View", "&Simulation", "&Path", "&Machine", "&Tool", "|", "&Help"}));
    const QList<QAction*> menus = window.menuBar()->actions();
    EXPECT_EQ(entryTexts(menus[0]->menu()->actions()),
              (QStringList{"&New", "&Open...", "Open G-code...", "|", "&Save", "Save &as...",
                           "Export G-code...", "|", "E&xit"}));
    EXPECT_EQ(entryTexts(menus[3]->menu()->actions()),
              (QStringList{"Path from the outer wire of a face",
                           "Custom path from one face some of its edges", "|",
                           "Save a cartesian points (path) file", "|", "Show path", "Hide path",
                           "|", "Reach first point", "Edit first point", "Reach last point",
                           "Edit last point"}));
    EXPECT_EQ(
        entryTexts(menus[4]->menu()->actions()),
        (QStringList{"Edit the machine", "Mean joint coordinates", "|", "Place the part..."}));

    EXPECT_EQ(entryTexts(toolBar(window, "file operations")->actions()),
              (QStringList{"&New", "&Open...", "&Save"}));
    const QStringList cas = entryTexts(toolBar(window, "Cas view operations")->actions());
    // With exactly 20 entries, mid(15) is entries 15 to 19, the last five; the size check makes
    // sure nothing follows them.
    ASSERT_EQ(cas.size(), 20);
    EXPECT_EQ(cas.mid(15), (QStringList{"Hlr on", "Neutral", "Vertices", "Edges", "Faces"}));
    EXPECT_EQ(entryTexts(toolBar(window, "Animation")->actions()),
              (QStringList{"First step", "Step reverse", "Play reverse", "Play forward",
                           "Step forward", "Last step", "Stops the animation"}));
}

TEST(CommandTable, BarTogglesStartOnAndHideTheirBarOnly)
{
    MireloApp window; // never shown: that would make the 3D viewer
    for (CommandId id :
         {ToggleToolBar, ToggleCascadeToolBar, ToggleAnimationToolBar, ToggleStatusBar})
        EXPECT_TRUE(window.command(id)->isChecked()) << indexOf(id);
    EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("Ready."));

    window.command(ToggleAnimationToolBar)->trigger();
    // In a window never shown, isVisible() would be false for every bar. isHidden() is true only
    // for a bar that was itself hidden, so it tells them apart.
    EXPECT_TRUE(toolBar(window, "Animation")->isHidden());
    EXPECT_FALSE(toolBar(window, "Cas view operations")->isHidden());
    EXPECT_FALSE(toolBar(window, "file operations")->isHidden());
    window.command(ToggleCascadeToolBar)->trigger();
    EXPECT_TRUE(toolBar(window, "Cas view operations")->isHidden());

    window.command(ToggleStatusBar)->trigger(); // off, then on again
    EXPECT_TRUE(window.statusBar()->isHidden());
    window.command(ToggleStatusBar)->trigger();
    EXPECT_FALSE(window.statusBar()->isHidden());
    // No event loop runs after the trigger, so the message must already be back when trigger()
    // returns.
    EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("Ready."));
}

TEST(CommandTable, AboutNamesTheProgram)
{
    MireloApp window;
    // Must exist before the trigger, as a modal box would otherwise keep the test waiting inside
    // it.
    MessageBoxCatcher catcher;
    window.command(About)->trigger();
    // Guards the indexing below: with no box caught, boxes()[0] would read past the end.
    ASSERT_EQ(catcher.boxes().size(), 1u);
    EXPECT_EQ(catcher.boxes()[0].caption, QStringLiteral("About..."));
    // Only the beginning is compared, so the text after it can change freely.
    EXPECT_TRUE(catcher.boxes()[0].text.startsWith(QStringLiteral("Mirelo\nVersion VERSION \n")));
}
