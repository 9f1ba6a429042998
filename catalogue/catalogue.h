// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "catalogue/camerarecord.h"
#include "catalogue/lensfit.h"
#include "catalogue/lensrecord.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

// The cameras, the lenses and which lens is offered for which camera, in file order.
// Camera and lens numbers count from 0. Storage has no fixed capacity; it holds exactly
// the records that were read. Read-only once loaded.
class Catalogue
{
public:
    int cameraCount() const;
    // The restated lens count of the file: the number of lens records held.
    int lensCount() const;

    // Throw std::out_of_range for a number outside the catalogue.
    const CameraRecord& camera(int index) const;
    const LensRecord& lens(int index) const;

    // NotOffered where the file gave no code or a code other than 1..3, and for any pair
    // outside the catalogue (a lens beyond the restated count is never offered).
    LensFit fit(int camera, int lens) const;
    // The code as read, 0 where there is none.
    std::int32_t fitCode(int camera, int lens) const;

    // fitCodes[l] is the code for lens l; the list may be shorter or longer than the
    // lens count.
    void addCamera(CameraRecord camera, std::span<const std::int32_t> fitCodes);
    void addCamera(CameraRecord camera, std::initializer_list<std::int32_t> fitCodes);
    void addLens(LensRecord lens);
    // Room for that many cameras with that many codes each, so that a reader that knows its
    // sizes fills the storage without moving it.
    void reserveCameras(std::size_t cameras, std::size_t codesPerCamera);
    // Cuts the lenses to count, or pads them with empty records; for building catalogues
    // by hand. The loader adds lenses only as it reads them.
    void setLensCount(int count);

private:
    // Where camera c's codes begin in the array of all codes, and where they end.
    std::size_t codesBegin(std::size_t camera) const;
    std::size_t codesEnd(std::size_t camera) const;
    void widenCodes();

    std::vector<CameraRecord> cameras_;
    // Every camera's codes one after the other. A file gives each camera the same number of
    // codes, codesPerCamera_; only when a camera with another number is added are the starts
    // kept, camera c's codes running from codeStart_[c] to codeStart_[c + 1].
    // Real codes are 0 to 3, so they are kept in a byte each until a code that a byte cannot
    // hold comes; from then on all of them are kept whole.
    std::size_t codesPerCamera_ = 0;
    std::vector<std::size_t> codeStart_;
    std::vector<std::int8_t> narrowCodes_;
    std::vector<std::int32_t> wideCodes_;
    bool wide_ = false;
    std::vector<LensRecord> lenses_;
};
