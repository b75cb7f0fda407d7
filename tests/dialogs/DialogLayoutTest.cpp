// Window and widget properties of the dialogs, and the translation context of their texts.
#include "machineDlg.h"
#include "optionDlg.h"
#include "placementDlg.h"
#include "pointDlg.h"
#include "toolDlg.h"

#include "DialogDriver.h"
#include "MessageBoxCatcher.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Factory = std::function<std::unique_ptr<QDialog>(const char* name)>;

// Makes a modal dialog of that class with the given object name (none for the default).
template <class Dialog> Factory factory()
{
    // The arguments are no parent, the object name and the modal flag. A null name leaves the
    // dialog its default one.
    return [](const char* name) { return std::make_unique<Dialog>(nullptr, name, true); };
}

// What a dialog must look like as built, before it is ever shown.
struct WindowCase
{
    // A factory rather than a dialog, so that each check gets a fresh one and the table itself
    // creates no widgets.
    Factory make;
    const char* defaultName;
    QSize size;
    const char* caption;
};

TEST(DialogLayout, WindowsHaveTheirNamesSizesAndCaptions)
{
    // The default name is not always the class name: optionDlg calls itself Form1, and its caption
    // says the same.
    const WindowCase cases[] = {
        {factory<machineDlg>(), "machineDlg", {587, 418}, "Machine edit"},
        {factory<optionDlg>(), "Form1", {511, 333}, "Form1"},
        {factory<pointDlg>(), "pointDlg", {255, 154}, "Point edit"},
        {factory<toolDlg>(), "toolDlg", {178, 111}, "Tool edit"},
        {factory<placementDlg>(), "placementDlg", {215, 175}, "Part placement"},
    };
    for (const WindowCase& c : cases) {
        const auto dialog = c.make(nullptr);
        EXPECT_EQ(dialog->objectName(), QString::fromLatin1(c.defaultName));
        EXPECT_EQ(dialog->size(), c.size) << c.defaultName;
        EXPECT_EQ(dialog->windowTitle(), QString::fromLatin1(c.caption)) << c.defaultName;
        EXPECT_TRUE(dialog->isModal()) << c.defaultName;
        // A second dialog, made with a name, shows that the given name replaces the default.
        EXPECT_EQ(c.make("chosen")->objectName(), QStringLiteral("chosen"));
    }
}

// One widget with its expected class, direct parent, text and place.
struct WidgetCase
{
    Factory make;
    const char* name;
    const char* className;
    const char* parentName;
    const char* text; // "text" property, or "title" for a group box
    // Relative to the parent widget, not to the dialog: xminEdit at (10, 100) is measured from the
    // corner of GroupBox2.
    QRect geometry;
};

TEST(DialogLayout, RepresentativeWidgetsSitWhereTheyShould)
{
    // A sample from each dialog, with widgets placed directly in the dialog and, for machineDlg
    // and optionDlg, widgets inside group boxes. Edits are expected to be empty, as no values have
    // been set.
    const WidgetCase cases[] = {
        {factory<machineDlg>(),
         "GroupBox2",
         "QGroupBox",
         "machineDlg",
         "Extreme joint coordinates",
         {345, 10, 240, 235}},
        {factory<machineDlg>(), "xminEdit", "QLineEdit", "GroupBox2", "", {10, 100, 60, 22}},
        {factory<machineDlg>(), "zLabel", "QLabel", "GroupBox2", "<= Z <= [mm]", {80, 165, 76, 15}},
        {factory<machineDlg>(),
         "dLabel",
         "QLabel",
         "GroupBox2",
         "Distance d=89.96172 [mm]",
         {65, 205, 170, 15}},
        {factory<machineDlg>(),
         "ratesBox",
         "QGroupBox",
         "machineDlg",
         "Rapid rates",
         {345, 250, 240, 118}},
        {factory<machineDlg>(), "okButton", "QPushButton", "machineDlg", "OK", {425, 380, 80, 28}},
        {factory<optionDlg>(),
         "rmr2Radio",
         "QRadioButton",
         "methodGroup",
         "Resolve motion rate with criteria",
         {10, 80, 200, 20}},
        {factory<optionDlg>(), "maxiterEdit", "QLineEdit", "rmrGroup", "", {120, 60, 90, 22}},
        {factory<optionDlg>(),
         "help2Button",
         "QPushButton",
         "criteriaGroup",
         "Help",
         {100, 60, 50, 20}},
        {factory<optionDlg>(),
         "commentLabel",
         "QLabel",
         "criteriaGroup",
         "Weight factors for optimisation process:\ntool orientation vs joint displacements",
         {10, 140, 217, 30}},
        {factory<optionDlg>(), "okButton", "QPushButton", "Form1", "OK", {210, 270, 70, 28}},
        {factory<optionDlg>(),
         "exactStepsCheck",
         "QCheckBox",
         "Form1",
         "Exact angle steps",
         {20, 274, 180, 20}},
        {factory<optionDlg>(),
         "continuousRotaryCheck",
         "QCheckBox",
         "Form1",
         "Continuous rotary axes",
         {300, 274, 200, 20}},
        {factory<optionDlg>(),
         "outwardNormalsCheck",
         "QCheckBox",
         "Form1",
         "Normals out of the material",
         {20, 304, 220, 20}},
        {factory<pointDlg>(), "ozLabel", "QLabel", "pointDlg", "oZ", {140, 70, 16, 21}},
        {factory<pointDlg>(), "pyEdit", "QLineEdit", "pointDlg", "", {30, 40, 70, 22}},
        {factory<pointDlg>(), "okButton", "QPushButton", "pointDlg", "OK", {90, 110, 80, 30}},
        {factory<toolDlg>(), "lLabel", "QLabel", "toolDlg", "Length [mm]", {5, 40, 85, 15}},
        {factory<toolDlg>(), "dEdit", "QLineEdit", "toolDlg", "", {95, 10, 70, 22}},
        {factory<placementDlg>(), "cLabel", "QLabel", "placementDlg", "C [deg]", {5, 104, 80, 15}},
        {factory<placementDlg>(), "zEdit", "QLineEdit", "placementDlg", "", {90, 70, 90, 22}},
        {factory<placementDlg>(),
         "tableButton",
         "QPushButton",
         "placementDlg",
         "On the table",
         {10, 137, 110, 28}},
    };
    for (const WidgetCase& c : cases) {
        const auto dialog = c.make(nullptr);
        // The search goes through all levels of children, so finding the widget says nothing about
        // its parent; that is checked separately below.
        const auto* widget = dialog->findChild<QWidget*>(c.name);
        // Ends the test at the first missing widget, as everything below dereferences it.
        ASSERT_NE(widget, nullptr) << c.name;
        // Compares the exact class name, so a subclass with its own meta-object would fail even
        // though it behaves the same.
        EXPECT_STREQ(widget->metaObject()->className(), c.className) << c.name;
        EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromLatin1(c.parentName))
            << c.name;
        // A group box has no "text" property, and reading a missing property gives an empty
        // string, so its title has to be asked for by its own name.
        const char* property = widget->inherits("QGroupBox") ? "title" : "text";
        EXPECT_EQ(widget->property(property).toString(), QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
    }
}

// Every dialog of the program, for the checks that apply to all of them.
const struct
{
    Factory make;
    const char* name;
} everyDialog[] = {{factory<machineDlg>(), "machineDlg"},
                   {factory<optionDlg>(), "optionDlg"},
                   {factory<pointDlg>(), "pointDlg"},
                   {factory<toolDlg>(), "toolDlg"},
                   {factory<placementDlg>(), "placementDlg"}};

TEST(DialogLayout, WindowsCannotBeResized)
{
    for (const auto& d : everyDialog) {
        const auto dialog = d.make(nullptr);
        // Equal minimum and maximum sizes leave the user nothing to drag; both must also match the
        // size that the dialog is built with.
        EXPECT_EQ(dialog->minimumSize(), dialog->size()) << d.name;
        EXPECT_EQ(dialog->maximumSize(), dialog->size()) << d.name;
    }
}

TEST(DialogLayout, EnterPressesOkWhereverTheFocusIs)
{
    for (const auto& d : everyDialog) {
        const auto dialog = d.make(nullptr);
        // Created before the dialog runs, so that a message box raised by OK is noticed.
        MessageBoxCatcher catcher;
        // If Enter leaves the dialog open, the driver closes it with -1, so the comparison with
        // Accepted fails instead of the test hanging.
        const int result = dialogdriver::exec(*dialog, [](QDialog& shown) {
            QWidget* focus = shown.focusWidget();
            // The key goes to the widget that has the focus when the dialog opens, or to the
            // dialog itself when none has.
            QTest::keyClick(focus ? focus : &shown, Qt::Key_Return);
        });
        EXPECT_EQ(result, QDialog::Accepted) << d.name;
        // OK must accept the untouched values without any message.
        EXPECT_TRUE(catcher.boxes().empty()) << d.name;
    }
}

// The texts of the labels and buttons that do not fit their widgets, as "name: text".
QStringList clippedTexts(QDialog& dialog)
{
    // Gathers every misfit instead of stopping at the first, so that one run shows all the texts
    // to shorten.
    QStringList clipped;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        // The area inside the label's frame and margins, which is what the text can use.
        const QRect room = label->contentsRect();
        // Line breaks in the text count, so the two lines of commentLabel must fit its height of
        // 30 as well as its width.
        const QRect needed =
            label->fontMetrics().boundingRect(room, int(label->alignment()), label->text());
        if (needed.width() > room.width() || needed.height() > room.height())
            clipped << label->objectName() + QStringLiteral(": ") + label->text();
    }
    // A radio button needs its indicator beside the text; a push button its text and a frame
    // (its size hint asks for a minimum width besides).
    for (const QRadioButton* radio : dialog.findChildren<QRadioButton*>())
        if (radio->sizeHint().width() > radio->width())
            clipped << radio->objectName() + QStringLiteral(": ") + radio->text();
    // Allows 8 pixels for the frame: on a button 110 wide a text of 102 just fits, as 102 + 8 is
    // not above 110, while one of 103 is reported.
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->fontMetrics().horizontalAdvance(button->text()) + 8 > button->width())
            clipped << button->objectName() + QStringLiteral(": ") + button->text();
    return clipped;
}

TEST(DialogLayout, LabelsAndButtonsHoldTheirTextsInEnglishAndFrench)
{
    QTranslator french;
    // Asserted, because without the file the French pass would measure the English texts again and
    // pass for nothing.
    ASSERT_TRUE(french.load(QStringLiteral("mirelo.fr"), QStringLiteral(MIRELO_RUN_DIR)));
    // English has to come first: the translator is installed at the start of the second pass and
    // stays until the end of the test.
    for (const bool inFrench : {false, true}) {
        if (inFrench)
            QCoreApplication::installTranslator(&french);
        for (const auto& d : everyDialog) {
            // Made anew in each pass, after the translator is in place, so that texts set while
            // the dialog is built are already translated.
            const auto dialog = d.make(nullptr);
            // Comparing the joined list with an empty string makes a failure print the widgets and
            // texts that do not fit.
            EXPECT_EQ(clippedTexts(*dialog).join(QStringLiteral("; ")).toStdString(), "")
                << d.name << (inFrench ? " in French" : "");
        }
    }
    // The tests share one application, so a translator left installed would change the texts that
    // later tests expect.
    QCoreApplication::removeTranslator(&french);
}

TEST(DialogLayout, ReadOnlyWeightOfTheJoints)
{
    optionDlg dialog;
    // The joint weight can be read but not typed, while the tool weight next to it stays editable.
    EXPECT_TRUE(dialog.findChild<QWidget*>("wfjointEdit")->property("readOnly").toBool());
    EXPECT_FALSE(dialog.findChild<QWidget*>("wftoolEdit")->property("readOnly").toBool());
}

// Answers every lookup with the context and the source text, so a test sees which context a
// text was translated in.
class ContextMarker : public QTranslator
{
public:
    // A QTranslator that has loaded no file reports itself empty; this one has an answer for every
    // lookup without a file.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // For context toolDlg and source OK this gives "[toolDlg] OK". Both arguments go in at
        // once, so a percent sign followed by a digit in the source text is left alone.
        return QStringLiteral("[%1] %2").arg(QLatin1String(context), QString::fromUtf8(source));
    }
};

TEST(DialogLayout, TextsAreTranslatedInTheDialogsOwnContext)
{
    ContextMarker marker;
    // Installed before any dialog is made, as the texts are looked up while the dialogs are built.
    QCoreApplication::installTranslator(&marker);
    // The context is the class name even where the object name differs: optionDlg is named Form1,
    // yet its texts must carry [optionDlg].
    const struct
    {
        Factory make;
        const char* widget;
        const char* caption;
        const char* text;
    } cases[] = {
        {factory<machineDlg>(), "cLabel", "[machineDlg] Machine edit",
         "[machineDlg] <= C <= [deg]"},
        {factory<optionDlg>(), "invkinRadio", "[optionDlg] Form1",
         "[optionDlg] Inverse kinematics"},
        {factory<optionDlg>(), "exactStepsCheck", "[optionDlg] Form1",
         "[optionDlg] Exact angle steps"},
        {factory<optionDlg>(), "continuousRotaryCheck", "[optionDlg] Form1",
         "[optionDlg] Continuous rotary axes"},
        {factory<optionDlg>(), "outwardNormalsCheck", "[optionDlg] Form1",
         "[optionDlg] Normals out of the material"},
        {factory<pointDlg>(), "pxLabel", "[pointDlg] Point edit", "[pointDlg] pX"},
        {factory<toolDlg>(), "okButton", "[toolDlg] Tool edit", "[toolDlg] OK"},
        {factory<placementDlg>(), "tableButton", "[placementDlg] Part placement",
         "[placementDlg] On the table"},
    };
    for (const auto& c : cases) {
        const auto dialog = c.make(nullptr);
        // The caption and one widget's text are checked for each dialog, as each is set by a
        // lookup of its own.
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(dialog->findChild<QWidget*>(c.widget)->property("text").toString(),
                  QString::fromUtf8(c.text));
    }
    // Puts the plain texts back for the tests that run after this one.
    QCoreApplication::removeTranslator(&marker);
}

} // namespace
