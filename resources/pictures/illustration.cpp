// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/pictures/illustration.h"

#include "resources/pictures/cataloguepicture.h"
#include "resources/pictures/customsensorpicture.h"

#include <map>
#include <tuple>
#include <utility>

namespace {

// Must know the same ids as Illustration::size(), which load() asks first; an id known only there
// would end up cached as a null image.
QImage drawPicture(int resourceId, PictureOrientation orientation, double ratio)
{
    switch (resourceId) {
    case Illustration::AreaSensor:
        return CataloguePicture::draw(CataloguePicture::Sensor::Rectangle, orientation, ratio);
    case Illustration::LineCamera:
        return CataloguePicture::draw(CataloguePicture::Sensor::Line, orientation, ratio);
    case Illustration::SquareSensor:
        return CataloguePicture::draw(CataloguePicture::Sensor::Square, orientation, ratio);
    case Illustration::CustomSensor:
        return CustomSensorPicture::draw(ratio);
    default:
        return QImage();
    }
}

} // namespace

// The shorter overloads fill in a default and pass on, so the checks and the cache live in the
// last one alone.
QImage Illustration::load(int resourceId)
{
    return load(resourceId, usualOrientation(resourceId));
}

QImage Illustration::load(int resourceId, PictureOrientation orientation)
{
    return load(resourceId, orientation, 1.0);
}

QImage Illustration::load(int resourceId, PictureOrientation orientation, double devicePixelRatio)
{
    // Unknown ids leave here and add nothing to the cache.
    if (size(resourceId).isEmpty())
        return QImage();
    // The custom-sensor picture has one drawing.
    if (resourceId == CustomSensor)
        orientation = usualOrientation(resourceId);
    // Written as a negated range so that NaN fails too; as a key it would break the map's
    // ordering. Out-of-range ratios are not clamped: 9.0 becomes 1.0.
    if (!(devicePixelRatio >= 1.0 && devicePixelRatio <= 8.0))
        devicePixelRatio = 1.0;
    // Drawn once for each ratio and shared: the windows load their picture at every paint.
    static std::map<std::tuple<int, PictureOrientation, double>, QImage> drawn;
    // Built after the corrections above, so equivalent requests share one entry.
    const std::tuple key(resourceId, orientation, devicePixelRatio);
    auto found = drawn.find(key);
    if (found == drawn.end()) {
        // RGB888 has no alpha channel, which loses nothing on an opaque background. The ratio is
        // set on the converted image, the one that is kept.
        QImage picture = drawPicture(resourceId, orientation, devicePixelRatio).convertToFormat(QImage::Format_RGB888);
        picture.setDevicePixelRatio(devicePixelRatio);
        found = drawn.emplace(key, std::move(picture)).first;
    }
    // The copy shares its pixels with the cached image; a caller that paints on it detaches its
    // own.
    return found->second;
}

PictureOrientation Illustration::usualOrientation(int resourceId)
{
    return resourceId == LineCamera ? PictureOrientation::Portrait : PictureOrientation::Landscape;
}

QSize Illustration::size(int resourceId)
{
    // Logical pixels, whatever the ratio. The default QSize is -1 x -1, which isEmpty() reports as
    // empty, and load() relies on that.
    switch (resourceId) {
    case AreaSensor:
    case LineCamera:
    case SquareSensor:
        return QSize(CataloguePicture::width, CataloguePicture::height);
    case CustomSensor:
        return QSize(CustomSensorPicture::width, CustomSensorPicture::height);
    default:
        return QSize();
    }
}
