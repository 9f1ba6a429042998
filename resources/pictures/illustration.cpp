// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/pictures/illustration.h"

#include "resources/pictures/cataloguepicture.h"
#include "resources/pictures/customsensorpicture.h"

#include <map>

namespace {

QImage drawPicture(int resourceId)
{
    switch (resourceId) {
    case Illustration::AreaSensor:
        return CataloguePicture::draw(CataloguePicture::Sensor::Rectangle);
    case Illustration::LineCamera:
        return CataloguePicture::draw(CataloguePicture::Sensor::Line);
    case Illustration::SquareSensor:
        return CataloguePicture::draw(CataloguePicture::Sensor::Square);
    case Illustration::CustomSensor:
        return CustomSensorPicture::draw();
    default:
        return QImage();
    }
}

} // namespace

QImage Illustration::load(int resourceId)
{
    if (size(resourceId).isEmpty())
        return QImage();
    // Drawn once and shared: the windows load their picture at every paint.
    static std::map<int, QImage> drawn;
    auto found = drawn.find(resourceId);
    if (found == drawn.end())
        found = drawn.emplace(resourceId, drawPicture(resourceId).convertToFormat(QImage::Format_RGB888)).first;
    return found->second;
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
