// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/planning/planrequest.h"

// The optics of a pair as every planning figure sees them, by the pinhole model the area
// uses. The area takes the field of view of the sensor's longer side, the catalogue's focal
// length stretched by that side's field-of-view factor, and the other side by the aspect
// ratio: so one effective focal length f' serves both axes, a pixel's footprint at a
// distance D is D p / f' and the n x n spot is always n footprints.
struct PairOptics
{
    double focalLength = 0; // mm, the catalogue's
    double fNumber = 0;
    double effectiveFocal = 0; // f', mm
    double pitchH = 0;         // mm
    double pitchV = 0;
    double pixelsH = 0;
    double pixelsV = 0;

    bool horizontalLine() const { return pixelsV == 1 && pixelsH > 1; }
    bool verticalLine() const { return pixelsH == 1; }
    bool lineCamera() const { return horizontalLine() || verticalLine(); }
};

PairOptics OpticsOf(const PlanSubject& subject);

// The pixels the n x n spot spans along the sensor's width and height: n by n, but on a line
// camera n along its line by its one pixel across.
struct SpotPixels
{
    double alongWidth = 0;
    double alongHeight = 0;
};
SpotPixels SpotPixelsOf(const PairOptics& optics, int pixels);

// The largest n a spot can have: the smaller pixel count of a two-dimensional sensor, the
// length of a line.
int MostSpotPixels(const CameraRecord& camera);

// The measurement spot of n x n pixels: the smallest target the optics measure reliably.
struct SpotSize
{
    double width = 0;  // mm
    double height = 0; // mm
};

// The spot at a distance, n D p / f' each way (for a close-up lens n pixel footprints at its
// working distance, given as footprint); NaN where an effective focal length is 0 or less.
SpotSize MeasurementSpot(const PairOptics& optics, double distanceMm, int pixels);
SpotSize CloseUpSpot(const PairOptics& optics, double footprintWidth, double footprintHeight, int pixels);

// The angle one pixel subtends, 2 atan(p / 2f'), rad.
double PixelAngle(double pitch, double effectiveFocal);

// Distance over the larger side of the n x n spot, f' / (n p) with the larger pitch: with
// n = 1 the datasheet ratio. NaN where it does not exist.
double DistanceToSpotRatio(const PairOptics& optics, int pixels);
