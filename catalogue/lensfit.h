// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <cstdint>

// How a lens is offered for a camera. The file may hold other codes; they offer the lens
// to no camera, exactly like NotOffered.
enum class LensFit : std::int32_t {
    NotOffered = 0,
    Standard = 1,
    Optional = 2,
    CloseUp = 3,
};

inline LensFit LensFitFromCode(std::int32_t code)
{
    return code >= 1 && code <= 3 ? static_cast<LensFit>(code) : LensFit::NotOffered;
}
