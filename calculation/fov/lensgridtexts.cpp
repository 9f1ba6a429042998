// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/lensgridtexts.h"

#include "calculation/fov/measureformat.h"
#include "calculation/fov/resultlabels.h"
#include "platform/runtime/textformat.h"

// Formats a camera's pixel counts and a lens's data as grid cell strings, and names a lens's
// status in both languages at once. Trailing spaces in the formats are part of the cell text.
LensStatusTexts LensStatus(LensFit fit)
{
    // Every fit but Standard, CloseUp included, reads as an option.
    const BilingualText& status = fit == LensFit::Standard ? kStandardLensStatus : kOptionLensStatus;
    return {status.ansi(Language::German), status.ansi(Language::English)};
}

std::array<std::string, 2> PixelGridTexts(const CameraRecord& camera)
{
    return {FormatMeasure("%.0f  ", camera.pixelsH), FormatMeasure("%.0f  ", camera.pixelsV)};
}

std::array<std::string, 4> LensGridValueTexts(const LensRecord& lens)
{
    // Entry order is row order, so entry 0 belongs to grid row 1.
    return {
        FormatMeasures("%.1f - %.1f micron", {lens.spectralMin, lens.spectralMax}),
        FormatMeasure("%.2f m ", lens.minDistance),
        FormatMeasure("%.2f mm ", lens.focalLength),
        FormatMeasure("%.1f    ", lens.fNumber),
    };
}
