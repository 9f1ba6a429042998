// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace {

CameraRecord cameraNamed(const char* name)
{
    CameraRecord camera;
    camera.name = name;
    return camera;
}

LensRecord lensNamed(const char* name)
{
    LensRecord lens;
    lens.name = name;
    return lens;
}

} // namespace

TEST(Catalogue, OffersNothingOutsideItsRecordsOrCodes)
{
    Catalogue catalogue;
    catalogue.addCamera(cameraNamed("A"), {1, 2});
    catalogue.addCamera(cameraNamed("B"), {3, 2, 1});
    catalogue.addLens(lensNamed("L1"));
    catalogue.addLens(lensNamed("L2"));

    EXPECT_EQ(catalogue.fit(0, 1), LensFit::Optional);
    EXPECT_EQ(catalogue.fit(1, 0), LensFit::CloseUp);
    // Camera B has a code for a third lens, but the catalogue holds two.
    EXPECT_EQ(catalogue.fitCode(1, 2), 0);
    for (auto [camera, lens] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 2}})
        EXPECT_EQ(catalogue.fit(camera, lens), LensFit::NotOffered) << camera << "," << lens;
    EXPECT_THROW(catalogue.camera(2), std::out_of_range);
    EXPECT_THROW(catalogue.lens(-1), std::out_of_range);

    catalogue.setLensCount(3);
    EXPECT_EQ(catalogue.lensCount(), 3);
    EXPECT_EQ(catalogue.fitCode(1, 2), 1);
    catalogue.setLensCount(1);
    EXPECT_EQ(catalogue.fit(0, 1), LensFit::NotOffered);
}
