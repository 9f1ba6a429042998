// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/bilingualtext.h"
#include "calculation/language/language.h"

#include <string>

// The texts of the installation drawing, German beside English: its titles and labels, and
// the sentences of its text alternative. "%s" takes a text, in order.
enum class InstallationText {
    DrawingName,
    ChartTabs,
    ChartTab,
    InstallationTab,
    NoPair,
    SideViewTitle,
    TopViewTitle,
    PlaneViewTitle,
    AlongView,
    BelowHorizontal,
    BeyondHorizon,
    SpotLabel,
    TargetLabel,
    CamerasApart,
    // The text alternative.
    SideFloor,
    SideFloorBeyondHorizon,
    SideWall,
    SpotEdges,
    SpotNearOnly,
    SpotWall,
    TopFloor,
    TopFloorBeyondHorizon,
    PlaneWall,
    CamerasAcross,
    OneCameraAcross,
    NoCamerasAcross,
};

const BilingualText& InstallationBilingualText(InstallationText text);
// The text as ANSI bytes.
std::string InstallationTextOf(InstallationText text, Language language);
