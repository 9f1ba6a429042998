// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/planning/planning.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

// The cameras and lenses the planning tests work their figures by hand for.
namespace planningfixtures {

inline CameraRecord Camera(float pixelsH, float pixelsV, float pixelSizeH, float pixelSizeV, float maxFrequency = 100)
{
    CameraRecord camera;
    camera.name = "camera";
    camera.pixelsH = pixelsH;
    camera.pixelsV = pixelsV;
    camera.pixelSizeH = pixelSizeH;
    camera.pixelSizeV = pixelSizeV;
    camera.maxFrequency = maxFrequency;
    return camera;
}

// 10 mm, F1, 8 to 14 µm (11 µm in the middle), from 0.5 m.
inline LensRecord Lens(float fNumber = 1)
{
    LensRecord lens;
    lens.name = "F10";
    lens.fNumber = fNumber;
    lens.focalLength = 10;
    lens.spectralMin = 8;
    lens.spectralMax = 14;
    lens.minDistance = 0.5f;
    return lens;
}

// Magnification 0.5 at 0.2 m.
inline LensRecord CloseUpLens()
{
    LensRecord lens = Lens(0.5f);
    lens.name = "Macro";
    lens.focalLength = 0.2f;
    lens.minDistance = 0.2f;
    return lens;
}

// Behind F10 a pixel of 0.1 mm subtends 2 atan(0.005): 10 mm at 1 m, the area is D by D/2
// on a 10 x 5 mm sensor. The lines have 0.05 mm pixels: 5 mm at 1 m, 1000 mm of line.
inline const CameraRecord kArea = Camera(100, 50, 0.1f, 0.1f);
inline const CameraRecord kPortrait = Camera(50, 100, 0.1f, 0.1f);
inline const CameraRecord kTallPixels = Camera(100, 25, 0.1f, 0.2f);
inline const CameraRecord kVerticalLine = Camera(1, 200, 0.05f, 0.05f, 1000);
inline const CameraRecord kHorizontalLine = Camera(200, 1, 0.05f, 0.05f, 1000);

inline PlanSubject Subject(const CameraRecord& camera, LensFit fit = LensFit::Standard)
{
    return PlanSubject{camera, fit == LensFit::CloseUp ? CloseUpLens() : Lens(), fit};
}

inline PlanRequest Request(std::vector<float> distances, int mfov = 3, double tiltDeg = 0)
{
    PlanRequest request;
    request.distances = std::move(distances);
    request.mfov = mfov;
    request.tiltDeg = tiltDeg;
    return request;
}

constexpr double kNone = -1; // the figure does not exist

// Relative: the catalogue holds single-precision numbers.
inline void ExpectFigure(const std::optional<double>& actual, double expected, const char* name, double relative = 1e-6)
{
    if (expected == kNone) {
        EXPECT_FALSE(actual.has_value()) << name << " = " << actual.value_or(0);
        return;
    }
    ASSERT_TRUE(actual.has_value()) << name;
    EXPECT_NEAR(*actual, expected, relative * std::max(1.0, std::fabs(expected))) << name;
}

inline std::vector<PlanNoteKind> NoteKinds(const PlanResult& plan)
{
    std::vector<PlanNoteKind> kinds;
    for (const PlanNote& note : plan.notes)
        kinds.push_back(note.kind);
    return kinds;
}

} // namespace planningfixtures
