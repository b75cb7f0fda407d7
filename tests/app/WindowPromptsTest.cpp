// The window's answers to the document: the message boxes, file, number and colour dialogs,
// the edit dialogs and the progress dialog, with the texts the user sees.
#include "WindowPrompts.h"
#include "DialogAnswerer.h"
#include "KorlanMachine.h"
#include "MessageBoxCatcher.h"
#include "MireloApp.h"
#include "MireloDoc.h"
#include "PathTreeView.h"
#include "PlacedPart.h"
#include "SampleParts.h"
#include "machineDlg.h"
#include "optionDlg.h"
#include "placementDlg.h"
#include "pointDlg.h"
#include "toolDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// A warning is given its text alone and gets the caption "Warning"; an information box gets both
// from the caller. The catcher's summary joins the two as "caption: text".
TEST(WindowPrompts, MessagesShowTheirCaptionTextAndIcon)
{
    WindowPrompts prompts;
    MessageBoxCatcher catcher;
    prompts.warn(QStringLiteral("No edge selected !"));
    prompts.inform(QStringLiteral("Number of iterations"), QStringLiteral("Minimum"));
    ASSERT_EQ(catcher.boxes().size(), 2u);
    EXPECT_EQ(catcher.summary(),
              (QStringList{"Warning: No edge selected !", "Number of iterations: Minimum"}));
    EXPECT_EQ(catcher.boxes()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(catcher.boxes()[1].icon, QMessageBox::Information);
}

// Goes through both buttons with the same question, so the result is shown to depend on the button
// pressed and not on the box having been closed.
TEST(WindowPrompts, ConfirmIsTrueOnlyForOk)
{
    WindowPrompts prompts;
    for (const QMessageBox::StandardButton pressed : {QMessageBox::Ok, QMessageBox::Cancel}) {
        // Set up before the question is asked, because confirm() does not return until its box is
        // closed. The expectations inside run while the box is open, and answered() below proves
        // that they ran at all.
        DialogAnswerer<QMessageBox> user([&](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Quit..."));
            EXPECT_EQ(box.text(), QStringLiteral("Do your really want to quit?"));
            EXPECT_EQ(box.standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
            box.button(pressed)->click();
        });
        const bool confirmed = prompts.confirm(QStringLiteral("Quit..."),
                                               QStringLiteral("Do your really want to quit?"));
        ASSERT_TRUE(user.answered());
        EXPECT_EQ(confirmed, pressed == QMessageBox::Ok);
    }
}

// Covers opening, saving and a dialog the user gives up. The filter text reaches the dialog
// unchanged, and the accept mode tells an open dialog from a save dialog.
TEST(WindowPrompts, FileDialogsUseTheFilterAndGiveTheChosenName)
{
    WindowPrompts prompts;
    const QString plate = QStringLiteral(MIRELO_DATA_DIR "/parts/plate.brep");
    {
        DialogAnswerer<QFileDialog> user([&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
            EXPECT_EQ(dialog.nameFilters(), QStringList{"File (*.brep *.step *.stp)"});
            DialogAnswerer<QFileDialog>::chooseFile(dialog, plate);
            // QFileDialog makes its own accept() protected, while in QDialog it is public. The
            // cast gets past the access check, and as the function is virtual the file dialog's
            // version still runs.
            static_cast<QDialog&>(dialog).accept();
        });
        EXPECT_EQ(prompts.askOpenFileName(QStringLiteral("File (*.brep *.step *.stp)")), plate);
    }
    QTemporaryDir dir;
    // A name in a folder that is still empty: saving has to accept a file that does not exist yet,
    // unlike the open dialog above, which is given an existing part.
    const QString saved = dir.filePath(QStringLiteral("run.sim"));
    {
        DialogAnswerer<QFileDialog> user([&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(dialog.nameFilters(), QStringList{"File (*.sim)"});
            DialogAnswerer<QFileDialog>::chooseFile(dialog, saved);
            static_cast<QDialog&>(dialog).accept();
        });
        EXPECT_EQ(prompts.askSaveFileName(QStringLiteral("File (*.sim)")), saved);
    }
    DialogAnswerer<QFileDialog> user([](QFileDialog& dialog) { dialog.reject(); });
    // An empty name is how the caller learns that the user gave up. The check after it makes sure
    // that a dialog was really shown and rejected.
    EXPECT_TRUE(prompts.askSaveFileName(QStringLiteral("File (*.sim)")).isEmpty());
    EXPECT_TRUE(user.answered());
}

TEST(WindowPrompts, NumberDialogStartsAtTheValueWithinTheRange)
{
    WindowPrompts prompts;
    {
        DialogAnswerer<QInputDialog> user([](QInputDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Animation delay"));
            EXPECT_EQ(dialog.labelText(), QStringLiteral("delay"));
            EXPECT_EQ(dialog.intValue(), 20);
            EXPECT_EQ(dialog.intMinimum(), 0);
            EXPECT_EQ(dialog.intMaximum(), 1000);
            dialog.setIntValue(250);
            dialog.accept();
        });
        // The last three numbers are the starting value and the two ends of the range, in that
        // order: 20 within 0 to 1000. The 250 set in the dialog comes back as the result.
        EXPECT_EQ(prompts.askNumber(QStringLiteral("Animation delay"), QStringLiteral("delay"), 20,
                                    0, 1000),
                  250);
    }
    // Rejecting gives a result that tests as false, not the starting value of 20, so a caller can
    // tell a cancelled dialog from one accepted unchanged.
    DialogAnswerer<QInputDialog> user([](QInputDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(
        prompts.askNumber(QStringLiteral("Animation delay"), QStringLiteral("delay"), 20, 0, 1000));
    EXPECT_TRUE(user.answered());
}

// A length is typed with a decimal point whatever the user's language, as every number of the
// program is.
TEST(WindowPrompts, LengthDialogTakesADecimalPointInAnyLanguage)
{
    const QLocale before;
    // With a French default a spin box would by itself show "1,000" and expect a comma. The test
    // therefore fails if the dialog stops setting its own number format.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    WindowPrompts prompts;
    {
        DialogAnswerer<QInputDialog> user([](QInputDialog& dialog) {
            EXPECT_EQ(dialog.doubleValue(), 1.0);
            EXPECT_EQ(dialog.doubleMinimum(), 0.0);
            EXPECT_EQ(dialog.doubleMaximum(), 100.0);
            auto* box = dialog.findChild<QDoubleSpinBox*>();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), QStringLiteral("1.000"));
            // Selecting everything first makes the typed text replace "1.000". The keys are sent
            // one at a time so that they pass the box's own validation, which setting the value
            // directly would skip.
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("0.25"));
            dialog.accept();
        });
        EXPECT_EQ(prompts.askLength(QStringLiteral("Open G-code"), QStringLiteral("step"), 1.0, 0.0,
                                    100.0),
                  0.25);
    }
    // The default locale is shared by the whole process, so it is put back as soon as the part
    // that depends on it is over.
    QLocale::setDefault(before);
    DialogAnswerer<QInputDialog> user([](QInputDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(
        prompts.askLength(QStringLiteral("Open G-code"), QStringLiteral("step"), 1.0, 0.0, 100.0));
    EXPECT_TRUE(user.answered());
}

// The three channels are checked with different values, 255, 128 and 0, so that two of them
// swapped would be noticed. A rejected dialog gives no colour at all, which differs from the black
// it starts with.
TEST(WindowPrompts, ColourDialogStartsAtBlack)
{
    WindowPrompts prompts;
    {
        DialogAnswerer<QColorDialog> user([](QColorDialog& dialog) {
            EXPECT_EQ(dialog.currentColor(), QColor(0, 0, 0));
            dialog.setCurrentColor(QColor(255, 128, 0));
            static_cast<QDialog&>(dialog).accept();
        });
        const std::optional<RgbColour> colour = prompts.askColour();
        ASSERT_TRUE(colour.has_value());
        EXPECT_EQ(colour->red, 255);
        EXPECT_EQ(colour->green, 128);
        EXPECT_EQ(colour->blue, 0);
    }
    DialogAnswerer<QColorDialog> user([](QColorDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(prompts.askColour().has_value());
    EXPECT_TRUE(user.answered());
}

namespace {

// The options a new document starts with, for the options dialog to show.
SolverOptions startingOptions()
{
    // The values are matched to the fields by position: after the method and the criteria come the
    // precision, the discretisation of 50, the iteration limit of 10000, the largest deviation of
    // 15 and the orientation factor of 0.8. A field inserted in the struct would shift them.
    return {SolverMethod::ResolvedMotionRate,
            CriteriaKind::MiddleOfRanges,
            0.0001,
            50,
            10000,
            15.0,
            0.8,
            false,
            false,
            false};
}

} // namespace

// Changes four settings and leaves the others, so it shows both that choices are taken over and
// that untouched values survive the trip through the dialog.
TEST(WindowPrompts, OptionsDialogGivesTheChoicesMade)
{
    WindowPrompts prompts;
    SolverOptions options = startingOptions();
    DialogAnswerer<optionDlg> user([](optionDlg& dialog) {
        dialog.findChild<QRadioButton*>(QStringLiteral("rmr2Radio"))->click();
        dialog.findChild<QRadioButton*>(QStringLiteral("criteria2Radio"))->click();
        // The dialog takes this factor as a percentage: 35 typed here comes back as 0.35. The
        // comparison below allows for rounding because of that conversion.
        DialogAnswerer<optionDlg>::type(dialog, "wftoolEdit", QStringLiteral("35"));
        DialogAnswerer<optionDlg>::type(dialog, "discretEdit", QStringLiteral("12"));
        DialogAnswerer<optionDlg>::pressOk(dialog);
    });
    ASSERT_TRUE(prompts.editOptions(options));
    EXPECT_EQ(options.method, SolverMethod::ResolvedMotionRateCriteria);
    EXPECT_EQ(options.criteria, CriteriaKind::MeanPose);
    EXPECT_EQ(options.discretisation, 12);
    EXPECT_DOUBLE_EQ(options.orientationFactor, 0.35);
    // These were not touched in the dialog, so they have to come back exactly as they went in,
    // even a value as small as 0.0001.
    EXPECT_EQ(options.precision, 0.0001);
    EXPECT_EQ(options.maxIter, 10000u);
    EXPECT_EQ(options.maxDeviation, 15.0);
}

TEST(WindowPrompts, MachineLimitsComeBackRoundedToSixDigits)
{
    WindowPrompts prompts;
    const KorlanMachine machine;
    // Filled by position as pairs of minimum and maximum, in the order C, A, X, Y, Z and not X
    // first. A pair out of place would compile all the same.
    MachineLimits limits{machine.Cmin, machine.Cmax, machine.Amin, machine.Amax, machine.Xmin,
                         machine.Xmax, machine.Ymin, machine.Ymax, machine.Zmin, machine.Zmax};
    // Nothing is typed, just OK pressed, so a difference between what went in and what comes back
    // stems from the dialog's own conversion to text and back.
    DialogAnswerer<machineDlg> user(
        [](machineDlg& dialog) { DialogAnswerer<machineDlg>::pressOk(dialog); });
    ASSERT_TRUE(prompts.editMachine(limits));
    // Compared exactly, since a number read from six digits is the same double as the literal
    // here. The C limit of -100000 has six digits before the point and comes back whole.
    EXPECT_EQ(limits.Xmin, -453.133);
    EXPECT_EQ(limits.Xmax, 307.718);
    EXPECT_EQ(limits.Zmax, 513.969);
    EXPECT_EQ(limits.Cmin, -100000.0);
}

TEST(WindowPrompts, PointAndToolDialogsGiveWhatWasTyped)
{
    WindowPrompts prompts;
    // A position followed by a direction. One field of each is edited, and the other four have to
    // keep their values.
    PoseValues pose{1, 2, 3, 0, 0, 1};
    DialogAnswerer<pointDlg> pointUser([](pointDlg& dialog) {
        DialogAnswerer<pointDlg>::type(dialog, "pxEdit", QStringLiteral("12"));
        DialogAnswerer<pointDlg>::type(dialog, "oxEdit", QStringLiteral("0.5"));
        DialogAnswerer<pointDlg>::pressOk(dialog);
    });
    ASSERT_TRUE(prompts.editPoint(pose));
    // The direction comes back as typed: (0.5, 0, 1) is longer than 1, so the dialog does not
    // scale it to unit length.
    EXPECT_EQ((std::vector{pose.px, pose.py, pose.pz, pose.ox, pose.oy, pose.oz}),
              (std::vector<double>{12, 2, 3, 0.5, 0, 1}));

    ToolSize tool{19.05, 161.3662};
    DialogAnswerer<toolDlg> toolUser([](toolDlg& dialog) {
        DialogAnswerer<toolDlg>::type(dialog, "lEdit", QStringLiteral("120"));
        DialogAnswerer<toolDlg>::pressOk(dialog);
    });
    ASSERT_TRUE(prompts.editTool(tool));
    EXPECT_EQ(tool.diameter, 19.05);
    EXPECT_EQ(tool.length, 120.0);
}

// In each of the four dialogs something is changed before it is rejected, so the test would notice
// a dialog that writes into the caller's values while the user is still editing.
TEST(WindowPrompts, EditDialogsClosedWithoutOkChangeNothing)
{
    WindowPrompts prompts;
    SolverOptions options = startingOptions();
    {
        DialogAnswerer<optionDlg> user([](optionDlg& dialog) {
            dialog.findChild<QRadioButton*>(QStringLiteral("invkinRadio"))->click();
            dialog.reject();
        });
        EXPECT_FALSE(prompts.editOptions(options));
        EXPECT_EQ(options.method, SolverMethod::ResolvedMotionRate);
    }
    {
        // Each pair has its own size, so a value read from the wrong field would show: X is the
        // third pair, which makes its minimum -3.
        MachineLimits limits{-1, 1, -2, 2, -3, 3, -4, 4, -5, 5};
        DialogAnswerer<machineDlg> user([](machineDlg& dialog) {
            DialogAnswerer<machineDlg>::type(dialog, "xminEdit", QStringLiteral("-7"));
            dialog.reject();
        });
        EXPECT_FALSE(prompts.editMachine(limits));
        EXPECT_EQ(limits.Xmin, -3);
    }
    {
        PoseValues pose{1, 2, 3, 0, 0, 1};
        DialogAnswerer<pointDlg> user([](pointDlg& dialog) {
            DialogAnswerer<pointDlg>::type(dialog, "pxEdit", QStringLiteral("12"));
            dialog.reject();
        });
        EXPECT_FALSE(prompts.editPoint(pose));
        EXPECT_EQ(pose.px, 1);
    }
    ToolSize tool{19.05, 161.3662};
    DialogAnswerer<toolDlg> user([](toolDlg& dialog) {
        DialogAnswerer<toolDlg>::type(dialog, "lEdit", QStringLiteral("120"));
        dialog.reject();
    });
    EXPECT_FALSE(prompts.editTool(tool));
    // The length keeps its seven digits, so a rejected dialog does not write back even a rounded
    // copy of the value it showed.
    EXPECT_EQ(tool.length, 161.3662);
}

// The window answers its document: Compute shows "Operation in progress", whose Cancel stops
// the run at the next point.
TEST(WindowPrompts, CancelInTheProgressDialogStopsTheRun)
{
    MireloApp window; // never shown: that would make the 3D viewer
    MireloDoc& doc = *window.document();
    doc.machine.resetPlacements();
    doc.initPath();
    doc.initSimulation();
    // Set before the face is added. The path then runs along the outer wire of the cylinder face,
    // which gives the solver a run of points that can be stopped part of the way.
    doc.pathMode = PathKind::OuterWire;
    doc.setOrUnsetPathFace(sampleFace("cylinder-cap.brep", GeomAbs_Cylinder), true);
    doc.path.method = SolverMethod::ResolvedMotionRateCriteria;
    bool sawDialog = false;
    // Has to be queued before the compute starts, as slotCompute() returns only when the run is
    // over. The timer fires as soon as the run lets events through, and by then the progress
    // dialog is open.
    QTimer::singleShot(0, &doc, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(widget)) {
                sawDialog = progress->labelText() == QStringLiteral("Operation in progress");
                // QProgressDialog gives no access to its cancel button, so it is searched for by
                // its text. This relies on the window being in English.
                for (QPushButton* button : progress->findChildren<QPushButton*>())
                    if (button->text() == QStringLiteral("Cancel"))
                        button->click();
            }
    });
    doc.slotCompute();
    EXPECT_TRUE(sawDialog);
    // A stopped run does not count as computed, yet the rows solved before the stop are kept.
    // There are fewer of them than path points, so code that reads them has to go by their own
    // number.
    EXPECT_FALSE(doc.computed);
    ASSERT_TRUE(doc.path.jointCoordinates.has_value());
    EXPECT_LT(doc.path.jointCoordinates->size(), doc.path.points.size());
}

// Options > "Exact angle steps", "Continuous rotary axes" and "Normals out of the material" as
// the document's options: each box opens as the document has it, and what the user leaves in
// it on OK is the document's option from then on.
TEST(WindowPrompts, TheOptionBoxesShowAndSetTheDocumentsOptions)
{
    MireloApp window; // never shown: that would make the 3D viewer
    MireloDoc& doc = *window.document();
    doc.initPath();
    doc.initSimulation();
    const struct
    {
        const char* box;
        // A pointer to member lets one loop read and set a different option for each box, so the
        // three share the same steps.
        bool KorlanPath::*option;
    } boxes[] = {{"exactStepsCheck", &KorlanPath::exactAngleSteps},
                 {"continuousRotaryCheck", &KorlanPath::continuousRotary},
                 {"outwardNormalsCheck", &KorlanPath::outwardNormals}};
    for (const auto& c : boxes)
        for (const bool documentHasIt : {true, false}) {
            doc.path.*c.option = documentHasIt;
            // Starts as the opposite of what is expected, so the comparison below cannot pass
            // unless the box was really read.
            bool shownTicked = !documentHasIt;
            DialogAnswerer<optionDlg> user([&](optionDlg& dialog) {
                auto* box = dialog.findChild<QCheckBox*>(QLatin1String(c.box));
                shownTicked = box->isChecked();
                // One click turns the box over: an option that was true opens ticked, is unticked
                // here and is false after OK. Starting from false it goes the other way.
                box->click();
                DialogAnswerer<optionDlg>::pressOk(dialog);
            });
            doc.slotOptions();
            ASSERT_TRUE(user.answered()) << c.box;
            EXPECT_EQ(shownTicked, documentHasIt) << c.box;
            EXPECT_EQ(doc.path.*c.option, !documentHasIt) << c.box;
        }
}

// Machine > "Place the part...": the dialog opens at the document's placement, its "On the
// table" measures the part read, and what OK gives places the part, which the status bar and
// the path panel then show.
TEST(WindowPrompts, ThePlacementDialogPlacesThePartAndTheWindowShowsIt)
{
    // The window looks for its images relative to the working directory, so this comes before it
    // is built.
    QDir::setCurrent(QStringLiteral(MIRELO_RUN_DIR));
    MireloApp window; // never shown: that would make the 3D viewer
    MireloDoc& doc = *window.document();
    doc.machineDirectory = QStringLiteral(MIRELO_DATA_DIR "/machine");
    ASSERT_TRUE(doc.newDocumentFromFile(samplePartFile("plate.brep")));
    // The window is not on screen, so isVisible() would be false whatever the line's state.
    // isVisibleTo() tells whether the line would show if the window did.
    EXPECT_FALSE(window.placementLine()->isVisibleTo(&window));
    // Four different numbers for X, Y, Z and C, so that the dialog's fields, read below before
    // anything is typed, show if two of them were swapped.
    ASSERT_TRUE(doc.placePart({5, 6, 7, 8}));

    QStringList shown;
    DialogAnswerer<placementDlg> user([&](placementDlg& dialog) {
        for (const char* edit : {"xEdit", "yEdit", "zEdit", "cEdit"})
            shown << dialog.findChild<QLineEdit*>(QString::fromLatin1(edit))->text();
        // The angle is typed before the table button is pressed, because the position on the table
        // is measured for the part as turned by it. The expected placement below is worked out for
        // the same 90 degrees.
        DialogAnswerer<placementDlg>::type(dialog, "cEdit", QStringLiteral("90"));
        dialog.findChild<QPushButton*>(QStringLiteral("tableButton"))->click();
        DialogAnswerer<placementDlg>::pressOk(dialog);
    });
    window.command(CommandId::PlacePart)->trigger();
    ASSERT_TRUE(user.answered());
    EXPECT_EQ(shown, (QStringList{"5", "6", "7", "8"}));
    const std::optional<PartPlacement> onTable =
        placedpart::onTheTable(samplePart("plate.brep"), 90.0);
    ASSERT_TRUE(onTable);
    EXPECT_TRUE(doc.partPlacement() == *onTable);

    const QString text = MireloDoc::placementText(*onTable);
    EXPECT_TRUE(text.endsWith(QStringLiteral("mm, C 90\u00B0"))) << text.toStdString();
    EXPECT_TRUE(window.placementLine()->isVisibleTo(&window));
    EXPECT_EQ(window.placementLine()->text(), text);
    // The tree item is kept and read again after the next placement, so the panel has to update
    // its children and not replace the item itself.
    const QTreeWidgetItem* partLine = window.pathTree()->partLine();
    ASSERT_NE(partLine, nullptr);
    ASSERT_EQ(partLine->childCount(), 2);
    EXPECT_EQ(partLine->child(0)->text(0), QStringLiteral("plate.brep"));
    EXPECT_EQ(partLine->child(1)->text(0), text);

    // The default placement counts as not placed: the status line is hidden again and the part's
    // entry goes from two children to one, the file name.
    ASSERT_TRUE(doc.placePart({}));
    EXPECT_FALSE(window.placementLine()->isVisibleTo(&window));
    EXPECT_EQ(partLine->childCount(), 1);
}
