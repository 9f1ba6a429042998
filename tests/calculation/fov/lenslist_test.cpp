// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/lensgridtexts.h"
#include "calculation/fov/lenslist.h"
#include "calculation/fov/selection.h"
#include "catalogue/catalogue.h"
#include "support/camerabuilder.h"
#include "support/lensbuilder.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Ten lenses; camera 0 offers lens 2 as standard, 5 as option and 7 as close-up, camera 1
// carries unknown codes only, camera 2 ends with an option named with a degree sign.
Catalogue MixedCatalogue()
{
    Catalogue catalogue;
    // The number in each name equals the catalogue index, so an entry's text shows at once which
    // lens it came from.
    for (int i = 0; i < 10; ++i)
        catalogue.addLens(LensBuilder("Lens " + std::to_string(i)));
    // This lens gets index 10, which makes eleven lenses in all.
    catalogue.addLens(LensBuilder("LW 24\xB0"));
    const CameraRecord camera = CameraBuilder("Area");
    // The position of a code is the lens index and its value the fit: 0 not offered, 1 standard, 2
    // option, 3 close-up. Here position 2 holds 1, position 5 holds 2 and position 7 holds 3.
    catalogue.addCamera(camera, {0, 0, 1, 0, 0, 2, 0, 3, 0, 0, 0});
    // The list is also shorter than the catalogue, so building the entries has to cope with lenses
    // that have no code.
    catalogue.addCamera(camera, {4, -1, 0, 9});
    catalogue.addCamera(camera, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2});
    return catalogue;
}

} // namespace

TEST(LensList, EntriesFollowCatalogueOrderWithTheStandardMark)
{
    const Catalogue catalogue = MixedCatalogue();
    const std::vector<LensListEntry> entries = BuildLensListEntries(catalogue, 0, 0);
    ASSERT_EQ(entries.size(), 3u);
    // Only the standard lens gets the asterisk and blank in front; options and close-ups show the
    // plain name.
    EXPECT_EQ(entries[0].text, "* Lens 2");
    EXPECT_EQ(entries[0].fit, LensFit::Standard);
    EXPECT_EQ(entries[0].lensIndex, 2);
    EXPECT_EQ(entries[1].text, "Lens 5");
    // lensIndex is the place in the catalogue, not in the list: entry 1 is lens 5.
    EXPECT_EQ(entries[1].lensIndex, 5);
    EXPECT_EQ(entries[2].text, "Lens 7");
    EXPECT_EQ(entries[2].fit, LensFit::CloseUp);
    EXPECT_EQ(entries[2].lensIndex, 7);
}

TEST(LensList, CamerasWithoutOfferedLensesOrOutsideTheCatalogueListNothing)
{
    const Catalogue catalogue = MixedCatalogue();
    EXPECT_TRUE(BuildLensListEntries(catalogue, 1, 0).empty());
    // Three cameras were added, so 3 is the first index past the end.
    EXPECT_TRUE(BuildLensListEntries(catalogue, 3, 0).empty());
    EXPECT_TRUE(BuildLensListEntries(catalogue, -1, 932).empty());

    Selection selection;
    EXPECT_EQ(selection.currentLens(), nullptr);
    selection.entries = BuildLensListEntries(catalogue, 0, 0);
    // This counts within the offered entries: entry 2 leads to catalogue lens 7, not to lens 2.
    selection.currentLensEntry = 2;
    ASSERT_NE(selection.currentLens(), nullptr);
    EXPECT_EQ(selection.currentLens()->lensIndex, 7);
}

// Only a name ending in the single byte 0xB0 changes under a multibyte code page; a name
// ending in anything else keeps its last character.
TEST(LensList, DegreeSignOfTheCodePageReplacesATrailingB0Only)
{
    struct Case
    {
        const char* name;
        LensFit fit;
        int codePage;
        const char* expected;
    };
    // Each East Asian code page has its own two-byte degree sign in place of the single byte. For
    // 1361 the byte is dropped without a replacement, and code page 0 leaves the name as it is.
    // Under 65001 the two bytes already form the UTF-8 degree sign and stay. The standard mark is
    // put in front independently of this, and an empty name has no last byte to look at.
    const Case cases[] = {
        {"LW 24\xB0", LensFit::Optional, 0, "LW 24\xB0"},
        {"LW 24\xB0", LensFit::Optional, 932, "LW 24\x81\x8B"},
        {"LW 24\xB0", LensFit::Standard, 936, "* LW 24\xA1\xE3"},
        {"LW 24\xB0", LensFit::Optional, 949, "LW 24\xA1\xC6"},
        {"LW 24\xB0", LensFit::CloseUp, 950, "LW 24\xA2\x58"},
        {"LW 24\xB0", LensFit::Optional, 1361, "LW 24"},
        {"LW close-up 0.5x", LensFit::CloseUp, 932, "LW close-up 0.5x"},
        {"LW close-up 0.5x", LensFit::Standard, 1361, "* LW close-up 0.5x"},
        {"", LensFit::Optional, 936, ""},
        // 0xB0 as the second byte of a double-byte character belongs to that character.
        {"Lens \xB0\xB0", LensFit::Optional, 936, "Lens \xB0\xB0"},
        {"Lens \x88\xB0", LensFit::Optional, 932, "Lens \x88\xB0"},
        {"LW 24\xC2\xB0", LensFit::Optional, 65001, "LW 24\xC2\xB0"},
    };
    for (const Case& c : cases) {
        // The same name occurs under several code pages, so the name alone would not identify a
        // failing case.
        SCOPED_TRACE(c.codePage);
        EXPECT_EQ(LensListEntryText(c.name, c.fit, c.codePage), c.expected) << c.name;
    }

    const Catalogue catalogue = MixedCatalogue();
    // Goes through the whole list to show that the code page passed in reaches the entry texts.
    const std::vector<LensListEntry> entries = BuildLensListEntries(catalogue, 2, 932);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "* Lens 0");
    EXPECT_EQ(entries[1].text, "LW 24\x81\x8B");
}

TEST(LensGridTexts, StatusAndValueTexts)
{
    // The status texts are padded on the left to 19 characters in both languages, which lines them
    // up on the right.
    EXPECT_EQ(LensStatus(LensFit::Standard).german, "   Standardobjektiv");
    EXPECT_EQ(LensStatus(LensFit::Standard).english, "      Standard Lens");
    EXPECT_EQ(LensStatus(LensFit::Optional).german, "             Option");
    // A close-up lens has no status wording of its own; it reads as an option.
    EXPECT_EQ(LensStatus(LensFit::CloseUp).english, "             Option");

    LensRecord lens = LensBuilder().spectralRange(8.0f, 14.0f).minDistance(0.3f).focalLength(15.0f).fNumber(1.2f);
    const std::array<std::string, 4> values = LensGridValueTexts(lens);
    EXPECT_EQ(values[0], "8.0 - 14.0 micron");
    EXPECT_EQ(values[1], "0.30 m ");
    EXPECT_EQ(values[2], "15.00 mm ");
    EXPECT_EQ(values[3], "1.2    ");

    // Only the limit that is not finite turns into the marker; the other limit and the unit stay.
    lens.spectralMax = std::numeric_limits<float>::infinity();
    EXPECT_EQ(LensGridValueTexts(lens)[0], "8.0 - --- micron");

    const CameraRecord camera = CameraBuilder().pixels(384, 1);
    EXPECT_EQ(PixelGridTexts(camera)[0], "384  ");
    EXPECT_EQ(PixelGridTexts(camera)[1], "1  ");
}
