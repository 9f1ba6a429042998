// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "catalogue/camerarecord.h"
#include "catalogue/lensfit.h"
#include "catalogue/lensrecord.h"

#include <cstdint>

// Everything one catalogue calculation reads: the chosen camera and lens, and the main
// window's fields as its data exchange holds them.
struct FovInputs
{
    CameraRecord camera;
    LensRecord lens;
    LensFit fit = LensFit::NotOffered;
    float s1 = 1.0f;             // m
    float s2 = 2.0f;             // m
    float s3 = 3.0f;             // m
    float speed = 0.0f;          // m/s
    std::int32_t averaging = 1;  // readings per measured value
    bool movingSelected = false; // the moving-target button is checked
};
