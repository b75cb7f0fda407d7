// The tool dialog: diameter and length, rounded to what the edits show, passed on unchecked.
#include "toolDlg.h"
#include "DialogDriver.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cfloat>

#include <utility>

namespace {

// The dialog's diameter and length, through getValues.
std::pair<double, double> held(const toolDlg& dialog)
{
    // No case expects -1, so a value that getValues left unwritten would fail the comparison.
    double diameter = -1, length = -1;
    dialog.getValues(diameter, length);
    return {diameter, length};
}

TEST(ToolDlg, DefaultToolComesBackRoundedToSixDigits)
{
    toolDlg dialog(nullptr, nullptr, true);
    dialog.setValues(19.05, 161.3662);
    EXPECT_EQ(dialogdriver::text(dialog, "dEdit"), QStringLiteral("19.05"));
    // Six significant digits cut 161.3662 to 161.366, while 19.05 fits whole. OK then reads the
    // shortened text back, so the length loses 0.0002.
    EXPECT_EQ(dialogdriver::text(dialog, "lEdit"), QStringLiteral("161.366"));
    const int result =
        dialogdriver::exec(dialog, [](QDialog& d) { dialogdriver::click(d, "okButton"); });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(held(dialog), std::make_pair(19.05, 161.366));
}

TEST(ToolDlg, TypedSizesPassUncheckedAndBadTextAsZero)
{
    // Negative and zero sizes come back as typed, so a caller cannot rely on the dialog for a
    // positive diameter or length.
    const struct
    {
        const char* diameter;
        const char* length;
        double d;
        double l;
    } cases[] = {
        {"10", "120", 10, 120},     {"-5", "1", -5, 1},           {"0", "0", 0, 0},
        {"nan", "inf", 0, DBL_MAX}, {"1e999", "abc", DBL_MAX, 0}, {"", "2.5", 0, 2.5},
    };
    for (const auto& c : cases) {
        toolDlg dialog;
        // Both starting sizes are nonzero, so an expected 0 can only come from the typed text and
        // not from a value left over.
        dialog.setValues(19.05, 161.3662);
        dialogdriver::type(dialog, "dEdit", QString::fromLatin1(c.diameter));
        dialogdriver::type(dialog, "lEdit", QString::fromLatin1(c.length));
        dialog.slotGetValues();
        EXPECT_EQ(held(dialog), std::make_pair(c.d, c.l)) << c.diameter << " " << c.length;
    }
}

TEST(ToolDlg, ClosingLeavesTheToolUntouched)
{
    toolDlg dialog;
    dialog.setValues(19.05, 161.3662);
    const int result = dialogdriver::exec(dialog, [](QDialog& d) {
        dialogdriver::type(d, "lEdit", QStringLiteral("120"));
        // QDialog turns Escape into reject, so the typed 120 is dropped.
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    // The length is the full 161.3662, not the 161.366 its edit first showed, so rejecting does
    // not even read back the rounded text.
    EXPECT_EQ(held(dialog), std::make_pair(19.05, 161.3662));
}

} // namespace
