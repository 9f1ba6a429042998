// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/pictures/appicon.h"
#include "resources/pictures/illustration.h"
#include "resources/pictures/windowicon.h"
#include "support/thermalimagebounds.h"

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

// The right half's thermal image lies the way the sensor does: a horizontal line is a strip
// lying along the picture, a portrait area is higher than wide. Every drawing keeps the
// picture's size and white corners.
TEST(Illustration, CataloguePicturesLieTheWayTheirSensorDoes)
{
    struct Case
    {
        int id;
        PictureOrientation orientation;
        double widthOverHeight; // at least, or at most when below 1
    };
    using O = PictureOrientation;
    const Case cases[] = {
        {Illustration::LineCamera, O::Portrait, 1 / 6.0}, {Illustration::LineCamera, O::Landscape, 6},
        {Illustration::AreaSensor, O::Landscape, 1.2},    {Illustration::AreaSensor, O::Portrait, 1 / 1.2},
        {Illustration::SquareSensor, O::Landscape, 1.02}, {Illustration::SquareSensor, O::Portrait, 1 / 1.02},
    };
    // Right of the camera in the right half.
    constexpr int kTargetSide = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.id << (c.orientation == O::Portrait ? " portrait" : " landscape"));
        const QImage image = Illustration::load(c.id, c.orientation);
        ASSERT_EQ(image.size(), QSize(565, 243));
        EXPECT_TRUE(isWhite(image.pixel(0, 0)));
        EXPECT_TRUE(isWhite(image.pixel(564, 242)));
        const QRect target = thermalImageBounds(image, kTargetSide);
        ASSERT_FALSE(target.isEmpty());
        const double ratio = double(target.width()) / target.height();
        if (c.widthOverHeight > 1)
            EXPECT_GE(ratio, c.widthOverHeight) << target.width() << " x " << target.height();
        else
            EXPECT_LE(ratio, c.widthOverHeight) << target.width() << " x " << target.height();
    }
    // Without an orientation, each id's usual one; the custom-sensor picture has only one.
    EXPECT_EQ(Illustration::load(Illustration::LineCamera), Illustration::load(Illustration::LineCamera, O::Portrait));
    EXPECT_EQ(Illustration::load(Illustration::AreaSensor), Illustration::load(Illustration::AreaSensor, O::Landscape));
    EXPECT_EQ(Illustration::load(Illustration::CustomSensor, O::Portrait),
              Illustration::load(Illustration::CustomSensor));
}

TEST(AppIcon, RendersSquareWithTransparentSurroundAtEverySize)
{
    const QList<QSize> available = WindowIcon::icon().availableSizes();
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

// The window icon's pixels were drawn when the program was built; they must be what
// AppIcon draws now, at every size and without any other.
TEST(WindowIcon, HoldsTheIconAsDrawnAtEachOfItsSizes)
{
    const QIcon icon = WindowIcon::icon();
    QList<QSize> expected;
    for (int pixels : WindowIcon::kSizes)
        expected.append(QSize(pixels, pixels));
    EXPECT_EQ(icon.availableSizes(), expected);
    for (int pixels : WindowIcon::kSizes) {
        SCOPED_TRACE(pixels);
        const QImage held = icon.pixmap(QSize(pixels, pixels)).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(held, AppIcon::render(pixels));
    }
}
