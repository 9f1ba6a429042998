// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "catalogue/catalogue.h"

#include <limits>
#include <utility>

// Stores the cameras, the lenses and one flat array of fit codes, from which a pair's code is
// found by the camera's start plus the lens number. Adding a camera appends its codes first and
// its record last, because the number of cameras already held is needed to work out the starts.
// Two switches happen at most once and are never undone: from byte codes to whole ones, and from a
// common code count to a start kept per camera.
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
    return cameras_.at(static_cast<std::size_t>(index));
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
    // Lenses may be added after the cameras, so until a lens is held its codes read as 0 even
    // though they are stored.
    if (camera < 0 || camera >= cameraCount() || lens < 0 || lens >= lensCount())
        return 0;
    const std::size_t c = static_cast<std::size_t>(camera);
    const std::size_t at = codesBegin(c) + static_cast<std::size_t>(lens);
    // A camera with a short list ends here; without this check the index would run into the next
    // camera's codes.
    if (at >= codesEnd(c))
        return 0;
    return wide_ ? wideCodes_[at] : narrowCodes_[at];
}

void Catalogue::addCamera(CameraRecord camera, std::span<const std::int32_t> fitCodes)
{
    if (!wide_) {
        const std::size_t at = narrowCodes_.size();
        narrowCodes_.resize(at + fitCodes.size());
        bool fitsBytes = true;
        for (std::size_t i = 0; i < fitCodes.size(); ++i) {
            const std::int32_t code = fitCodes[i];
            narrowCodes_[at + i] = static_cast<std::int8_t>(code);
            fitsBytes &=
                code >= std::numeric_limits<std::int8_t>::min() && code <= std::numeric_limits<std::int8_t>::max();
        }
        // The cast above may have cut a code, 300 to 44 for instance, so this camera's bytes are
        // dropped before the earlier ones are widened. Its codes are then appended whole from the
        // span.
        if (!fitsBytes) {
            narrowCodes_.resize(at);
            widenCodes();
        }
    }
    if (wide_)
        wideCodes_.insert(wideCodes_.end(), fitCodes.begin(), fitCodes.end());
    // The first camera with another number of codes than those before it makes the starts
    // of all of them kept from then on.
    if (codeStart_.empty() && fitCodes.size() != codesPerCamera_) {
        if (cameras_.empty()) {
            codesPerCamera_ = fitCodes.size();
        } else {
            // One start more than there are cameras, the last being the end of the codes so far.
            // After two cameras of 3 codes, a third with 2 gives 0, 3, 6 here and 8 below.
            codeStart_.reserve(cameras_.capacity() + 1);
            for (std::size_t c = 0; c <= cameras_.size(); ++c)
                codeStart_.push_back(c * codesPerCamera_);
        }
    }
    if (!codeStart_.empty())
        codeStart_.push_back(codeStart_.back() + fitCodes.size());
    cameras_.push_back(std::move(camera));
}

void Catalogue::addCamera(CameraRecord camera, std::initializer_list<std::int32_t> fitCodes)
{
    addCamera(std::move(camera), std::span<const std::int32_t>(fitCodes.begin(), fitCodes.size()));
}

void Catalogue::addLens(LensRecord lens)
{
    lenses_.push_back(std::move(lens));
}

void Catalogue::reserveCameras(std::size_t cameras, std::size_t codesPerCamera)
{
    cameras_.reserve(cameras_.size() + cameras);
    if (wide_)
        wideCodes_.reserve(wideCodes_.size() + cameras * codesPerCamera);
    else
        narrowCodes_.reserve(narrowCodes_.size() + cameras * codesPerCamera);
}

std::size_t Catalogue::codesBegin(std::size_t camera) const
{
    return codeStart_.empty() ? camera * codesPerCamera_ : codeStart_[camera];
}

std::size_t Catalogue::codesEnd(std::size_t camera) const
{
    return codeStart_.empty() ? (camera + 1) * codesPerCamera_ : codeStart_[camera + 1];
}

void Catalogue::setLensCount(int count)
{
    lenses_.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
}

void Catalogue::widenCodes()
{
    // Reserved room for codes stays reserved, now for whole ones.
    wideCodes_.reserve(narrowCodes_.capacity());
    wideCodes_.assign(narrowCodes_.begin(), narrowCodes_.end());
    // Assigning an empty vector rather than clearing it also gives up the old storage.
    narrowCodes_ = {};
    wide_ = true;
}
