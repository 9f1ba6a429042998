// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/language.h"
#include "calculation/planning/measuringtask.h"
#include "calculation/planning/planresult.h"
#include "calculation/quantity/unitsystem.h"

#include <string>
#include <vector>

// The installation of one pair for a task, drawn at true scale: what to draw, in millimetres
// with y upwards, and the labels as texts (ANSI bytes) in the unit system and language. A
// drawing surface only scales each view into its place and draws what is listed here.
//
// A tilted view is a camera above a floor: the side view shows the camera at its height, the
// optical axis and the field's near and far rays to the surface, with the distances from the
// point below the camera to the field's edges, and the spot at each edge; the top view shows
// the footprint (a trapezium), the target and, where several are needed, the cameras side by
// side with their footprints. Without a tilt the camera faces the target plane: the side view
// shows the plane edge on, the second view the plane face on with the field's rectangle.

struct ScenePoint
{
    double x = 0;
    double y = 0;
};

// How a line or outline is drawn; each has its pen and colour on the drawing surface.
enum class SceneStroke {
    Surface,   // the floor or the target plane, edge on
    Mounting,  // the plumb line below the camera
    Axis,      // the optical axis
    FieldRay,  // the field's edges from the camera
    Footprint, // the field on the surface
    Target,    // the target
    Spot,      // the measurement spot: a mark at least a few pixels long, however small
};

struct SceneLine
{
    ScenePoint from;
    ScenePoint to;
    SceneStroke stroke = SceneStroke::Surface;
};

// An outline filled in its stroke's colour; an open one runs on past its last side, which
// is not drawn (from the last corner back to the first).
struct SceneOutline
{
    std::vector<ScenePoint> corners;
    SceneStroke stroke = SceneStroke::Footprint;
    bool open = false;
};

// A camera drawn as a small body with its lens towards the direction (degrees, counter-
// clockwise from +x); its size is the drawing's, not the scene's.
struct SceneCamera
{
    ScenePoint at;
    double directionDeg = 0;
};

// A dimension line from one point to the other with its text, set off to the right of the
// way from "from" to "to" (in the scene's y-up sense) by its tier of text lines.
struct SceneDimension
{
    ScenePoint from;
    ScenePoint to;
    std::string text;
    int tier = 1;
};

// Where a label stands against its point.
enum class ScenePlace {
    Above,
    Below,
    Left,
    Right,
};

struct SceneLabel
{
    ScenePoint at;
    std::string text;
    ScenePlace place = ScenePlace::Above;
};

// A bar of a round length in the unit system, for reading the drawing's scale.
struct SceneScaleBar
{
    double length = 0; // mm
    std::string text;
};

struct SceneView
{
    std::string title;
    SceneScaleBar scaleBar;
    std::vector<SceneOutline> outlines; // drawn first
    std::vector<SceneLine> lines;
    std::vector<SceneCamera> cameras;
    std::vector<SceneDimension> dimensions;
    std::vector<SceneLabel> labels;
    // What the view must show, in mm; a drawing keeps the same scale across both axes.
    ScenePoint lowest;
    ScenePoint highest;
};

struct InstallationScene
{
    bool facingPlane = false; // no tilt: the camera faces the target plane
    SceneView side;
    SceneView top; // the top view, or the target plane face on
    // A few sentences for a screen reader: both views in words.
    std::string description;
};

// The scene of a plan with the task distance as its first column (PlanRequestFor()).
InstallationScene BuildInstallationScene(const PlanResult& plan, const MeasuringTask& task, UnitSystem units,
                                         Language language);
