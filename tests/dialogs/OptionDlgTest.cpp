// The options dialog: radio buttons that exclude each other, the complementary weight
// percentages, help boxes that change nothing, values back on OK only.
#include "optionDlg.h"
#include "DialogDriver.h"
#include "MessageBoxCatcher.h"

#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cfloat>

#include <cstdint>

namespace {

// The values the dialog holds, compared in one go.
struct Options
{
    int method;
    int criteria;
    double precision;
    int discretisation;
    std::uint32_t maxIter;
    double maxDeviation;
    double orientationFactor;
    bool operator==(const Options&) const = default;
};

// Lets a failing comparison show the seven values.
void PrintTo(const Options& o, std::ostream* out)
{
    *out << "{" << o.method << ", " << o.criteria << ", " << o.precision << ", " << o.discretisation
         << ", " << o.maxIter << ", " << o.maxDeviation << ", " << o.orientationFactor << "}";
}

// setValues with the seven values, and the members they end up in.
void put(optionDlg& dialog, const Options& o)
{
    dialog.setValues(o.method, o.criteria, o.precision, o.discretisation, o.maxIter, o.maxDeviation,
                     o.orientationFactor);
}

Options held(const optionDlg& dialog)
{
    return {dialog.method,  dialog.criteria,     dialog.precision,        dialog.discretisation,
            dialog.maxIter, dialog.maxDeviation, dialog.orientationFactor};
}

// Which radio buttons are checked, as a string of 0s and 1s in the order given.
QString checked(optionDlg& dialog, std::initializer_list<const char*> names)
{
    QString bits;
    for (const char* name : names)
        bits += dialog.findChild<QRadioButton*>(name)->isChecked() ? '1' : '0';
    return bits;
}

// The method buttons' and the criteria buttons' states.
QString methods(optionDlg& dialog)
{
    return checked(dialog, {"invkinRadio", "rmrRadio", "rmr2Radio"});
}

QString criteria(optionDlg& dialog)
{
    return checked(dialog, {"criteria1Radio", "criteria2Radio"});
}

// Typical settings: method with criteria, Criteria 1, 80 % tool orientation.
const Options defaults = {2, 0, 1e-4, 50, 10000, 15, 0.8};

TEST(OptionDlg, OpensWithTheValuesAndReturnsThemOnOk)
{
    const struct
    {
        Options in;
        const char* methodBits;
        const char* criteriaBits;
        const char*
            shown[6]; // precision, discretisation, max iterations, deviation, WF tool, WF joint
        Options out;
    } cases[] = {
        {defaults, "001", "10", {"0.0001", "50", "10000", "15", "80", "20"}, defaults},
        {{0, 1, 0.0012345678, -3, 4294967295u, 7.1234567, 0.35},
         "100",
         "01",
         {"0.00123457", "-3", "4294967295", "7.12346", "35", "65"},
         // The percentage is scaled by 0.01, which lands one ulp away from 0.35.
         {0, 1, 0.00123457, -3, 4294967295u, 7.12346, 35 * 0.01}},
        // A method outside 0..2 shows as the method with criteria and is kept as it is.
        {{5, 7, 1, 1, 1, 1, 1.5},
         "001",
         "01",
         {"1", "1", "1", "1", "150", "-50"},
         {5, 7, 1, 1, 1, 1, 1.5}},
    };
    for (const auto& c : cases) {
        optionDlg dialog(nullptr, nullptr, true);
        put(dialog, c.in);
        EXPECT_EQ(methods(dialog), QString::fromLatin1(c.methodBits));
        EXPECT_EQ(criteria(dialog), QString::fromLatin1(c.criteriaBits));
        const char* edits[] = {"precisionEdit", "discretEdit", "maxiterEdit",
                               "maxdevEdit",    "wftoolEdit",  "wfjointEdit"};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(dialogdriver::text(dialog, edits[i]), QString::fromLatin1(c.shown[i]))
                << edits[i];
        const int result =
            dialogdriver::exec(dialog, [](QDialog& d) { dialogdriver::click(d, "okButton"); });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(held(dialog), c.out);
    }
}

TEST(OptionDlg, EachRadioButtonExcludesTheOthersOfItsGroup)
{
    optionDlg dialog;
    put(dialog, defaults);
    const struct
    {
        const char* button;
        const char* methodBits;
        const char* criteriaBits;
        int method;
        int criteria;
    } clicks[] = {
        {"invkinRadio", "100", "10", 0, 0},    {"rmrRadio", "010", "10", 1, 0},
        {"rmrRadio", "010", "10", 1, 0},       {"criteria2Radio", "010", "01", 1, 1},
        {"rmr2Radio", "001", "01", 2, 1},      {"criteria1Radio", "001", "10", 2, 0},
        {"criteria1Radio", "001", "10", 2, 0},
    };
    for (const auto& c : clicks) {
        dialogdriver::click(dialog, c.button);
        EXPECT_EQ(methods(dialog), QString::fromLatin1(c.methodBits)) << c.button;
        EXPECT_EQ(criteria(dialog), QString::fromLatin1(c.criteriaBits)) << c.button;
        EXPECT_EQ(dialog.method, c.method) << c.button;
        EXPECT_EQ(dialog.criteria, c.criteria) << c.button;
    }
    // Called from code, a slot selects its button just as a click does.
    dialog.slotInvKinRadio();
    dialog.slotCriteria2Radio();
    EXPECT_EQ(methods(dialog), QStringLiteral("100"));
    EXPECT_EQ(criteria(dialog), QStringLiteral("01"));
    EXPECT_EQ(dialog.method, 0);
    EXPECT_EQ(dialog.criteria, 1);
}

TEST(OptionDlg, JointWeightIsTheComplementOfTheToolWeight)
{
    const struct
    {
        const char* typed;
        const char* joint;
        double factor;
    } cases[] = {
        {"35", "65", 0.35},
        {"0", "100", 0.0},
        {"150", "-50", 1.5},
        {"12.5", "87.5", 0.125},
        {"", "100", 0.0},
        {"x", "100", 0.0},
        {"inf", "-1.79769e+308", DBL_MAX * 0.01},
        {"nan", "100", 0.0},
    };
    for (const auto& c : cases) {
        optionDlg dialog;
        put(dialog, defaults);
        dialogdriver::type(dialog, "wftoolEdit", QString::fromLatin1(c.typed));
        EXPECT_EQ(dialogdriver::text(dialog, "wfjointEdit"), QString::fromLatin1(c.joint))
            << c.typed;
        EXPECT_EQ(dialog.orientationFactor, 0.8) << "read on OK only";
        dialog.slotGetValues();
        EXPECT_DOUBLE_EQ(dialog.orientationFactor, c.factor) << c.typed;
    }
}

TEST(OptionDlg, BadNumbersBecomeZeroAndOverflowsTheirTypesEnd)
{
    optionDlg dialog;
    put(dialog, defaults);
    dialogdriver::type(dialog, "precisionEdit", QStringLiteral("1e999"));
    dialogdriver::type(dialog, "discretEdit", QStringLiteral("ten"));
    dialogdriver::type(dialog, "maxiterEdit", QStringLiteral("-1"));
    dialogdriver::type(dialog, "maxdevEdit", QStringLiteral("nan"));
    dialogdriver::type(dialog, "wftoolEdit", QStringLiteral("-inf"));
    dialog.slotGetValues();
    EXPECT_EQ(held(dialog), (Options{2, 0, DBL_MAX, 0, 0, 0, -DBL_MAX * 0.01}));
}

TEST(OptionDlg, HelpBoxesExplainWithoutClosingOrChangingAnything)
{
    optionDlg dialog;
    put(dialog, defaults);
    MessageBoxCatcher catcher;
    const int result = dialogdriver::exec(dialog, [](QDialog& d) {
        dialogdriver::click(d, "help1Button");
        dialogdriver::click(d, "help2Button");
        EXPECT_TRUE(d.isVisible());
        d.reject();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(catcher.summary(),
              QStringList({"Criteria 1 help: This criteria tries to reach the mean articular "
                           "positions of the machine (i.e. in the global axis)",
                           "Criteria 2 help: This criteria tries to reach the mean articular "
                           "positions of the machine in the context of the millingof this part "
                           "(i.e. in the part axis)"}));
    ASSERT_EQ(catcher.boxes().size(), 2u);
    EXPECT_EQ(catcher.boxes()[0].icon, QMessageBox::Information);
    EXPECT_EQ(held(dialog), defaults);
    EXPECT_EQ(methods(dialog), QStringLiteral("001"));
    EXPECT_EQ(dialogdriver::text(dialog, "wftoolEdit"), QStringLiteral("80"));
}

TEST(OptionDlg, ClosingAfterAClickRejectsThoughTheCriteriaChanged)
{
    optionDlg dialog;
    put(dialog, defaults);
    const int result = dialogdriver::exec(dialog, [](QDialog& d) {
        dialogdriver::click(d, "criteria2Radio");
        dialogdriver::type(d, "discretEdit", QStringLiteral("12"));
        d.close();
    });
    // The caller takes nothing back from a rejected dialog; the dialog's own criteria moved
    // at the click, its numbers did not.
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(dialog.criteria, 1);
    EXPECT_EQ(dialog.discretisation, 50);
}

// The dialog's tick boxes: the box, the setter that shows the option and the member OK
// reads it into.
struct OptionBox
{
    const char* name;
    void (optionDlg::*set)(bool);
    bool optionDlg::*option;
};
constexpr OptionBox optionBoxes[] = {
    {"exactStepsCheck", &optionDlg::setExactAngleSteps, &optionDlg::exactAngleSteps},
    {"continuousRotaryCheck", &optionDlg::setContinuousRotary, &optionDlg::continuousRotary},
    {"outwardNormalsCheck", &optionDlg::setOutwardNormals, &optionDlg::outwardNormals},
};

} // namespace

TEST(OptionDlg, TickBoxesAreOffUnlessSetAndReadOnOk)
{
    for (const OptionBox& c : optionBoxes) {
        optionDlg dialog;
        put(dialog, defaults);
        auto* box = dialog.findChild<QCheckBox*>(c.name);
        ASSERT_NE(box, nullptr) << c.name;
        EXPECT_FALSE(box->isChecked()) << c.name;
        EXPECT_FALSE(dialog.*c.option) << c.name;

        (dialog.*c.set)(true);
        EXPECT_TRUE(box->isChecked()) << c.name;
        dialogdriver::click(dialog, c.name);
        EXPECT_TRUE(dialog.*c.option) << c.name << ": read on OK only";
        dialog.slotGetValues();
        EXPECT_FALSE(dialog.*c.option) << c.name;
        EXPECT_EQ(held(dialog), defaults) << c.name;
    }
}

// The boxes take the free room of the fixed layout: each shows its whole text and covers none
// of the dialog's other widgets.
TEST(OptionDlg, TickBoxesFitBesideTheOtherWidgets)
{
    optionDlg dialog;
    for (const OptionBox& c : optionBoxes) {
        const auto* box = dialog.findChild<QCheckBox*>(c.name);
        ASSERT_NE(box, nullptr) << c.name;
        EXPECT_LE(box->sizeHint().width(), box->width()) << c.name;
        EXPECT_TRUE(dialog.rect().contains(box->geometry())) << c.name;
        for (const QWidget* other : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == box)
                continue;
            EXPECT_FALSE(other->geometry().intersects(box->geometry()))
                << c.name << " and " << other->objectName().toStdString();
        }
    }
}
