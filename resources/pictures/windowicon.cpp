// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/pictures/windowicon.h"

#include <QImage>
#include <QPixmap>

QIcon WindowIcon::icon()
{
    // Made once: the application and its windows all ask for it while starting.
    static const QIcon icon = [] {
        QIcon made;
        for (const Pixels& pixels : drawnPixels_) {
            const QImage image(reinterpret_cast<const uchar*>(pixels.argb), pixels.size, pixels.size,
                               pixels.size * static_cast<int>(sizeof(std::uint32_t)), QImage::Format_ARGB32);
            made.addPixmap(QPixmap::fromImage(image));
        }
        return made;
    }();
    return icon;
}
