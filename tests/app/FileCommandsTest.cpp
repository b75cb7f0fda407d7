// File > Open, Save As and Exit as the user meets them: the caption and the status tell what
// happened, and unsaved work is not dropped without asking.
#include "DialogAnswerer.h"
#include "MireloApp.h"
#include "MireloDoc.h"
#include "ScriptedPrompts.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The window (not shown, so no 3D view) with its document answered by a script.
struct FileCommands : ::testing::Test
{
    FileCommands()
    {
        window.document()->prompts = &prompts;
        window.document()->machine.resetPlacements();
        window.document()->initPath();
        window.document()->initSimulation();
    }

    // Answers the window's next file dialog with the given name.
    static DialogAnswerer<QFileDialog> choose(const QString& name)
    {
        return DialogAnswerer<QFileDialog>([name](QFileDialog& dialog) {
            DialogAnswerer<QFileDialog>::chooseFile(dialog, name);
            static_cast<QDialog&>(dialog).accept();
        });
    }

    QTemporaryDir dir;
    ScriptedPrompts prompts;
    MireloApp window;
};

} // namespace

TEST_F(FileCommands, SaveAsThenOpenSetsTheCaptionAndReportsTheFile)
{
    const QString name = dir.filePath(QStringLiteral("job.sim"));
    {
        auto user = choose(name);
        window.slotFileSaveAs();
        ASSERT_TRUE(user.answered());
    }
    ASSERT_TRUE(QFile::exists(name));
    {
        auto user = choose(name);
        window.slotFileOpen();
        ASSERT_TRUE(user.answered());
    }
    EXPECT_EQ(window.windowTitle(), name);
    EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("Loaded document: ") + name);
    // The read shows its progress and nothing else is asked.
    EXPECT_EQ(prompts.summary(), QStringList{"Progress: "});
}

// The caption names the document's file: the one saved, and none after New.
TEST_F(FileCommands, TheCaptionFollowsSaveAsAndNew)
{
    const QString name = dir.filePath(QStringLiteral("job.sim"));
    {
        auto user = choose(name);
        window.slotFileSaveAs();
        ASSERT_TRUE(user.answered());
    }
    EXPECT_EQ(window.windowTitle(), name);

    // A New the user cancels keeps the document, and its caption.
    window.slotFileNew();
    EXPECT_EQ(window.windowTitle(), name);

    window.document()->machineDirectory = QStringLiteral(MIRELO_DATA_DIR "/machine");
    prompts.openFileNames = {QStringLiteral(MIRELO_DATA_DIR "/parts/plate.brep")};
    window.slotFileNew();
    ASSERT_FALSE(window.document()->part.shape.IsNull());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Mirelo "));
}

// Open lists only ".sim" files: a name typed without a suffix gets it; one with its own keeps it.
TEST_F(FileCommands, SaveAsAddsTheSuffixToANameWithoutOne)
{
    const struct
    {
        const char* typed;
        const char* written;
    } cases[] = {{"job", "job.sim"}, {"run.sim", "run.sim"}, {"notes.txt", "notes.txt"}};
    for (const auto& c : cases) {
        auto user = choose(dir.filePath(QString::fromLatin1(c.typed)));
        window.slotFileSaveAs();
        ASSERT_TRUE(user.answered()) << c.typed;
        EXPECT_TRUE(QFile::exists(dir.filePath(QString::fromLatin1(c.written)))) << c.typed;
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("job"))));
}

TEST_F(FileCommands, AFileThatIsNotReadLeavesTheCaptionAlone)
{
    const QString name = dir.filePath(QStringLiteral("broken.sim"));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("geom_file_name= part.brep\nmachine\nXmin= oops\n");
    file.close();
    const QString caption = window.windowTitle();
    auto user = choose(name);
    window.slotFileOpen();
    ASSERT_TRUE(user.answered());
    EXPECT_EQ(window.windowTitle(), caption);
    EXPECT_FALSE(
        window.statusBar()->currentMessage().startsWith(QStringLiteral("Loaded document: ")));
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[0].ask, ScriptedPrompts::Ask::Progress);
    EXPECT_EQ(prompts.asked()[1].ask, ScriptedPrompts::Ask::Warn);
    EXPECT_TRUE(prompts.asked()[1].text.contains(QStringLiteral("line 3")));
}

namespace {

// What the window asked in a message box, answered with one button.
struct Question
{
    QString caption;
    QString text;
    QWidget* parent = nullptr;
};

DialogAnswerer<QMessageBox> answerWith(QMessageBox::StandardButton button, Question& asked)
{
    return DialogAnswerer<QMessageBox>([button, &asked](QMessageBox& box) {
        asked = {box.windowTitle(), box.text(), box.parentWidget()};
        box.button(button)->click();
    });
}

} // namespace

TEST_F(FileCommands, UnsavedChangesAreOnlyDroppedWhenTheUserSaysOk)
{
    // Nothing unsaved: New asks for its file at once.
    window.slotFileNew();
    ASSERT_EQ(prompts.summary().size(), 1);
    EXPECT_EQ(prompts.asked()[0].ask, ScriptedPrompts::Ask::OpenFileName);

    window.document()->machine.Xmin = -100.0;
    const QString discard = QStringLiteral("Unsaved changes: Discard the unsaved changes?");
    const QString quit = QStringLiteral("Quit...: Do your really want to quit?");
    const struct
    {
        const char* command;
        std::function<void(MireloApp&)> run;
        QString question;
    } commands[] = {
        {"New", [](MireloApp& w) { w.slotFileNew(); }, discard},
        {"Open", [](MireloApp& w) { w.slotFileOpen(); }, discard},
        {"Exit", [](MireloApp& w) { w.slotFileQuit(); }, quit},
    };
    for (const auto& c : commands) {
        prompts = ScriptedPrompts();
        // Cancel: the command goes no further, and no file dialog opens.
        Question asked;
        auto user = answerWith(QMessageBox::Cancel, asked);
        DialogAnswerer<QFileDialog> fileDialog([](QFileDialog& dialog) { dialog.reject(); });
        c.run(window);
        ASSERT_TRUE(user.answered()) << c.command;
        EXPECT_EQ(asked.caption + QStringLiteral(": ") + asked.text, c.question) << c.command;
        EXPECT_EQ(asked.parent, &window) << c.command;
        EXPECT_TRUE(prompts.asked().empty()) << c.command;
        EXPECT_FALSE(fileDialog.answered()) << c.command;
        EXPECT_NE(window.statusBar()->currentMessage(), QStringLiteral("Exiting application..."));
    }

    // Ok goes on: New asks for its file.
    prompts = ScriptedPrompts();
    Question asked;
    auto user = answerWith(QMessageBox::Ok, asked);
    window.slotFileNew();
    ASSERT_TRUE(user.answered());
    ASSERT_EQ(prompts.summary().size(), 1);
    EXPECT_EQ(prompts.asked()[0].ask, ScriptedPrompts::Ask::OpenFileName);
}
