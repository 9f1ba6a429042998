// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/finder/findercatalogue.h"

#include "calculation/fov/lenslist.h"
#include "catalogue/catalogue.h"

namespace {

// Fit codes 1 to 3 each have their own text.
constexpr int kFitKinds = 3;

} // namespace

FinderCatalogue::FinderCatalogue(const Catalogue& catalogue, int multibyteCodePage)
    : catalogue_(catalogue)
{
    const int lenses = catalogue.lensCount();
    // One slot per lens and fit code, at lens * 3 + code - 1: lens 4 with code 2 lies at 13.
    textOf_.assign(static_cast<std::size_t>(lenses) * kFitKinds, -1);
    firstOffered_.reserve(static_cast<std::size_t>(catalogue.cameraCount()) + 1);
    for (int camera = 0; camera < catalogue.cameraCount(); ++camera) {
        // Taken before the camera's lenses are added, so a camera with none starts where the next
        // one does and has an empty span.
        firstOffered_.push_back(offered_.size());
        for (int lens = 0; lens < lenses; ++lens) {
            const LensFit fit = catalogue.fit(camera, lens);
            if (fit == LensFit::NotOffered)
                continue;
            int& text = textOf_[static_cast<std::size_t>(lens) * kFitKinds + static_cast<int>(fit) - 1];
            if (text < 0) {
                text = static_cast<int>(lensTexts_.size());
                lensTexts_.push_back(LensListEntryText(catalogue.lens(lens).name, fit, multibyteCodePage));
            }
            offered_.push_back({lens, fit, text});
        }
    }
    // The closing entry lets offered() read camera + 1 for the last camera too; cameraCount()
    // subtracts it.
    firstOffered_.push_back(offered_.size());
}

const std::string& FinderCatalogue::cameraText(int camera) const
{
    return catalogue_.camera(camera).name;
}

const std::string& FinderCatalogue::lensText(int lens, LensFit fit) const
{
    // at() checks the slot alone; a pair no camera offers holds -1 there, so callers must pass an
    // offered one.
    return lensTexts_[textOf_.at(static_cast<std::size_t>(lens) * kFitKinds + static_cast<int>(fit) - 1)];
}
