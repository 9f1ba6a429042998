// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

// Which way a camera's sensor lies: wider than high (landscape, and a horizontal line) or
// higher than wide (portrait, and a vertical line). The results window draws its
// illustration this way round, so that the picture agrees with the table's B and H.
enum class SensorOrientation : int {
    Landscape,
    Portrait,
};
