// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/pictures/illustration.h"

#include "resources/pictures/cataloguepicture.h"
#include "resources/pictures/customsensorpicture.h"

#include <map>
#include <utility>

namespace {

// Turns a resource id and an orientation into a finished picture and keeps it for later calls. A
// load without an orientation adds the usual one and goes on to the other load, which turns away
// ids that have no size, looks in a static map and calls drawPicture only on a miss. The map has
// no lock, which is why loading belongs on one thread.
QImage drawPicture(int resourceId, PictureOrientation orientation)
{
    switch (resourceId) {
    case Illustration::AreaSensor:
        return CataloguePicture::draw(CataloguePicture::Sensor::Rectangle, orientation);
    case Illustration::LineCamera:
        return CataloguePicture::draw(CataloguePicture::Sensor::Line, orientation);
    case Illustration::SquareSensor:
        return CataloguePicture::draw(CataloguePicture::Sensor::Square, orientation);
    case Illustration::CustomSensor:
        return CustomSensorPicture::draw();
    default:
        return QImage();
    }
}

} // namespace

QImage Illustration::load(int resourceId)
{
    return load(resourceId, usualOrientation(resourceId));
}

QImage Illustration::load(int resourceId, PictureOrientation orientation)
{
    // An unknown id ends here, so it never gets an entry in the map.
    if (size(resourceId).isEmpty())
        return QImage();
    // The custom-sensor picture has one drawing.
    if (resourceId == CustomSensor)
        orientation = usualOrientation(resourceId);
    // Drawn once and shared: the windows load their picture at every paint.
    static std::map<std::pair<int, PictureOrientation>, QImage> drawn;
    const std::pair key(resourceId, orientation);
    auto found = drawn.find(key);
    // The conversion to RGB888 comes before storing, so later calls skip it along with the
    // drawing.
    if (found == drawn.end())
        found = drawn.emplace(key, drawPicture(resourceId, orientation).convertToFormat(QImage::Format_RGB888)).first;
    // The returned copy shares its pixels with the map's entry; a caller that paints on it
    // detaches its own copy and leaves the entry as it was.
    return found->second;
}

PictureOrientation Illustration::usualOrientation(int resourceId)
{
    return resourceId == LineCamera ? PictureOrientation::Portrait : PictureOrientation::Landscape;
}

QSize Illustration::size(int resourceId)
{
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
