// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/pictureprovider.h"

// The program's own pictures for the template dialogs: the illustrations by their resource
// ids and the application icon, all drawn by resources/pictures.
class ProgramPictures : public PictureProvider
{
public:
    QImage picture(int resourceId) const override;
    QImage applicationIcon(int pixels) const override;
    QImage picture(int resourceId, double devicePixelRatio) const override;
    QImage applicationIcon(int pixels, double devicePixelRatio) const override;
};
