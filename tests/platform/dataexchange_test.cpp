// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/dataexchange.h"
#include "platform/desktop/templatedialog.h"
#include "support/fakedesktop.h"
#include "testdialogs.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Dialog whose fields are bound to public members, so a test can set a member and look at the
// control, or set the control and look at the member. The starting values matter: tests compare
// against them to show that a failed read left a member alone.
class FieldsDialog : public TemplateDialog
{
public:
    FieldsDialog()
        : TemplateDialog(exchangeTestTemplate())
    {
    }
    float distance = 1.0f;
    double pitch = 25.0;
    std::int32_t count = 1;
    std::int32_t choice = 0;
    std::string label = "Label";
    float speed = 0.0f;

protected:
    // One list serves both directions: updateData(false) writes the members to the controls,
    // updateData(true) reads them back. The order is part of what the tests check, since a read
    // stops at the first field that fails: bad text in 11 leaves 12, 20, 13 and 40 unread.
    void exchangeData(DataExchange& dx) override
    {
        dx.floatNumber(10, distance);
        dx.doubleNumber(11, pitch);
        dx.integer(12, count);
        dx.radioGroup(20, choice);
        dx.floatNumber(13, speed);
        dx.text(40, label);
    }
};

} // namespace

TEST(DataExchange, WritesNumbersInTheirShortestForm)
{
    FieldsDialog dialog;
    struct Case
    {
        float distance;
        double pitch;
        const char* distanceText;
        const char* pitchText;
    };
    // The last row shows the precision limits: a float gets six significant digits, so 1234567
    // becomes 1.23457e+06, and a double gets fifteen.
    const Case cases[] = {
        {1.0f, 25.0, "1", "25"},
        {0.3f, 0.1, "0.3", "0.1"},
        {0.24f, 18.5, "0.24", "18.5"},
        {1234567.0f, 1.0 / 3.0, "1.23457e+06", "0.333333333333333"},
    };
    for (const Case& c : cases) {
        dialog.distance = c.distance;
        dialog.pitch = c.pitch;
        ASSERT_TRUE(dialog.updateData(false));
        EXPECT_EQ(dialog.itemText(10), c.distanceText);
        EXPECT_EQ(dialog.itemText(11), c.pitchText);
    }
}

// A field reads when its whole text, blanks around it aside, is the number.
TEST(DataExchange, ReadsFieldsWhoseWholeTextIsTheNumber)
{
    FakeDesktop desktop;
    FieldsDialog dialog;
    // Fills every control first, so the fields not set below, such as 13, hold text that reads
    // back.
    dialog.updateData(false);
    dialog.setItemText(10, "  2.5 ");
    dialog.setItemText(11, "12");
    dialog.setItemText(12, " 7");
    dialog.checkRadio(20, 1);
    EXPECT_TRUE(dialog.updateData(true));
    EXPECT_FLOAT_EQ(dialog.distance, 2.5f);
    EXPECT_DOUBLE_EQ(dialog.pitch, 12.0);
    EXPECT_EQ(dialog.count, 7);
    EXPECT_EQ(dialog.choice, 1);
    EXPECT_TRUE(desktop.messages.empty());
}

// A number followed by anything, a decimal comma, a hexadecimal or non-finite form and a
// value outside the field's type stop the read with the prompt, like a text without a number.
TEST(DataExchange, NumberThatIsNotTheWholeTextOrOutsideTheTypeIsPrompted)
{
    FakeDesktop desktop;
    FieldsDialog dialog;
    dialog.show();
    struct Case
    {
        int field;
        const char* text;
        const char* prompt;
    };
    // 1e39 would fit a double but exceeds the float range, 1e400 exceeds the double range, and
    // 99999999999 is above the 32-bit maximum of 2147483647. 7.9 is refused, not cut to 7.
    const Case cases[] = {
        {10, "1,5", "Please enter a number."},    {10, "2.5 m", "Please enter a number."},
        {10, "0x10", "Please enter a number."},   {10, "nan", "Please enter a number."},
        {10, "inf", "Please enter a number."},    {10, "1e39", "Please enter a number."},
        {11, "1e400", "Please enter a number."},  {11, "12abc", "Please enter a number."},
        {12, "7.9", "Please enter an integer."},  {12, "99999999999", "Please enter an integer."},
        {12, "0x10", "Please enter an integer."},
    };
    for (const Case& c : cases) {
        dialog.distance = 1.0f;
        dialog.pitch = 25.0;
        dialog.count = 1;
        // Rewrites all fields from the reset members. Otherwise "12abc" left in field 11 would
        // stop the later cases for field 12 too early, with the wrong prompt.
        dialog.updateData(false);
        desktop.messages.clear();
        dialog.setItemText(c.field, c.text);
        EXPECT_FALSE(dialog.updateData(true)) << c.text;
        EXPECT_EQ(desktop.messages, std::vector<std::string>{c.prompt}) << c.text;
        EXPECT_FLOAT_EQ(dialog.distance, 1.0f) << c.text;
        EXPECT_DOUBLE_EQ(dialog.pitch, 25.0) << c.text;
        EXPECT_EQ(dialog.count, 1) << c.text;
        // The failing field gets the focus, but hasFocus() is false in a window that isn't active,
        // so the check only counts when the window is active.
        EXPECT_TRUE(dialog.control(c.field)->hasFocus() || !dialog.isActiveWindow()) << c.text;
    }
}

TEST(DataExchange, StopsAtTheFirstFieldItCannotReadWithItsPrompt)
{
    FakeDesktop desktop;
    FieldsDialog dialog;
    dialog.show();
    dialog.updateData(false);
    dialog.setItemText(10, "3");
    dialog.setItemText(11, "abc");
    dialog.setItemText(12, "5");
    EXPECT_FALSE(dialog.updateData(true));
    EXPECT_FLOAT_EQ(dialog.distance, 3.0f); // read before the failing field
    EXPECT_DOUBLE_EQ(dialog.pitch, 25.0);   // keeps its value
    EXPECT_EQ(dialog.count, 1);             // never reached
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0], "Please enter a number.");
    EXPECT_EQ(QApplication::focusWidget() == dialog.control(11) || !dialog.isActiveWindow(), true);
    EXPECT_TRUE(dialog.control(11)->hasFocus() || !dialog.isActiveWindow());

    // Field 11 must read now, or the empty field 12 would not be reached.
    dialog.setItemText(11, "1");
    dialog.setItemText(12, "");
    EXPECT_FALSE(dialog.updateData(true));
    // The messages were not cleared, so the newest prompt is the last one.
    EXPECT_EQ(desktop.messages.back(), "Please enter an integer.");
}
