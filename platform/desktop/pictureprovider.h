// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QImage>

// Where template dialogs get the images of their Picture and Icon controls. The program
// installs its own with TemplateDialog::setPictureProvider() before it builds a window;
// without one those controls stay empty.
class PictureProvider
{
public:
    virtual ~PictureProvider() = default;

    // The picture with a template's resource id; a null image for an id it does not know.
    virtual QImage picture(int resourceId) const = 0;
    // The application icon drawn for a square of pixels × pixels.
    virtual QImage applicationIcon(int pixels) const = 0;

    // The same for a screen of that device pixel ratio: the logical size as above, the
    // pixels drawn at the ratio. A provider that draws only one size gives that.
    virtual QImage picture(int resourceId, double devicePixelRatio) const
    {
        (void)devicePixelRatio;
        return picture(resourceId);
    }
    virtual QImage applicationIcon(int pixels, double devicePixelRatio) const
    {
        (void)devicePixelRatio;
        return applicationIcon(pixels);
    }
};
