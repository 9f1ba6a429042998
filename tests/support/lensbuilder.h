// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "catalogue/lensrecord.h"

#include <string>
#include <utility>

// A lens record for a test, field by field; every field not given stays 0:
//   LensRecord lens = LensBuilder("LW 24").fNumber(1).focalLength(15).minDistance(0.3f);
// For a close-up lens fNumber is the magnification and minDistance the working distance.
class LensBuilder
{
public:
    explicit LensBuilder(std::string name = {}) { record_.name = std::move(name); }

    // For a record like another but for its name.
    LensBuilder& named(std::string name)
    {
        record_.name = std::move(name);
        return *this;
    }

    LensBuilder& fNumber(float value)
    {
        record_.fNumber = value;
        return *this;
    }
    // mm
    LensBuilder& focalLength(float millimetres)
    {
        record_.focalLength = millimetres;
        return *this;
    }
    // µm
    LensBuilder& spectralRange(float minimum, float maximum)
    {
        record_.spectralMin = minimum;
        record_.spectralMax = maximum;
        return *this;
    }
    // m
    LensBuilder& minDistance(float metres)
    {
        record_.minDistance = metres;
        return *this;
    }
    LensBuilder& fovFactor(float horizontal, float vertical)
    {
        record_.fovFactorH = horizontal;
        record_.fovFactorV = vertical;
        return *this;
    }
    LensBuilder& fovFactor(float both) { return fovFactor(both, both); }

    operator LensRecord() const { return record_; }

private:
    LensRecord record_;
};
