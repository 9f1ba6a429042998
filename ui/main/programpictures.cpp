// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/main/programpictures.h"

#include "resources/pictures/appicon.h"
#include "resources/pictures/illustration.h"

// Serves the dialogs' pictures by resource id and the application icon by size, drawing them anew
// at each call since nothing is kept here. The overloads with a pixel ratio give sharper images
// for dense screens.
QImage ProgramPictures::picture(int resourceId) const
{
    return Illustration::load(resourceId);
}

QImage ProgramPictures::applicationIcon(int pixels) const
{
    return AppIcon::render(pixels);
}

QImage ProgramPictures::picture(int resourceId, double devicePixelRatio) const
{
    return Illustration::load(resourceId, Illustration::usualOrientation(resourceId), devicePixelRatio);
}

QImage ProgramPictures::applicationIcon(int pixels, double devicePixelRatio) const
{
    if (devicePixelRatio <= 1.0)
        return applicationIcon(pixels);
    // An icon of 32 at ratio 1.5 is drawn with 48 pixels and marked 1.5, so it still takes up 32
    // in the layout.
    QImage icon = AppIcon::render(qRound(pixels * devicePixelRatio));
    icon.setDevicePixelRatio(devicePixelRatio);
    return icon;
}
