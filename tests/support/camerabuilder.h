// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "catalogue/camerarecord.h"

#include <string>
#include <utility>

// A camera record for a test, field by field; every field not given stays 0:
//   CameraRecord camera = CameraBuilder("TA-384").pixels(384, 288).pixelSize(0.017f).maxFrequency(60);
class CameraBuilder
{
public:
    explicit CameraBuilder(std::string name = {}) { record_.name = std::move(name); }

    // For a record like another but for its name.
    CameraBuilder& named(std::string name)
    {
        record_.name = std::move(name);
        return *this;
    }

    CameraBuilder& pixels(float horizontal, float vertical)
    {
        record_.pixelsH = horizontal;
        record_.pixelsV = vertical;
        return *this;
    }
    // mm
    CameraBuilder& pixelSize(float horizontal, float vertical)
    {
        record_.pixelSizeH = horizontal;
        record_.pixelSizeV = vertical;
        return *this;
    }
    CameraBuilder& pixelSize(float both) { return pixelSize(both, both); }
    // Hz
    CameraBuilder& maxFrequency(float hertz)
    {
        record_.maxFrequency = hertz;
        return *this;
    }

    operator CameraRecord() const { return record_; }

private:
    CameraRecord record_;
};
