// The machine dialog hands back what its edits hold on OK, and nothing on close.
#include "machineDlg.h"
#include "DialogDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cfloat>

#include <array>

namespace {

using Limits = std::array<double, 10>;

// The default machine's limits: C, A in degrees; X, Y, Z in mm.
constexpr Limits defaultLimits = {-99999.999, 99999.999,  -15,       90,   -453.13346,
                                  307.71846,  -210.30946, 219.25788, 63.5, 513.969};

constexpr const char* editNames[] = {"cminEdit", "cmaxEdit", "aminEdit", "amaxEdit", "xminEdit",
                                     "xmaxEdit", "yminEdit", "ymaxEdit", "zminEdit", "zmaxEdit"};

constexpr const char* rateNames[] = {"xRateEdit", "yRateEdit", "zRateEdit", "aRateEdit",
                                     "cRateEdit"};

// setValues and getValues with the ten limits as one array.
void put(machineDlg& dialog, const Limits& l)
{
    dialog.setValues(l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9]);
}

Limits take(const machineDlg& dialog, Limits l)
{
    dialog.getValues(l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9]);
    return l;
}

TEST(MachineDlg, OkWithoutEditsReturnsLimitsRoundedToSixDigits)
{
    machineDlg dialog(nullptr, nullptr, true);
    put(dialog, defaultLimits);
    const std::array<const char*, 10> shown = {"-100000", "100000",   "-15",     "90",   "-453.133",
                                               "307.718", "-210.309", "219.258", "63.5", "513.969"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(dialogdriver::text(dialog, editNames[i]), QString::fromLatin1(shown[i])) << i;

    const int result =
        dialogdriver::exec(dialog, [](QDialog& d) { dialogdriver::click(d, "okButton"); });
    EXPECT_EQ(result, QDialog::Accepted);
    const Limits expected = {-100000, 100000,   -15,     90,   -453.133,
                             307.718, -210.309, 219.258, 63.5, 513.969};
    EXPECT_EQ(take(dialog, {}), expected);
}

TEST(MachineDlg, TypedTextIsReadAsNumbersWithoutChecks)
{
    machineDlg dialog;
    put(dialog, defaultLimits);
    // A minimum above its maximum passes; text that is no number becomes 0, and a number past
    // a double's range its nearest end (the document then refuses it with the limit's range).
    const std::array<const char*, 10> typed = {"10",  "-10",   "abc",    "",      "nan",
                                               "inf", "1e999", "-1e999", "  42 ", "1e3"};
    for (int i = 0; i < 10; ++i)
        dialogdriver::type(dialog, editNames[i], QString::fromLatin1(typed[i]));
    dialog.slotGetValues();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const Limits expected = {10, -10, 0, 0, 0, DBL_MAX, DBL_MAX, -DBL_MAX, 42, 1000};
    EXPECT_EQ(take(dialog, {}), expected);
}

TEST(MachineDlg, ClosingKeepsTheStoredLimits)
{
    const std::function<void(QDialog&)> closings[] = {
        [](QDialog& d) { d.close(); },
        [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](QDialog& d) { d.reject(); },
    };
    for (const auto& closing : closings) {
        machineDlg dialog;
        put(dialog, defaultLimits);
        dialogdriver::type(dialog, "xminEdit", QStringLiteral("-1"));
        EXPECT_EQ(dialogdriver::exec(dialog, closing), QDialog::Rejected);
        EXPECT_EQ(take(dialog, {}), defaultLimits);
    }
}

TEST(MachineDlg, ShowsTheSchemaPictureScaledToItsLabel)
{
    machineDlg dialog;
    auto* schema = dialog.findChild<QLabel*>("PixmapLabel1");
    ASSERT_NE(schema, nullptr);
    EXPECT_EQ(schema->pixmap().size(), QSize(299, 290));
    EXPECT_TRUE(schema->hasScaledContents());
}

// The widget that Tab moves to from `widget`.
QWidget* nextTabStop(QWidget* widget)
{
    do
        widget = widget->nextInFocusChain();
    while (!(widget->focusPolicy() & Qt::TabFocus));
    return widget;
}

TEST(MachineDlg, TabRunsMinimumThenMaximumOfEachJointThenTheRatesThenOk)
{
    machineDlg dialog;
    QWidget* widget = dialogdriver::edit(dialog, editNames[0]);
    for (int i = 1; i < 10; ++i) {
        widget = nextTabStop(widget);
        EXPECT_EQ(widget->objectName(), QString::fromLatin1(editNames[i]));
    }
    for (const char* rate : rateNames) {
        widget = nextTabStop(widget);
        EXPECT_EQ(widget->objectName(), QString::fromLatin1(rate));
    }
    EXPECT_EQ(nextTabStop(widget)->objectName(), QStringLiteral("okButton"));
}

// The rates come back as typed on OK, and as they were put in when the dialog is closed.
TEST(MachineDlg, RapidRatesComeBackOnOkOnly)
{
    const std::array<double, 5> rates{15000, 15000, 12000, 3600, 7200};
    machineDlg dialog;
    dialog.setRapidRates(rates);
    EXPECT_EQ(dialogdriver::text(dialog, "zRateEdit"), QStringLiteral("12000"));
    dialogdriver::type(dialog, "cRateEdit", QStringLiteral("5400"));
    EXPECT_EQ(dialogdriver::exec(dialog, [](QDialog& d) { d.reject(); }), QDialog::Rejected);
    EXPECT_EQ(dialog.rapidRates(), rates);
    dialogdriver::type(dialog, "cRateEdit", QStringLiteral("5400"));
    dialog.slotGetValues();
    EXPECT_EQ(dialog.rapidRates(), (std::array<double, 5>{15000, 15000, 12000, 3600, 5400}));
}

} // namespace
