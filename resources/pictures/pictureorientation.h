// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

// Which way the sensor in a picture lies: wider than high (a landscape area, a horizontal
// line) or higher than wide (a portrait area, a vertical line).
enum class PictureOrientation {
    Landscape,
    Portrait,
};
