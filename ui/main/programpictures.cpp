// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/main/programpictures.h"

#include "resources/pictures/appicon.h"
#include "resources/pictures/illustration.h"

QImage ProgramPictures::picture(int resourceId) const
{
    return Illustration::load(resourceId);
}

QImage ProgramPictures::applicationIcon(int pixels) const
{
    return AppIcon::render(pixels);
}
