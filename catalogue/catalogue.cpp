// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "catalogue/catalogue.h"

#include <utility>

// Holds the loaded records in two growing lists; each camera entry carries its own fit codes, so a
// pair is looked up by camera first and then by lens number within that entry.
int Catalogue::cameraCount() const
{
    return static_cast<int>(cameras_.size());
}

int Catalogue::lensCount() const
{
    return static_cast<int>(lenses_.size());
}

const CameraRecord& Catalogue::camera(int index) const
{
    // The cast turns a negative index into a huge unsigned number, so at() throws for it as well.
    return cameras_.at(static_cast<std::size_t>(index)).record;
}

const LensRecord& Catalogue::lens(int index) const
{
    return lenses_.at(static_cast<std::size_t>(index));
}

LensFit Catalogue::fit(int camera, int lens) const
{
    return LensFitFromCode(fitCode(camera, lens));
}

std::int32_t Catalogue::fitCode(int camera, int lens) const
{
    if (camera < 0 || camera >= cameraCount() || lens < 0 || lens >= lensCount())
        return 0;
    const std::vector<std::int32_t>& codes = cameras_[static_cast<std::size_t>(camera)].fitCodes;
    // A camera may have fewer codes than there are lenses: with 5 codes, lens 5 yields 0.
    return static_cast<std::size_t>(lens) < codes.size() ? codes[static_cast<std::size_t>(lens)] : 0;
}

void Catalogue::addCamera(CameraRecord camera, std::vector<std::int32_t> fitCodes)
{
    cameras_.push_back(CameraEntry{std::move(camera), std::move(fitCodes)});
}

void Catalogue::addLens(LensRecord lens)
{
    lenses_.push_back(std::move(lens));
}

void Catalogue::setLensCount(int count)
{
    lenses_.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
}
