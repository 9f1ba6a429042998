// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/pictures/appicon.h"
#include "resources/pictures/illustration.h"

#include <gtest/gtest.h>

namespace {

struct PictureCase
{
    int id;
    QSize size;
};

const PictureCase kPictures[] = {
    {Illustration::AreaSensor, {565, 243}},
    {Illustration::CustomSensor, {580, 338}},
    {Illustration::LineCamera, {565, 243}},
    {Illustration::SquareSensor, {565, 243}},
};

bool isWhite(QRgb pixel)
{
    return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}

} // namespace

TEST(Illustration, EachPictureHasItsFixedSizeIn24BitsOnWhite)
{
    for (const PictureCase& picture : kPictures) {
        SCOPED_TRACE(picture.id);
        const QImage image = Illustration::load(picture.id);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), picture.size);
        EXPECT_EQ(Illustration::size(picture.id), picture.size);
        EXPECT_EQ(image.format(), QImage::Format_RGB888);
        EXPECT_EQ(image.depth(), 24);
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
            EXPECT_TRUE(isWhite(image.pixel(corner))) << corner.x() << "," << corner.y();

        // Something is drawn: a blank or nearly blank picture means the drawing failed.
        qsizetype inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += isWhite(image.pixel(x, y)) ? 0 : 1;
        EXPECT_GT(inked, image.width() * image.height() / 10);
    }
}

TEST(Illustration, UnknownIdsGiveNoPicture)
{
    for (int id : {0, -1, 128, 130, 135, 154, 99999}) {
        EXPECT_TRUE(Illustration::load(id).isNull()) << id;
        EXPECT_FALSE(Illustration::size(id).isValid()) << id;
    }
}

TEST(Illustration, CataloguePicturesDifferAndRepeatedLoadsAreAlike)
{
    const QImage area = Illustration::load(Illustration::AreaSensor);
    const QImage line = Illustration::load(Illustration::LineCamera);
    const QImage square = Illustration::load(Illustration::SquareSensor);
    EXPECT_NE(area, line);
    EXPECT_NE(area, square);
    EXPECT_NE(line, square);
    EXPECT_EQ(Illustration::load(Illustration::AreaSensor), area);
}

TEST(AppIcon, RendersSquareWithTransparentSurroundAtEverySize)
{
    const QList<QSize> available = AppIcon::icon().availableSizes();
    for (int pixels : {16, 24, 32, 48, 64})
        EXPECT_TRUE(available.contains(QSize(pixels, pixels))) << pixels;
    for (int pixels : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(pixels);
        const QImage image = AppIcon::render(pixels);
        EXPECT_EQ(image.size(), QSize(pixels, pixels));
        EXPECT_EQ(image.format(), QImage::Format_ARGB32);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(pixels / 2, pixels / 2)), 255);
    }
}
