// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

// The shape of a camera's sensor; it chooses the results window's illustration.
enum class CameraShape : int {
    Line = 1,
    Rectangular = 2,
    Square = 3,
};
