// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/camerashape.h"
#include "calculation/fov/sensororientation.h"
#include "calculation/language/language.h"

#include <string>

// What a screen reader says of the results window's illustration and its grids: the
// pictures' text alternative, in the window's language (ANSI bytes).

// "Area camera, landscape: field of view 29.90 ° x 22.62 °; ..." from the angle grid's
// horizontal and vertical field-of-view cells as they read.
std::string IllustrationDescription(CameraShape shape, SensorOrientation orientation, const std::string& hfovText,
                                    const std::string& vfovText, Language language);
// The custom-sensor results' illustration, from its two angle texts (English, as that window).
std::string CustomSensorIllustrationDescription(const std::string& hfovText, const std::string& vfovText);
