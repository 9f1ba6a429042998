// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/lenslist.h"
#include "calculation/language/language.h"
#include "calculation/planning/measuringtask.h"
#include "calculation/quantity/unitsystem.h"
#include "catalogue/lensfit.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Catalogue;

// How the camera is mounted: rotated by 90 degrees, its B covers the target's height.
enum class CameraOrientation {
    Normal,
    Rotated,
};

// A camera and lens that fit the task, with the numbers of the catalogue calculation at
// the distance (a close-up lens: at its working distance). Sizes as the results window
// gives them, B before H of the camera; the pixel counts lie along the target.
struct LensMatch
{
    int camera = 0;
    int lens = 0; // catalogue lens number
    LensFit fit = LensFit::NotOffered;
    std::string cameraText; // ANSI bytes, as the camera list shows it
    std::string lensText;   // ANSI bytes, as the lens list shows it
    CameraOrientation orientation = CameraOrientation::Normal;
    bool moving = false;
    float distanceMm = 0;
    double areaWidth = 0;
    double areaHeight = 0;
    double pixelWidth = 0;
    double pixelHeight = 0;
    // The measurement spot of the task's n x n pixels; widened by the motion when the
    // target moves.
    int mfov = 3;
    double smallestTargetWidth = 0;
    double smallestTargetHeight = 0;
    // Whole pixels across the target's width and height.
    double pixelsAcrossWidth = 0;
    double pixelsAcrossHeight = 0;
    // Distance to spot of the n x n spot and of one pixel (the datasheet ratio), from the
    // pixel angles; a close-up lens: its working distance over the spot and over a pixel.
    double distanceToSpot = 0;
    double distanceToSpotPixel = 0;
    // The distances between which the pair, mounted this way, still fits; m. The farthest is
    // where the spot outgrows the detail, or without one the target; a close-up lens fits
    // at its working distance only.
    double nearestDistance = 0;
    double farthestDistance = 0;

    bool closeUp() const { return fit == LensFit::CloseUp; }
};

// Why a camera has no fitting lens. Each lens adds what stopped it.
struct CameraMiss
{
    int camera = 0;
    std::string cameraText; // ANSI bytes
    bool noLensOffered = false;
    bool areaTooSmall = false;    // a lens covers the target in neither orientation
    bool detailTooCoarse = false; // a lens cannot measure a target as small as the detail
    bool spotTooLarge = false;    // without a detail: the measurement spot is larger than the target
    int offeredLenses = 0;
    int tooCloseLenses = 0;          // lenses whose minimum distance lies beyond the distance
    bool offWorkingDistance = false; // a close-up lens works at another distance
};

// Whether one pair fits a task, the one rule the finder, the planner's table, figures and
// chart all answer by: the match when it fits, otherwise what stops it.
struct PairFit
{
    std::optional<LensMatch> match;
    bool areaTooSmall = false;
    bool detailTooCoarse = false;
    bool spotTooLarge = false;
    bool tooClose = false;           // the lens's minimum distance lies beyond the distance
    bool offWorkingDistance = false; // a close-up lens works at another distance
};

PairFit FitPair(const Catalogue& catalogue, int camera, const LensListEntry& entry, const MeasuringTask& task);

struct LensFinderResult
{
    std::vector<LensMatch> matches; // best first
    std::vector<CameraMiss> misses; // in catalogue order
};

// A close-up lens is taken when the distance lies within this share of its working distance.
inline constexpr double kWorkingDistanceTolerance = 0.01;

// Every camera with every lens offered for it, computed by the catalogue calculation at the
// task's distance. A pair fits when its measured area covers the target in one of the two
// orientations and its measurement spot is no larger than the detail on either side, or
// without a detail no larger than the target itself. Ranked by the most whole pixels across
// the target's width, then the smaller larger side of the spot, then the most pixels across
// its height, then catalogue order. No input is checked.
LensFinderResult FindLenses(const Catalogue& catalogue, const MeasuringTask& task, int multibyteCodePage);

// The report as lines of ANSI text in the unit system: the task, one line per match best
// first, then one line per camera without a match.
std::vector<std::string> LensFinderLines(const MeasuringTask& task, const LensFinderResult& result, UnitSystem units,
                                         Language language);
// The same lines as one text, each ended by a line feed.
std::string LensFinderText(const MeasuringTask& task, const LensFinderResult& result, UnitSystem units,
                           Language language);
std::string MeasuringTaskText(const MeasuringTask& task, UnitSystem units, Language language);
std::string LensMatchText(const LensMatch& match, int rank, UnitSystem units, Language language);
std::string CameraMissText(const CameraMiss& miss, Language language);
// Only why the camera has no fitting lens: "area too small, detail too coarse".
std::string CameraMissReasonsText(const CameraMiss& miss, Language language);
