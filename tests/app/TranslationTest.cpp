// The window in French: the translation found from the locale's name in the run folder, with
// the menus, commands, messages, dialogs, the check's texts and the plot it translates.
#include "Translation.h"
#include "CollisionText.h"
#include "CommandTable.h"
#include "FindingsPanel.h"
#include "JointPlot.h"
#include "MessageBoxCatcher.h"
#include "MireloApp.h"
#include "MireloDoc.h"
#include "PoseCheckText.h"
#include "WindowPrompts.h"
#include "WorkingFolder.h"
#include "optionDlg.h"
#include "toolDlg.h"

#include <QChart>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace {

// Returns the titles in bar order with their ampersands kept, so an expected title has to spell
// out its mnemonic, as "&Fichier" does. Separators are left out because they have no title to
// compare.
QStringList menuTitles(MireloApp& window)
{
    QStringList titles;
    for (QAction* menu : window.menuBar()->actions())
        if (!menu->isSeparator())
            titles << menu->text();
    return titles;
}

} // namespace

// Builds the window and dialogs while the French translation is loaded, then reads one sample of
// each kind of text: menu titles, a command, a status tip, a toolbar, message boxes and dialog
// labels.
TEST(Translation, FrenchLocaleGivesAFrenchWindowMessagesAndDialogs)
{
    // Started in the run folder, the window finds mirelo.fr.qm and its images there.
    const WorkingFolder runFolder(QStringLiteral(MIRELO_RUN_DIR));
    ASSERT_TRUE(runFolder.isEntered());
    // Comes before the window and the dialogs, since they fetch their texts while being built. It
    // also has to outlive them here, because the message boxes further down fetch theirs when they
    // open.
    const Translation french(QStringLiteral("fr_FR")); // found as mirelo.fr.qm
    ASSERT_TRUE(french.isLoaded());

    MireloApp window;
    EXPECT_EQ(menuTitles(window),
              (QStringList{"&Fichier", "A&ffichage", "&Simulation", "&Trajet", "&Machine", "&Outil",
                           "&Aide"}));
    EXPECT_EQ(window.command(CommandId::Compute)->text(), QStringLiteral("Calculer"));
    EXPECT_EQ(window.command(CommandId::SaveFileAs)->statusTip(),
              QStringLiteral("Enregistre le document courant sous un nouveau nom"));
    EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("Prêt."));
    // The toolbar is looked up by its object name, which stays English in any language; the title
    // it shows is what gets translated. Translating the object name would break this lookup.
    const auto* bar = window.findChild<QToolBar*>(QStringLiteral("Cas view operations"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->windowTitle(), QStringLiteral("Opérations de la vue Cascade"));

    // Has to exist before the first box opens, as it records the boxes that the next calls raise.
    // They are kept in the order raised: About, the warning, then the help of criterion 1.
    MessageBoxCatcher catcher;
    window.command(CommandId::About)->trigger();
    WindowPrompts().warn(QStringLiteral("No edge selected !"));
    optionDlg options;
    // The help button is clicked on a dialog that is not shown; click() still emits the signal
    // that opens the help box.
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

// Catches a command added or reworded without its translation. The window would not reveal this by
// failing, since Qt falls back to the English source text when a translation is absent.
TEST(Translation, EveryTextOfTheCommandTableHasItsFrenchText)
{
    QTranslator french;
    // Loaded straight into a translator that is not installed, so the lookups below ask this file
    // alone and no window is needed.
    ASSERT_TRUE(french.load(QStringLiteral("mirelo.fr"), QStringLiteral(MIRELO_RUN_DIR)));
    for (const CommandSpec& command : commandTable()) {
        for (const char* text : {command.text, command.menuText, command.accelerator,
                                 command.statusTip, command.whatsThis}) {
            // A null entry means that the command has no such text, so there is nothing to look
            // up. For the others translate() gives an empty string when the file has no entry
            // under the context "MireloApp", and that context has to match the class whose tr()
            // shows the text.
            if (text) {
                EXPECT_FALSE(french.translate("MireloApp", text).isEmpty()) << text;
            }
        }
    }
}

// The French file lies in the same folder, so this also shows that it is not picked up for a
// locale it does not belong to.
TEST(Translation, WithoutAFileForTheLocaleTheWindowStaysEnglish)
{
    // Started in the run folder, the window finds mirelo.fr.qm and its images there.
    const WorkingFolder runFolder(QStringLiteral(MIRELO_RUN_DIR));
    ASSERT_TRUE(runFolder.isEntered());
    const Translation none(QStringLiteral("xx_YY"));
    EXPECT_FALSE(none.isLoaded());
    MireloApp window;
    // One menu title and the ready message are enough to tell the language, as both differ in
    // French: "&Fichier" and "Prêt."
    EXPECT_EQ(menuTitles(window).first(), QStringLiteral("&File"));
    EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("Ready."));
}

// The check, its panel, the plot and the frame line speak French in a French window, with the
// numbers written with a point as in the rest of the window; without the translation (the
// batch installs none) the check's words are English again.
TEST(Translation, TheCheckItsPanelAndThePlotAreFrenchWithPointDecimals)
{
    // Started in the run folder, the window finds mirelo.fr.qm there.
    const WorkingFolder runFolder(QStringLiteral(MIRELO_RUN_DIR));
    ASSERT_TRUE(runFolder.isEntered());
    // Keeps the default locale so that it can be put back at the end; setDefault acts on the whole
    // process and would otherwise reach later tests. With French as the default, a number
    // formatted by that locale would read "180,0", so the expected points show that the texts do
    // not follow it.
    const QLocale systemLocale;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    PoseCheck check;
    check.poses = check.rows = 205;
    // The whole numbers are the count of poses, then the first, last and worst pose counted from
    // 0. The texts count from 1: indexes 12 to 58 read "de 13 à 59", which is 47 poses, and the
    // worst at index 12 reads "pose 13".
    check.findings.push_back(
        {FindingKind::OutsideTravel, Measure::A, 47, 12, 58, -32.1, 12, -17.1});
    check.findings.push_back({FindingKind::Jump, Measure::C, 2, 75, 76, 180.0, 76, 0.0});
    // Reaching the iteration limit has no measure and no worst value, so its 0.0 appears nowhere
    // in the summary, which gives just the number of poses.
    check.findings.push_back({FindingKind::IterationLimit, Measure::None, 3, 3, 204, 0.0, 3, 0.0});
    {
        // The braces end this object's life before the last check of the test, which needs the
        // translation gone again.
        const Translation french(QStringLiteral("fr_FR"));
        ASSERT_TRUE(french.isLoaded());
        EXPECT_EQ(checkSummary(check),
                  QString::fromUtf8(
                      "205 poses\u00a0: A hors de ses limites sur 47 poses, au pire -32.1° à la "
                      "pose 13\u00a0; bascule de C sur 2 poses, au pire 180.0° à la pose 77\u00a0; "
                      "limite d'itérations atteinte sur 3 poses"));

        FindingsPanel panel;
        panel.setCheck(check);
        EXPECT_EQ(panel.windowTitle(), QStringLiteral("Vérifier la trajectoire"));
        const QTreeWidgetItem* header = panel.list()->headerItem();
        EXPECT_EQ((QStringList{header->text(0), header->text(1), header->text(2)}),
                  (QStringList{"Constat", "Poses", "Pire"}));
        EXPECT_EQ(panel.list()->topLevelItem(0)->text(1), QStringLiteral("47 poses, de 13 à 59"));
        EXPECT_EQ(panel.list()->topLevelItem(1)->text(0), QStringLiteral("Bascule de C"));
        EXPECT_EQ(panel.tipTolerance()->text(), QStringLiteral("0.020 mm"));

        JointPlot plot;
        // Ten equal rows give flat curves. X stays at 0 while its upper limit is 307.718, so the
        // limit lies well away from the curve and the plot tells of it in the note read below.
        plot.setRows(std::vector<JointRow>(10, JointRow{0.0, 0.0, 200.0, 0.0, 0.0}),
                     TravelLimits{{-453.133, -210.309, 63.5, -15.0, -100000.0},
                                  {307.718, 219.258, 513.969, 90.0, 100000.0}});
        EXPECT_EQ(plot.windowTitle(), QStringLiteral("Axes le long de la trajectoire"));
        EXPECT_EQ(qobject_cast<QValueAxis*>(plot.chart(Joint::C)->axes(Qt::Horizontal).first())
                      ->titleText(),
                  QStringLiteral("Pose"));
        EXPECT_EQ(plot.upperLimitNote(Joint::X),
                  QStringLiteral("limite haute 307.718 mm au-dessus"));

        MireloApp window;
        MireloDoc& doc = *window.document();
        doc.machine.resetPlacements();
        doc.initPath();
        doc.initSimulation();
        // Two rows in the order X, Y, Z, A, C stand in for a computed path, so no part or solver
        // is needed. The frame count and the computed flag set below have to agree with them
        // before the check is run again.
        doc.path.jointCoordinates = std::vector<JointRow>{{10.0, -5.0, 200.0, 30.0, 45.0},
                                                          {12.5, -5.25, 201.0, -40.0, 50.0}};
        doc.frameCount = 2;
        doc.computed = true;
        doc.recheck();
        // Frames are counted from 0, so 1 is the second row and reads "Image 2 / 2". Its A of -40
        // puts it outside the travel; A in the first row is 30.
        doc.showFrameAt(1);
        EXPECT_EQ(window.frameLine()->text(),
                  QString::fromUtf8(
                      "Image 2 / 2   X 12.500  Y -5.250  Z 201.000 mm   A -40.000°  C 50.000°"
                      "  \u2014 hors des limites de course"));
    }
    // The translation is already gone here, so the same check object now gives English words: the
    // text is made at each call and not stored in the check.
    QLocale::setDefault(systemLocale);
    EXPECT_TRUE(checkSummary(check).startsWith(
        QStringLiteral("205 poses: A outside its limits at 47 poses")));
}

// The shapes the collision check cannot use are named in French, with the numbers the check
// found; without the translation they read as the engine writes them.
TEST(Translation, ShapesTheCollisionCheckCannotUseAreNamedInFrench)
{
    using collision::Body;
    using collision::ShapeProblem;
    const WorkingFolder runFolder(QStringLiteral(MIRELO_RUN_DIR));
    ASSERT_TRUE(runFolder.isEntered());
    CollisionFindings findings;
    findings.run = true;
    // Each problem carries its ready English sentence and also the numbers in it as separate
    // fields. The French line is put together from the fields, so both have to tell the same: 2 of
    // 6 faces, or 20 mm and 5 mm.
    findings.problems = {
        {.body = Body::Part,
         .text = "the part: 2 of its 6 faces could not be meshed, the rest of it is checked",
         .kind = ShapeProblem::FacesNotMeshed,
         .restChecked = true,
         .facesNotMeshed = 2,
         .faces = 6},
        {.body = Body::Tool,
         .text = "the tool: a diameter of 20 mm and a length of 5 mm make no ball-end mill, it "
                 "is not checked",
         .kind = ShapeProblem::UnusableTool,
         .toolDiameter = 20.0,
         .toolLength = 5.0}};
    // Taken before the translation is created, since that one stays in force to the end of the
    // test. Without it the titles have to equal the engine's sentences letter for letter.
    const std::vector<FindingLine> english = collisionLines(findings);
    ASSERT_EQ(english.size(), 2u);
    EXPECT_EQ(english[0].title.toStdString(), findings.problems[0].text);
    EXPECT_EQ(english[1].title.toStdString(), findings.problems[1].text);
    const Translation french(QStringLiteral("fr_FR"));
    ASSERT_TRUE(french.isLoaded());
    const std::vector<FindingLine> lines = collisionLines(findings);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].title,
              QString::fromUtf8("la pièce\u00a0: 2 de ses 6 faces n'ont pas pu être maillées, le "
                                "reste est vérifié"));
    EXPECT_EQ(lines[1].title,
              QString::fromUtf8("l'outil\u00a0: un diamètre de 20 mm et une longueur de 5 mm ne "
                                "font pas une fraise à bout sphérique, il n'est pas vérifié"));
}
