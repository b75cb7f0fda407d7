// The point dialog: six plain numbers, rounded to what the edits show, the orientation as typed.
#include "pointDlg.h"
#include "DialogDriver.h"

#include <gtest/gtest.h>

#include <cfloat>

#include <array>

namespace {

using Pose = std::array<double, 6>;

// The order matches the Pose array and the arguments of setValues, so one index pairs an edit with
// its value in the loops below. Reordering the names alone would check the wrong fields.
constexpr const char* editNames[] = {"pxEdit", "pyEdit", "pzEdit", "oxEdit", "oyEdit", "ozEdit"};

// The six members, point then orientation.
Pose held(const pointDlg& d)
{
    return {d.px, d.py, d.pz, d.ox, d.oy, d.oz};
}

TEST(PointDlg, OkReturnsWhatTheEditsShow)
{
    const struct
    {
        Pose in;
        std::array<const char*, 6> shown;
        // What comes back is the shown text parsed again, not the number passed in: 1234567 is
        // shown as 1.23457e+06 and returns as 1234570.
        Pose out;
    } cases[] = {
        {{0, 0, 200, 0, 0, 1}, {"0", "0", "200", "0", "0", "1"}, {0, 0, 200, 0, 0, 1}},
        {{12.3456789, -0.000123456789, 1234567, 0.57735027, -0.57735027, 1e-9},
         {"12.3457", "-0.000123457", "1.23457e+06", "0.57735", "-0.57735", "1e-09"},
         {12.3457, -0.000123457, 1.23457e+06, 0.57735, -0.57735, 1e-09}},
    };
    for (const auto& c : cases) {
        pointDlg dialog(nullptr, nullptr, true);
        dialog.setValues(c.in[0], c.in[1], c.in[2], c.in[3], c.in[4], c.in[5]);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(dialogdriver::text(dialog, editNames[i]), QString::fromLatin1(c.shown[i]));
        const int result =
            dialogdriver::exec(dialog, [](QDialog& d) { dialogdriver::click(d, "okButton"); });
        EXPECT_EQ(result, QDialog::Accepted);
        // Exact comparison of doubles works here because each expected value is written with the
        // same digits as the text the dialog parses.
        EXPECT_EQ(held(dialog), c.out);
    }
}

TEST(PointDlg, OrientationIsReturnedAsTypedAndBadTextAsZero)
{
    const struct
    {
        std::array<const char*, 6> typed;
        // The vector 0, 0, 2 comes back with its length of 2, and the null vector is accepted too.
        // "nan", empty text and "z" give 0, while "inf" and "1e999" end at DBL_MAX and "-1e999" at
        // -DBL_MAX.
        Pose out;
    } cases[] = {
        {{"1", "2", "3", "0", "0", "2"}, {1, 2, 3, 0, 0, 2}},
        {{"0", "0", "0", "0", "0", "0"}, {0, 0, 0, 0, 0, 0}},
        {{"nan", "inf", "1e999", "", "z", "-1e999"}, {0, DBL_MAX, DBL_MAX, 0, 0, -DBL_MAX}},
    };
    for (const auto& c : cases) {
        pointDlg dialog;
        // No expected result contains a 9, so a member that slotGetValues failed to update would
        // show.
        dialog.setValues(9, 9, 9, 9, 9, 9);
        for (int i = 0; i < 6; ++i)
            dialogdriver::type(dialog, editNames[i], QString::fromLatin1(c.typed[i]));
        dialog.slotGetValues();
        // The dialog was never executed, so the Accepted result comes from slotGetValues itself.
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(held(dialog), c.out);
    }
}

TEST(PointDlg, ClosingKeepsTheStoredValues)
{
    pointDlg dialog;
    dialog.setValues(1, 2, 3, 0, 0, 1);
    const int result = dialogdriver::exec(dialog, [](QDialog& d) {
        dialogdriver::type(d, "pxEdit", QStringLiteral("99"));
        d.close();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    // px is still 1 although its edit read 99 when the dialog closed.
    EXPECT_EQ(held(dialog), (Pose{1, 2, 3, 0, 0, 1}));
}

} // namespace
