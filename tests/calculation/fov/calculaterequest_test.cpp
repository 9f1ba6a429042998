// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/calculaterequest.h"
#include "calculation/fov/lenslist.h"
#include "catalogue/catalogue.h"
#include "support/camerabuilder.h"
#include "support/lensbuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Camera 0 offers lens 1 as standard; camera 1 offers nothing. The camera name ends in a
// byte that no multibyte code page decodes on its own.
Catalogue TwoCameras()
{
    // The lenses go in first, so Wide gets index 0 and Tele index 1. The list passed with a camera
    // holds one value per lens in that order, so {0, 1} offers Tele alone.
    Catalogue catalogue;
    catalogue.addLens(LensBuilder("Wide").focalLength(10));
    catalogue.addLens(LensBuilder("Tele").focalLength(50));
    catalogue.addCamera(CameraBuilder("Area \xB0").pixels(320, 240), {0, 1});
    catalogue.addCamera(CameraBuilder("Bare"), {0, 0});
    return catalogue;
}

} // namespace

TEST(CalculateRequest, TakesTheCameraAndTheEntrysLensOrNothingOutsideTheCatalogue)
{
    const Catalogue catalogue = TwoCameras();
    // The marked text differs from the catalogue name "Tele", so the checks below can tell
    // lensText, taken from the entry, from lens.name, taken from the record at index 1.
    const LensListEntry tele{"* Tele", LensFit::Standard, 1};
    struct Case
    {
        const char* name;
        int camera;
        const LensListEntry* entry;
        std::string cameraText;
        bool hasLens;
        std::string lensName;
    };
    // With two cameras, 2 is the first index past the end. The last two rows pass a valid entry on
    // purpose: it must not bring in a lens when the camera index is outside.
    const Case cases[] = {
        {"camera and lens", 0, &tele, "Area \xB0", true, "Tele"},
        {"camera without lens", 1, nullptr, "Bare", false, ""},
        {"past the last camera", 2, &tele, "", false, ""},
        {"before the first camera", -1, &tele, "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CalculateRequest request = BuildCalculateRequest(catalogue, c.camera, c.entry, Language::German, 932);
        EXPECT_EQ(request.cameraText, c.cameraText);
        EXPECT_EQ(request.camera.name, c.cameraText);
        EXPECT_EQ(request.hasLens, c.hasLens);
        EXPECT_EQ(request.lens.name, c.lensName);
        EXPECT_EQ(request.lensText, c.hasLens ? "* Tele" : "");
        EXPECT_EQ(request.fit, c.hasLens ? LensFit::Standard : LensFit::NotOffered);
        EXPECT_EQ(request.language, Language::German);
        EXPECT_EQ(request.multibyteCodePage, 932);
    }
    // Only Tele has focal length 50, so the whole record at the entry's index arrives, not just
    // its name.
    EXPECT_EQ(BuildCalculateRequest(catalogue, 0, &tele, Language::English, 0).lens.focalLength, 50);
}
