// The placement dialog: values in and out, "On the table" for the turn typed, whole values
// kept where the user left an edit as it was shown.
#include "placementDlg.h"
#include "DialogDriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <vector>

namespace {

// The dialog's placement, through getValues.
std::array<double, 4> held(const placementDlg& dialog)
{
    std::array<double, 4> values{-1, -1, -1, -1};
    dialog.getValues(values[0], values[1], values[2], values[3]);
    return values;
}

TEST(PlacementDlg, ValuesLeftAsShownComeBackWholeAndTypedOnesAsTyped)
{
    placementDlg dialog(nullptr, nullptr, true);
    dialog.setValues(-300.12345678901, 0.1, 70.0, 1.0 / 3.0);
    EXPECT_EQ(dialogdriver::text(dialog, "xEdit"), QStringLiteral("-300.123"));
    EXPECT_EQ(dialogdriver::text(dialog, "cEdit"), QStringLiteral("0.333333"));
    const int result = dialogdriver::exec(dialog, [](QDialog& d) {
        dialogdriver::type(d, "yEdit", QStringLiteral("-5.5"));
        dialogdriver::click(d, "okButton");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(held(dialog), (std::array<double, 4>{-300.12345678901, -5.5, 70.0, 1.0 / 3.0}));

    // Text that is no number gives 0, one past a double's range the nearest end, as in every
    // dialog; an edit typed back to what it showed gives its whole value again.
    dialogdriver::type(dialog, "xEdit", QStringLiteral("abc"));
    dialogdriver::type(dialog, "yEdit", QStringLiteral("1e999"));
    dialogdriver::type(dialog, "zEdit", QStringLiteral("70"));
    dialogdriver::type(dialog, "cEdit", QStringLiteral("0.333333"));
    dialog.slotGetValues();
    EXPECT_EQ(held(dialog), (std::array<double, 4>{0.0, DBL_MAX, 70.0, 1.0 / 3.0}));
}

TEST(PlacementDlg, OnTheTableFillsInTheTranslationForTheTurnTyped)
{
    placementDlg dialog;
    EXPECT_FALSE(dialog.findChild<QPushButton*>("tableButton")->isEnabled());
    std::vector<double> asked;
    dialog.setOnTheTable([&asked](double cDeg) -> std::optional<std::array<double, 3>> {
        asked.push_back(cDeg);
        if (cDeg > 100)
            return std::nullopt;
        return std::array<double, 3>{-259.80762113533, -150.0, 70.0 + cDeg};
    });
    dialog.setValues(1, 2, 3, 4);
    EXPECT_TRUE(dialog.findChild<QPushButton*>("tableButton")->isEnabled());
    const int result = dialogdriver::exec(dialog, [](QDialog& d) {
        dialogdriver::type(d, "cEdit", QStringLiteral("30"));
        dialogdriver::click(d, "tableButton");
        EXPECT_EQ(dialogdriver::text(d, "xEdit"), QStringLiteral("-259.808"));
        EXPECT_EQ(dialogdriver::text(d, "zEdit"), QStringLiteral("100"));
        // No answer for this turn: the edits stay as they are.
        dialogdriver::type(d, "cEdit", QStringLiteral("120"));
        dialogdriver::click(d, "tableButton");
        dialogdriver::type(d, "cEdit", QStringLiteral("30"));
        QTest::keyClick(dialogdriver::edit(d, "cEdit"), Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(asked, (std::vector<double>{30.0, 120.0}));
    EXPECT_EQ(held(dialog), (std::array<double, 4>{-259.80762113533, -150.0, 100.0, 30.0}));
}

TEST(PlacementDlg, ClosingLeavesThePlacementUntouched)
{
    placementDlg dialog;
    dialog.setValues(1, 2, 3, 4);
    const int result = dialogdriver::exec(dialog, [](QDialog& d) {
        dialogdriver::type(d, "zEdit", QStringLiteral("120"));
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(held(dialog), (std::array<double, 4>{1, 2, 3, 4}));
}

} // namespace
