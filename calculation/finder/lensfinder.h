// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/finder/findercatalogue.h"
#include "calculation/finder/finderstop.h"
#include "calculation/finder/pairview.h"
#include "calculation/fov/lenslist.h"
#include "calculation/language/language.h"
#include "calculation/planning/measuringtask.h"
#include "calculation/quantity/unitsystem.h"
#include "catalogue/lensfit.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Catalogue;

// How much room a fit leaves, each as a share of what it is measured against: the fitting
// range's ends against the task distance, the spot against the detail (or the target), the
// field against the target. A close-up lens has no range to speak of.
struct FitMargins
{
    enum class Side {
        NearEnd,
        FarEnd,
        Spot,
        Area,
    };
    double nearShare = 0; // (D - nearest) / D
    double farShare = 0;  // (farthest - D) / D; infinite for an open range
    double spotShare = 0; // (limit - spot) / limit
    double areaShare = 0; // (field - target) / target on its tighter side
    double smallest = 0;
    Side smallestSide = Side::Area;
};

// A fit under this margin is tight: a small error of the mounting or the target loses it.
inline constexpr double kTightMargin = 0.05;
inline bool IsTightFit(const FitMargins& margins)
{
    return margins.smallest < kTightMargin;
}
// The smallest margin as it is shown, in whole percent rounded down: a reserve is never
// overstated (37.5 % is 37 %).
double WholeMarginPercent(const FitMargins& margins);

// A camera and lens that fit the task, with the numbers of the catalogue calculation at
// the distance (a close-up lens: at its working distance). Sizes as the results window
// gives them, B before H of the camera; the pixel counts lie along the target. The numbers
// alone, as a large answer holds them (the texts are the catalogue's).
struct LensMatchFigures
{
    int camera = 0;
    int lens = 0; // catalogue lens number
    LensFit fit = LensFit::NotOffered;
    CameraOrientation orientation = CameraOrientation::Normal;
    bool moving = false;
    float distanceMm = 0;
    double areaWidth = 0;
    double areaHeight = 0;
    double pixelWidth = 0;
    double pixelHeight = 0;
    // The measurement spot of the task's n x n pixels at the worst place of the target,
    // widened by the motion when the target moves; B before H of the camera. A line
    // camera's spot is n pixels along its line by one across it.
    int mfov = 3;
    double spotPixelsWidth = 3;
    double spotPixelsHeight = 3;
    double smallestTargetWidth = 0;
    double smallestTargetHeight = 0;
    // Whole pixels across the target's width and height.
    double pixelsAcrossWidth = 0;
    double pixelsAcrossHeight = 0;
    // Distance to spot of the n x n spot and of one pixel (the datasheet ratio), by the
    // effective focal length; a close-up lens: its working distance over the spot and over
    // a pixel.
    double distanceToSpot = 0;
    double distanceToSpotPixel = 0;
    // The distances between which the pair, mounted this way, still fits; m. The farthest is
    // where the spot outgrows the detail, or without one the target; a close-up lens fits
    // at its working distance only.
    double nearestDistance = 0;
    double farthestDistance = 0;
    FitMargins margins;
    // With a width across: the cameras of this pair side by side, their spacing and the
    // overlap between neighbours (mm); one camera and no spacing otherwise.
    bool camerasCounted = false; // a width across was given
    int cameras = 1;
    std::optional<double> cameraSpacing;
    std::optional<double> cameraOverlap;

    bool closeUp() const { return fit == LensFit::CloseUp; }
};

// A match with its texts.
struct LensMatch : LensMatchFigures
{
    std::string cameraText; // ANSI bytes, as the camera list shows it
    std::string lensText;   // ANSI bytes, as the lens list shows it
};

// What keeps a lens from fitting, with its numbers: the value found and the limit it misses
// (mm, m or pixels as the kind says).
struct Shortfall
{
    enum class Kind {
        AreaWidth,       // the field across the target's width (mm) is less than the width
        AreaHeight,      // along the target's height
        Detail,          // the spot's larger side (mm) exceeds the detail
        WidenedDetail,   // the moving target's widened size exceeds the detail
        SpotOnTarget,    // without a detail: the spot's larger share of the target exceeds 1
        MinimumDistance, // the lens's minimum distance (m) lies beyond the distance
        FocalLength,     // the distance (mm) is not larger than the focal length
        WorkingDistance, // a close-up lens's working distance (m) is another
        SpotPixels,      // the spot has more pixels than the sensor along a side
        Window,          // the beam (mm) on a protective window is larger than its aperture
        CamerasAcross,   // more cameras than allowed across; infinite where none will do
    };
    Kind kind = Kind::AreaWidth;
    double value = 0;
    double limit = 0;
};

// One change to the task that alone makes the pair fit.
struct TaskChange
{
    enum class Kind {
        Detail,   // mm
        Speed,    // m/s
        Distance, // m
    };
    Kind kind = Kind::Detail;
    double value = 0;
    double current = 0; // what the task has
};

// The lens that comes nearest to fitting a camera, what it misses and what would help.
struct NearestLens
{
    int lens = 0;         // catalogue lens number
    std::string lensText; // ANSI bytes
    std::vector<Shortfall> shortfalls;
    std::vector<TaskChange> changes;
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
    bool spotBeyondSensor = false;   // the spot has more pixels than the sensor
    bool windowClips = false;        // the window cuts the field of a lens
    bool tooManyCameras = false;     // more cameras across than allowed, or no number will do
    std::optional<NearestLens> nearest;
};

// Whether one pair fits a task, the one rule the finder, the planner's table, figures and
// chart all answer by: the match when it fits, otherwise what stops it, its numbers and the
// single changes that would make it fit.
struct PairFit
{
    std::optional<LensMatch> match;
    bool areaTooSmall = false;
    bool detailTooCoarse = false;
    bool spotTooLarge = false;
    bool tooClose = false;           // the lens's minimum distance lies beyond the distance
    bool offWorkingDistance = false; // a close-up lens works at another distance
    bool spotBeyondSensor = false;
    bool windowClips = false;
    bool tooManyCameras = false;
    std::vector<Shortfall> shortfalls;
    std::vector<TaskChange> changes;
    // How far the pair is from fitting: the largest share by which a figure misses its limit.
    double shortBy = 0;
};

PairFit FitPair(const Catalogue& catalogue, int camera, const LensListEntry& entry, const MeasuringTask& task);

struct LensFinderResult
{
    std::vector<LensMatch> matches; // best first
    std::vector<CameraMiss> misses; // in catalogue order
};

// A close-up lens is taken when the distance lies within this share of its working distance.
inline constexpr double kWorkingDistanceTolerance = 0.01;

// Every camera with every lens offered for it, at the task's distance. A pair fits when its
// field holds the target in one of the two orientations and its measurement spot at the
// worst place of the target (the far end of a tilted one, widened by the motion of a moving
// one) is no larger than the detail on either side, or without a detail no larger than the
// target itself. Ranked by the most whole pixels across the target's width, then the smaller
// larger side of the spot, then the most pixels across its height, then catalogue order. No
// input is checked.
LensFinderResult FindLenses(const Catalogue& catalogue, const MeasuringTask& task, int multibyteCodePage);

// The finder's answer over a prepared catalogue, the texts of its matches left there: the
// matches' figures kept block by block in catalogue order and ranked through pointers to
// them, so that neither a large answer is copied nor its pairs moved. Move it, never copy it.
struct LensFinderAnswer
{
    LensFinderAnswer() = default;
    LensFinderAnswer(LensFinderAnswer&&) = default;
    LensFinderAnswer& operator=(LensFinderAnswer&&) = default;
    LensFinderAnswer(const LensFinderAnswer&) = delete;
    LensFinderAnswer& operator=(const LensFinderAnswer&) = delete;

    // A match's place: its camera and the lens offered to it (into FinderCatalogue::offered()).
    struct Place
    {
        int camera = 0;
        int offered = 0;
    };

    std::vector<std::vector<LensMatchFigures>> blocks;
    std::vector<const LensMatchFigures*> ranked; // best first, as FindLenses ranks
    // Instead of blocks and ranked, for an answer that keeps only its matches' places: best
    // first, the figures made again when they are read (RankedMatch()).
    std::vector<Place> rankedPlaces;
    std::vector<CameraMiss> misses; // in catalogue order, with their texts

    std::size_t matchCount() const { return ranked.size() + rankedPlaces.size(); }
};

// How an answer holds its matches: with their figures, or only their places, the figures
// made again (the same) when a block of the report reads them. A very large catalogue's
// matches would otherwise outweigh the catalogue several times; BySize keeps only the places
// over a million pairs, which costs a second judging of each match.
enum class AnswerFigures { BySize, Kept, PlacesOnly };

// FindLenses on a prepared catalogue, the cameras shared out among the processor's cores.
// stop is asked before every block of cameras and of ranking (FinderStopped).
LensFinderAnswer FindLenses(const FinderCatalogue& catalogue, const MeasuringTask& task,
                            const FinderStopRequest& stop = {}, AnswerFigures figures = AnswerFigures::BySize);
// The figures of the match at this rank of an answer to this task: those it holds, or made
// again into scratch.
const LensMatchFigures& RankedMatch(const FinderCatalogue& catalogue, const MeasuringTask& task,
                                    const LensFinderAnswer& answer, std::size_t rank, LensMatchFigures& scratch);
// The same answer with the matches' texts, as FindLenses on the catalogue gives it, for a
// caller that asks many tasks of one catalogue (the planner) and so prepares it once. The
// prepared catalogue is only read: several threads may ask it at once.
// reused: the matches of an answer no longer needed, whose memory the new matches take over
// (a large answer's memory is most of the cost of copying it; its old texts are overwritten).
// stop is asked as above, and before every stretch of matches whose texts are taken.
LensFinderResult FindLensesWithTexts(const FinderCatalogue& catalogue, const MeasuringTask& task,
                                     std::vector<LensMatch> reused = {}, const FinderStopRequest& stop = {});

// The report of an answer, written block by block of lines in the order of
// LensFinderText(): each block is formatted (and handed to finish) on one of the cores, then
// handed to write on the calling thread in order; the report is never whole in memory.
struct ReportBlocks
{
    std::function<void(std::string& block)> finish; // may be empty
    std::function<void(const std::string& block)> write;
};
void WriteLensFinderReport(const FinderCatalogue& catalogue, const MeasuringTask& task, const LensFinderAnswer& answer,
                           UnitSystem units, Language language, const ReportBlocks& blocks);

// The report as lines of ANSI text in the unit system: the task, one line per match best
// first, then one line per camera without a match.
std::vector<std::string> LensFinderLines(const MeasuringTask& task, const LensFinderResult& result, UnitSystem units,
                                         Language language);
// The same lines as one text, each ended by a line feed.
std::string LensFinderText(const MeasuringTask& task, const LensFinderResult& result, UnitSystem units,
                           Language language);
std::string MeasuringTaskText(const MeasuringTask& task, UnitSystem units, Language language);
std::string LensMatchText(const LensMatch& match, int rank, UnitSystem units, Language language);
// "margin 2 % (near end)", or "tight: margin 2 % (near end)" under kTightMargin.
std::string FitMarginText(const FitMargins& margins, Language language);
std::string CameraMissText(const CameraMiss& miss, UnitSystem units, Language language);
// Why the camera has no fitting lens: "area too small, detail too coarse", then the nearest
// lens with its numbers and what would make it fit.
std::string CameraMissReasonsText(const CameraMiss& miss, UnitSystem units, Language language);
