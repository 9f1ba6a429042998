// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "catalogue/catalogue.h"
#include "support/camerabuilder.h"
#include "support/lensbuilder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

// Takes a small catalogue of two cameras and two lenses past its edges: a fit asked for outside
// the records is NotOffered, while a record asked for there throws std::out_of_range.
TEST(Catalogue, OffersNothingOutsideItsRecordsOrCodes)
{
    Catalogue catalogue;
    catalogue.addCamera(CameraBuilder("A"), {1, 2});
    catalogue.addCamera(CameraBuilder("B"), {3, 2, 1});
    catalogue.addLens(LensBuilder("L1"));
    catalogue.addLens(LensBuilder("L2"));

    EXPECT_EQ(catalogue.fit(0, 1), LensFit::Optional);
    EXPECT_EQ(catalogue.fit(1, 0), LensFit::CloseUp);
    // Camera B has a code for a third lens, but the catalogue holds two.
    EXPECT_EQ(catalogue.fitCode(1, 2), 0);
    for (auto [camera, lens] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 2}})
        EXPECT_EQ(catalogue.fit(camera, lens), LensFit::NotOffered) << camera << "," << lens;
    EXPECT_THROW(catalogue.camera(2), std::out_of_range);
    EXPECT_THROW(catalogue.lens(-1), std::out_of_range);

    // Codes are kept apart from the lens count: raising it to 3 brings out camera B's third code,
    // 1, and lowering it to 1 takes lens 1 from camera A.
    catalogue.setLensCount(3);
    EXPECT_EQ(catalogue.lensCount(), 3);
    EXPECT_EQ(catalogue.fitCode(1, 2), 1);
    catalogue.setLensCount(1);
    EXPECT_EQ(catalogue.fit(0, 1), LensFit::NotOffered);
}

// Real codes are 0 to 3, but a file may give any 32-bit code, and it is kept as written for
// every camera, also for those read before the first code beyond a byte.
TEST(Catalogue, KeepsEveryCodeAsWritten)
{
    Catalogue catalogue;
    catalogue.addCamera(CameraBuilder("A"), {1, 2, 3});
    catalogue.addCamera(CameraBuilder("B"), {127, -128});
    catalogue.addCamera(CameraBuilder("C"), {128, -129, 2147483647});
    catalogue.addCamera(CameraBuilder("D"), {});
    catalogue.addCamera(CameraBuilder("E"), {2});
    catalogue.setLensCount(3);

    const std::int32_t codes[5][3] = {{1, 2, 3}, {127, -128, 0}, {128, -129, 2147483647}, {0, 0, 0}, {2, 0, 0}};
    for (int c = 0; c < 5; ++c) {
        for (int l = 0; l < 3; ++l)
            EXPECT_EQ(catalogue.fitCode(c, l), codes[c][l]) << c << "," << l;
    }
    EXPECT_EQ(catalogue.fit(4, 0), LensFit::Optional);
    EXPECT_EQ(catalogue.camera(2).name, "C");
}
