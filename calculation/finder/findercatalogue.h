// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "catalogue/lensfit.h"

#include <span>
#include <string>
#include <vector>

class Catalogue;

// A lens as a camera's lens list offers it: the catalogue lens, its fit code and the list's
// text for it.
struct OfferedLens
{
    int lens = 0; // catalogue lens number
    LensFit fit = LensFit::NotOffered;
    int text = 0; // into FinderCatalogue::lensText()
};

// The catalogue as the finder walks it, prepared once for every task asked of it: each
// camera's offered lenses in one flat array, and each lens-list text formatted once (a lens
// has one text per fit code, whatever the camera). Holds a reference to the catalogue, which
// must outlive it.
class FinderCatalogue
{
public:
    FinderCatalogue(const Catalogue& catalogue, int multibyteCodePage);

    const Catalogue& catalogue() const { return catalogue_; }
    int cameraCount() const { return static_cast<int>(firstOffered_.size()) - 1; }
    // In lens-list order.
    std::span<const OfferedLens> offered(int camera) const
    {
        return std::span<const OfferedLens>(offered_).subspan(firstOffered_[camera],
                                                              firstOffered_[camera + 1] - firstOffered_[camera]);
    }
    std::size_t pairCount() const { return offered_.size(); }
    // ANSI bytes, as the lens list shows them.
    const std::string& lensText(const OfferedLens& offered) const { return lensTexts_[offered.text]; }
    // The text of a lens offered with this fit code to some camera.
    const std::string& lensText(int lens, LensFit fit) const;
    const std::string& cameraText(int camera) const;

private:
    const Catalogue& catalogue_;
    std::vector<OfferedLens> offered_;
    std::vector<std::size_t> firstOffered_; // per camera, and one past the last
    std::vector<std::string> lensTexts_;
    std::vector<int> textOf_; // per lens and fit code, into lensTexts_; -1 where never offered
};
