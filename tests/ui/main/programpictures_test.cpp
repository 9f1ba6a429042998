// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/main/programpictures.h"

#include "platform/desktop/templatedialog.h"
#include "resources/dialogs/dialogtemplates.h"
#include "resources/pictures/illustration.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Checks that the program's drawn pictures have the sizes their illustrations declare, and that a
// dialog displays one only once it is shown. The guard registers its own picture source with
// TemplateDialog, which holds it as shared state, and clears it on destruction, so it has to be
// declared before the dialog that draws from it. Copying is deleted because a copy's destructor
// would clear the registration while the first guard still lives.
class InstalledProgramPictures
{
public:
    InstalledProgramPictures() { TemplateDialog::setPictureProvider(&pictures_); }
    ~InstalledProgramPictures() { TemplateDialog::setPictureProvider(nullptr); }
    InstalledProgramPictures(const InstalledProgramPictures&) = delete;
    InstalledProgramPictures& operator=(const InstalledProgramPictures&) = delete;

private:
    ProgramPictures pictures_;
};

} // namespace

TEST(ProgramPictures, DrawsEveryPictureAndIconThatTheDialogsShow)
{
    const ProgramPictures pictures;
    for (int dialogId : {100, 102, 130, 135, 136, 137}) {
        for (const ControlTemplate& control : DialogTemplates::get(dialogId).controls) {
            if (control.kind != ControlTemplate::Kind::Picture)
                continue;
            const QImage picture = pictures.picture(control.pictureId);
            EXPECT_FALSE(picture.isNull()) << dialogId << ": " << control.pictureId;
            EXPECT_EQ(picture.size(), Illustration::size(control.pictureId)) << dialogId;
        }
    }
    EXPECT_EQ(pictures.applicationIcon(32).size(), QSize(32, 32));
    EXPECT_TRUE(pictures.picture(0).isNull());
}

TEST(ProgramPictures, CustomSensorResultsShowTheirIllustrationOnceShown)
{
    InstalledProgramPictures installed;
    TemplateDialog dialog(DialogTemplates::get(137));
    auto pictureLabels = [&dialog] {
        QList<QLabel*> labels;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (!label->pixmap().isNull())
                labels.append(label);
        return labels;
    };
    EXPECT_TRUE(pictureLabels().isEmpty());

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QList<QLabel*> shown = pictureLabels();
    ASSERT_EQ(shown.size(), 1);
    QImage expected = Illustration::load(Illustration::CustomSensor);
    // Shrinks the expected image only when it is larger than the label in some direction, keeping
    // its proportions: 400 by 200 in a label of 200 by 200 becomes 200 by 100.
    if (expected.width() > shown[0]->width() || expected.height() > shown[0]->height())
        expected = expected.scaled(shown[0]->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // QImage equality takes the format into account, and the way through QPixmap may change it, so
    // both sides are brought to one format.
    EXPECT_EQ(shown[0]->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              expected.convertToFormat(QImage::Format_RGB32));
}
