// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/planning/installationsite.h"
#include "calculation/planning/planningmodels.h"
#include "catalogue/camerarecord.h"
#include "catalogue/lensfit.h"
#include "catalogue/lensrecord.h"

#include <cstdint>
#include <optional>
#include <vector>

// The camera and the lens-list entry a plan is made for: the catalogue records and the fit.
struct PlanSubject
{
    CameraRecord camera;
    LensRecord lens;
    LensFit fit = LensFit::NotOffered;
};

// The questions of an installation beyond the camera and lens. Distances and speed are
// single precision like the main window's fields, the rest double.
struct PlanRequest
{
    // m; without them 1, 2 and 3 m. A close-up lens ignores them (with a note when given).
    std::optional<std::vector<float>> distances;
    int mfov = 3;       // n of the n x n measurement spot
    double tiltDeg = 0; // between the line of sight and the target's normal, in the vertical plane
    // A target moving past the camera.
    bool moving = false;
    float speed = 0;            // m/s
    std::int32_t averaging = 1; // readings per measured value
    SamplingModel sampling = SamplingModel::AveragedScans;
    std::optional<double> targetSizeM; // the critical dimension of the target
    RecognitionCriteria criteria;
    std::optional<double> detail; // mm, the finest detail: how much averaging keeps it
    InstallationSite site;        // a window, the air, several cameras across

    std::vector<float> distancesOrDefault() const { return distances.value_or(std::vector<float>{1, 2, 3}); }
};
