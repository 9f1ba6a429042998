// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/templatedialog.h"
#include "support/fakedesktop.h"
#include "testdialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CountingDialog : public TemplateDialog
{
public:
    using TemplateDialog::TemplateDialog;
    int okCommands = 0;
    int sysCommands = 0;

protected:
    void okCommand() override { ++okCommands; }
    void onSysCommand(int id) override { sysCommands += id; }
};

} // namespace

TEST(TemplateDialog, PlacesControlsInDialogUnitsOfItsFont)
{
    TemplateDialog dialog(exchangeTestTemplate());
    const QSize base = dialog.baseUnits();
    ASSERT_GT(base.width(), 3);
    ASSERT_GT(base.height(), 8);
    QWidget* edit = dialog.control(11);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->x(), qRound(10 * base.width() / 4.0));
    EXPECT_EQ(edit->y(), qRound(25 * base.height() / 8.0));
    EXPECT_EQ(edit->width(), qRound(40 * base.width() / 4.0));
    EXPECT_EQ(dialog.size(), dialog.toPixels(0, 0, 200, 120).size());
    EXPECT_EQ(dialog.font().family(), QStringLiteral("Liberation Sans"));
}

TEST(TemplateDialog, RadioButtonsFormOneGroupPerGroupStart)
{
    TemplateDialog dialog(exchangeTestTemplate());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.checkedRadio(20), -1);
    auto click = [&dialog](int id) {
        QWidget* radio = dialog.control(id);
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    };
    click(21);
    click(30);
    EXPECT_EQ(dialog.checkedRadio(20), 1);
    EXPECT_EQ(dialog.checkedRadio(30), 0);
    click(20);
    EXPECT_FALSE(dialog.isChecked(21));
    dialog.setChecked(20, false);
    EXPECT_EQ(dialog.checkedRadio(20), -1);
}

TEST(TemplateDialog, TextsAreAnsiBytesShownDecoded)
{
    TemplateDialog dialog(exchangeTestTemplate());
    dialog.setItemText(40, "Messfeldh\xF6he ");
    EXPECT_EQ(dialog.controlAs<QWidget>(40)->property("text").toString(), QStringLiteral("Messfeldhöhe "));
    EXPECT_EQ(dialog.itemText(40), "Messfeldh\xF6he ");
    EXPECT_EQ(dialog.controlAs<QPushButton>(50)->text(), QStringLiteral("Go"));
}

TEST(TemplateDialog, ReadingATextGivesBackItsAmpersandsAsWritten)
{
    // Shown, an ampersand marks a mnemonic and "&&" stands for one; read back, the text is
    // the one written, so a read followed by a write loses nothing.
    TemplateDialog dialog(exchangeTestTemplate());
    const struct
    {
        int id;
        const char* text;
        const char* shown;
    } cases[] = {
        {40, "Lens && Filter", "Lens & Filter"},
        {50, "&Run", "Run"},
        {20, "A&&B", "A&B"},
    };
    EXPECT_EQ(dialog.itemText(50), "&Go");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        dialog.setItemText(c.id, c.text);
        EXPECT_EQ(dialog.control(c.id)->property("text").toString(), QString::fromUtf8(c.shown));
        EXPECT_EQ(dialog.itemText(c.id), c.text);
        dialog.setItemText(c.id, dialog.itemText(c.id));
        EXPECT_EQ(dialog.control(c.id)->property("text").toString(), QString::fromUtf8(c.shown));
    }
}

TEST(TemplateDialog, EnterOutsideAButtonIsTheOkCommandAndEscapeCancels)
{
    CountingDialog dialog(exchangeTestTemplate());
    dialog.show();
    QSignalSpy clicks(dialog.controlAs<QPushButton>(50), &QPushButton::clicked);
    dialog.control(10)->setFocus();
    QTest::keyClick(dialog.control(10), Qt::Key_Return);
    EXPECT_EQ(dialog.okCommands, 1);
    dialog.control(50)->setFocus();
    QTest::keyClick(dialog.control(50), Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(dialog.okCommands, 1);
    QTest::keyClick(dialog.control(10), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(TemplateDialog, TabOrderFollowsTheTemplate)
{
    TemplateDialog dialog(exchangeTestTemplate());
    EXPECT_EQ(dialog.control(10)->nextInFocusChain(), dialog.control(11));
    EXPECT_EQ(dialog.control(12)->nextInFocusChain(), dialog.control(13));
    EXPECT_EQ(dialog.control(13)->nextInFocusChain(), dialog.control(50));
}

TEST(TemplateDialog, IconControlTakesTheIconsOwnSize)
{
    // The template gives the icon's place; its size is the icon's, whatever the rectangle
    // in dialog units comes to in the stand-in font.
    DialogTemplate t;
    t.caption = "Info";
    t.width = 235;
    t.height = 55;
    t.fontFamily = "MS Sans Serif";
    t.fontPointSize = 8;
    t.controls = {{.id = 5, .kind = ControlTemplate::Kind::Icon, .x = 7, .y = 7, .width = 20, .height = 20}};
    TemplateDialog dialog(t);
    auto* icon = dialog.controlAs<QLabel>(5);
    ASSERT_NE(icon, nullptr);
    ASSERT_FALSE(icon->pixmap().isNull());
    EXPECT_EQ(icon->pos(), dialog.toPixels(7, 7, 0, 0).topLeft());
    EXPECT_EQ(icon->size(), icon->pixmap().deviceIndependentSize().toSize());
}
