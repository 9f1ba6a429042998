// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/pictureprovider.h"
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

#include <map>
#include <vector>

namespace {

// Drives real dialogs built from templates and checks where their controls lie, how radio groups,
// texts, keys and tab order behave, and when pictures are fetched. Most tests build the shared
// exchange template, look controls up by id and act on them through the dialog or with simulated
// input. Commands are seen through a subclass that counts them, pictures through a provider that
// records what it is asked for. That provider is one setting shared by all dialogs, so a test that
// needs pictures installs it before it builds its dialog.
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

// Plain-coloured pictures by id, installed for the test's lifetime; notes every request.
class FakePictures : public PictureProvider
{
public:
    FakePictures() { TemplateDialog::setPictureProvider(this); }
    // Takes the provider out again, so no later dialog calls a destroyed object. A test declares
    // its FakePictures before the dialog, and as locals go in reverse order, the dialog is gone
    // first.
    ~FakePictures() override { TemplateDialog::setPictureProvider(nullptr); }
    FakePictures(const FakePictures&) = delete;
    FakePictures& operator=(const FakePictures&) = delete;

    QImage picture(int resourceId) const override
    {
        // The request is noted before the lookup, so an id without a picture counts too.
        pictureRequests.push_back(resourceId);
        const auto found = pictures.find(resourceId);
        return found == pictures.end() ? QImage() : found->second;
    }
    QImage applicationIcon(int pixels) const override
    {
        iconRequests.push_back(pixels);
        QImage icon(pixels, pixels, QImage::Format_ARGB32);
        icon.fill(Qt::red);
        return icon;
    }

    static QImage filled(int width, int height, QColor colour)
    {
        QImage image(width, height, QImage::Format_RGB888);
        image.fill(colour);
        return image;
    }

    std::map<int, QImage> pictures;
    // Mutable because the provider's functions are const and still have to note their calls.
    mutable std::vector<int> pictureRequests;
    mutable std::vector<int> iconRequests;
};

DialogTemplate pictureTestTemplate()
{
    using K = ControlTemplate::Kind;
    DialogTemplate t;
    t.caption = "Pictures";
    t.width = 300;
    t.height = 200;
    // The picture test gives 141 a picture smaller than its frame and 134 one far larger, and
    // leaves 999 unknown; control 4 shows the application icon and needs no picture id.
    t.controls = {
        {.id = 1, .kind = K::Picture, .x = 5, .y = 5, .width = 100, .height = 80, .pictureId = 141},
        {.id = 2, .kind = K::Picture, .x = 110, .y = 5, .width = 50, .height = 40, .pictureId = 134},
        {.id = 3, .kind = K::Picture, .x = 5, .y = 100, .width = 50, .height = 40, .pictureId = 999},
        {.id = 4, .kind = K::Icon, .x = 200, .y = 100, .width = 20, .height = 20},
    };
    return t;
}

QImage shownImage(const TemplateDialog& dialog, int id)
{
    // A label without a pixmap gives a null image, which is how the tests recognise an empty
    // frame.
    return dialog.controlAs<QLabel>(id)->pixmap().toImage();
}

} // namespace

TEST(TemplateDialog, PlacesControlsInDialogUnitsOfItsFont)
{
    TemplateDialog dialog(exchangeTestTemplate());
    const QSize base = dialog.baseUnits();
    ASSERT_GT(base.width(), 3);
    ASSERT_GT(base.height(), 8);
    QWidget* edit = dialog.control(11);
    ASSERT_NE(edit, nullptr);
    // Horizontal units are quarters of the base width, vertical ones eighths of the base height,
    // rounded to whole pixels. With a base width of 7, x = 10 comes to 17.5 and so to 18.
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
    // The group is named by its first button's id, and the answer is the place within the group,
    // not an id: -1 for none checked, 1 for button 21, 0 for button 30.
    EXPECT_EQ(dialog.checkedRadio(20), -1);
    auto click = [&dialog](int id) {
        QWidget* radio = dialog.control(id);
        // Clicks near the left edge at mid-height, where a radio button has its indicator.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    };
    click(21);
    click(30);
    EXPECT_EQ(dialog.checkedRadio(20), 1);
    EXPECT_EQ(dialog.checkedRadio(30), 0);
    click(20);
    EXPECT_FALSE(dialog.isChecked(21));
    // Qt refuses to uncheck the checked button of an exclusive group, yet here clearing it has to
    // leave the group with none.
    dialog.setChecked(20, false);
    EXPECT_EQ(dialog.checkedRadio(20), -1);
}

TEST(TemplateDialog, TextsAreAnsiBytesShownDecoded)
{
    TemplateDialog dialog(exchangeTestTemplate());
    // \xF6 is one byte, the ö of the Western ANSI code page. Read as UTF-8 it would be invalid, so
    // the text has to be decoded for showing and encoded again for itemText(). The blank at the
    // end has to survive both ways.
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
    // The cases cover a label, a push button and a radio button. The "text" property holds only
    // the shown form, "Run" for "&Run", so itemText() cannot simply hand that property back.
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
        // Were the shown "A&B" read and written back instead, its ampersand would turn into a
        // mnemonic mark and the text would show as "AB".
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
    // With the focus on a button, Enter clicks that button and does not also run the OK command,
    // so okCommands stays at 1.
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
    // Radio buttons 20 and 21 stand between 12 and 13 in the template but are no tab stops, so the
    // chain passes over them. In the same way 13 leads straight to 50, past 30, 31 and 40.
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
    // Installed before the dialog is built, because the icon is fetched during construction: the
    // dialog is never shown here, yet its label already has a pixmap.
    FakePictures pictures;
    TemplateDialog dialog(t);
    auto* icon = dialog.controlAs<QLabel>(5);
    ASSERT_NE(icon, nullptr);
    ASSERT_FALSE(icon->pixmap().isNull());
    EXPECT_EQ(icon->pos(), dialog.toPixels(7, 7, 0, 0).topLeft());
    // The size is compared in device-independent pixels, so the check also holds on a scaled
    // screen, where the pixmap has more pixels than the label is wide.
    EXPECT_EQ(icon->size(), icon->pixmap().deviceIndependentSize().toSize());
}

TEST(TemplateDialog, PictureControlsShowTheInstalledPicturesFromTheFirstShow)
{
    FakePictures pictures;
    pictures.pictures[141] = FakePictures::filled(40, 30, Qt::green);
    pictures.pictures[134] = FakePictures::filled(2000, 1000, Qt::blue);
    TemplateDialog dialog(pictureTestTemplate());
    // Hidden windows are built at start-up: their pictures are not drawn before they show.
    EXPECT_TRUE(pictures.pictureRequests.empty());
    EXPECT_TRUE(shownImage(dialog, 1).isNull());
    // Unlike the pictures, the icon is asked for while the dialog is built, once and at 32 pixels.
    EXPECT_EQ(pictures.iconRequests, std::vector<int>{32});

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QImage small = shownImage(dialog, 1);
    EXPECT_EQ(small.size(), QSize(40, 30));
    EXPECT_EQ(small.pixelColor(20, 15), QColor(Qt::green));
    // A picture larger than its frame is shrunk into it, keeping its proportions.
    QLabel* frame = dialog.controlAs<QLabel>(2);
    const QSize shrunk = shownImage(dialog, 2).size();
    // In a frame of 100 by 80 pixels, for example, the 2000 by 1000 picture would become 100 by
    // 50.
    EXPECT_EQ(shrunk, QSize(2000, 1000).scaled(frame->size(), Qt::KeepAspectRatio));
    EXPECT_EQ(shownImage(dialog, 2).pixelColor(shrunk.width() / 2, shrunk.height() / 2), QColor(Qt::blue));
    // An id the provider does not know leaves its frame empty.
    EXPECT_TRUE(shownImage(dialog, 3).isNull());
    EXPECT_EQ(shownImage(dialog, 4).size(), QSize(32, 32));

    dialog.hide();
    dialog.show();
    // One request each for 141, 134 and the unknown 999. The second show asks for nothing more,
    // not even for the picture that was not found.
    EXPECT_EQ(pictures.pictureRequests.size(), 3u);
}

TEST(TemplateDialog, WithoutAPictureProviderPictureAndIconControlsStayEmpty)
{
    // Holds only if each earlier test has taken its provider out again.
    ASSERT_EQ(TemplateDialog::pictureProvider(), nullptr);
    TemplateDialog dialog(pictureTestTemplate());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (int id : {1, 2, 3, 4}) {
        SCOPED_TRACE(id);
        ASSERT_NE(dialog.controlAs<QLabel>(id), nullptr);
        EXPECT_TRUE(shownImage(dialog, id).isNull());
    }
    // The empty icon keeps the place and size its template gives it.
    EXPECT_EQ(dialog.control(4)->geometry(), dialog.toPixels(200, 100, 20, 20));
}
