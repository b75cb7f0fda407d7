// The window in French: the translation found from the locale's name in the run folder, with
// the menus, commands, messages and dialogs it translates.
#include "CommandTable.h"
#include "MessageBoxCatcher.h"
#include "MireloApp.h"
#include "Translation.h"
#include "WindowPrompts.h"
#include "WorkingFolder.h"
#include "optionDlg.h"
#include "toolDlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

QStringList menuTitles(MireloApp& window)
{
    QStringList titles;
    for (QAction* menu : window.menuBar()->actions())
        if (!menu->isSeparator())
            titles << menu->text();
    return titles;
}

} // namespace

TEST(Translation, FrenchLocaleGivesAFrenchWindowMessagesAndDialogs)
{
    // Started in the run folder, the window finds mirelo.fr.qm and its images there.
    const WorkingFolder runFolder(QStringLiteral(MIRELO_RUN_DIR));
    ASSERT_TRUE(runFolder.isEntered());
    const Translation french(QStringLiteral("fr_FR")); // found as mirelo.fr.qm
    ASSERT_TRUE(french.isLoaded());

    MireloApp window;
    EXPECT_EQ(menuTitles(window), (QStringList{"&Fichier", "A&ffichage", "&Simulation", "&Trajet",
                                               "&Machine", "&Outil", "&Aide"}));
    EXPECT_EQ(window.command(CommandId::Compute)->text(), QStringLiteral("Calculer"));
    EXPECT_EQ(window.command(CommandId::SaveFileAs)->statusTip(),
              QStringLiteral("Enregistre le document courant sous un nouveau nom"));
    EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("Prêt."));
    const auto* bar = window.findChild<QToolBar*>(QStringLiteral("Cas view operations"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->windowTitle(), QStringLiteral("Opérations de la vue Cascade"));

    MessageBoxCatcher catcher;
    window.command(CommandId::About)->trigger();
    WindowPrompts().warn(QStringLiteral("No edge selected !"));
    optionDlg options;
    options.findChild<QPushButton*>(QStringLiteral("help1Button"))->click();
    ASSERT_EQ(catcher.boxes().size(), 3u);
    EXPECT_EQ(catcher.boxes()[0].caption, QStringLiteral("À propos..."));
    EXPECT_TRUE(catcher.boxes()[0].text.contains(QStringLiteral("Tous droits réservés")));
    EXPECT_EQ(catcher.boxes()[1].caption, QStringLiteral("Avertissement"));
    EXPECT_EQ(catcher.boxes()[2].caption, QStringLiteral("Aide du critère 1"));

    EXPECT_EQ(options.findChild<QGroupBox*>(QStringLiteral("criteriaGroup"))->title(),
              QStringLiteral("Réglages des critères"));
    toolDlg tool;
    EXPECT_EQ(tool.windowTitle(), QStringLiteral("Édition de l'outil"));
    EXPECT_EQ(tool.findChild<QLabel*>(QStringLiteral("dLabel"))->text(),
              QStringLiteral("Diamètre [mm]"));
}

TEST(Translation, EveryTextOfTheCommandTableHasItsFrenchText)
{
    QTranslator french;
    ASSERT_TRUE(french.load(QStringLiteral("mirelo.fr"), QStringLiteral(MIRELO_RUN_DIR)));
    for (const CommandSpec& command : commandTable()) {
        for (const char* text : {command.text, command.menuText, command.accelerator,
                                 command.statusTip, command.whatsThis}) {
            if (text) {
                EXPECT_FALSE(french.translate("MireloApp", text).isEmpty()) << text;
            }
        }
    }
}

TEST(Translation, WithoutAFileForTheLocaleTheWindowStaysEnglish)
{
    // Started in the run folder, the window finds mirelo.fr.qm and its images there.
    const WorkingFolder runFolder(QStringLiteral(MIRELO_RUN_DIR));
    ASSERT_TRUE(runFolder.isEntered());
    const Translation none(QStringLiteral("xx_YY"));
    EXPECT_FALSE(none.isLoaded());
    MireloApp window;
    EXPECT_EQ(menuTitles(window).first(), QStringLiteral("&File"));
    EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("Ready."));
}
