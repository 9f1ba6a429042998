// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/resultlabels.h"
#include "calculation/language/bilingualtext.h"
#include "resources/dialogs/dialog102ids.h"

#include <array>

// One text that the main window writes when its language changes.
struct MainWindowText
{
    enum class Target {
        Item,              // the text of the control whose id is `place`
        PixelGridLabel,    // pixel grid, column 0 of row `place`
        LensGridLabel,     // lens grid, column 0 of row `place`, for every lens
        LensGridOtherLens, // lens grid, column 0 of row `place`, unless the lens is a close-up lens
        LensGridCloseUp,   // lens grid, column 0 of row `place`, for a close-up lens
        LensStatus,        // lens grid (0, 1): the Selection's status text; `text` is unused
        ResultsCaption,    // the caption of the results window
        WindowCaption,     // the caption of the main window
    };

    Target target;
    int place;
    BilingualText text;
};

// The main window's texts in the order they are written, German beside English.
inline constexpr auto kMainWindowTexts = std::to_array<MainWindowText>({
    {MainWindowText::Target::Item, MainWindowControl::CameraLabel, {"Kamera:", "Camera:"}},
    {MainWindowText::Target::Item, MainWindowControl::LensLabel, {"Objektiv:", "Optics:"}},
    {MainWindowText::Target::Item, MainWindowControl::DistanceS1Label, {"Messabstand S1 [m]", "Distance S1 [m]"}},
    {MainWindowText::Target::Item, MainWindowControl::DistanceS2Label, {"Messabstand S2 [m]", "Distance S2 [m]"}},
    {MainWindowText::Target::Item, MainWindowControl::DistanceS3Label, {"Messabstand S3 [m]", "Distance S3 [m]"}},
    {MainWindowText::Target::Item,
     MainWindowControl::SpeedLabel,
     {"Objektgeschwindigkeit [m/s]", "Target Speed [m/s]"}},
    {MainWindowText::Target::Item, MainWindowControl::AveragingLabel, {"Akkumulationen", "Averaging"}},
    {MainWindowText::Target::PixelGridLabel, 0, {"Anzahl Pixel waagerecht", "Pixel Number horizontal"}},
    {MainWindowText::Target::PixelGridLabel, 1, {"Anzahl Pixel senkrecht", "Pixel Number vertical"}},
    {MainWindowText::Target::LensGridLabel, 0, {"Status", "Status"}},
    {MainWindowText::Target::LensStatus, 0, {"", ""}},
    {MainWindowText::Target::LensGridLabel, 1, {"Spektraler Bereich", "Spectral Range"}},
    {MainWindowText::Target::LensGridOtherLens, 2, {"Min. Objektentfernung", "Min. Target Distance"}},
    {MainWindowText::Target::LensGridCloseUp, 2, {"Objektentfernung", "Target Distance"}},
    {MainWindowText::Target::LensGridOtherLens, 3, {"Brennweite", "Focal Length"}},
    {MainWindowText::Target::LensGridCloseUp, 3, {"Max. Auflösung", "Max. Resolution"}},
    {MainWindowText::Target::LensGridOtherLens, 4, {"Blendenzahl", "F-Number"}},
    {MainWindowText::Target::LensGridCloseUp, 4, {"Verstärkung", "Magnification"}},
    {MainWindowText::Target::Item, MainWindowControl::CalculateButton, {"Berechnen", "Calculate"}},
    // The language button names the language it switches to.
    {MainWindowText::Target::Item, MainWindowControl::LanguageButton, {"English", "Deutsch"}},
    {MainWindowText::Target::Item, MainWindowControl::ExitButton, {"Beenden", "Exit"}},
    {MainWindowText::Target::ResultsCaption, 0, kResultsCaption},
    {MainWindowText::Target::Item, MainWindowControl::CalculationGroup, {"Optische Berechnung", "Optical Calculation"}},
    {MainWindowText::Target::WindowCaption, 0, {"Eingabe Kamerasystem", "Input IR-System"}},
    {MainWindowText::Target::Item, MainWindowControl::StationaryRadio, {"ruhendes Objekt", "Stationary Target"}},
    {MainWindowText::Target::Item, MainWindowControl::MovingRadio, {"bewegtes Objekt", "Moving Target"}},
    {MainWindowText::Target::Item, MainWindowControl::PlannerButton, {"Planer...", "Planner..."}},
});

// The message when the planner's module cannot be opened; the reason follows on its own line.
inline constexpr BilingualText kPlannerUnavailableMessage{"Die Planung kann nicht geöffnet werden:",
                                                          "The planner cannot be opened:"};

// Beneath the missing-catalogue message and its path, in English (the message itself is the
// older program's): what to do. "%s" takes the installed sample catalogue's path.
inline constexpr const char* kMissingCatalogueHelpFormat =
    "Start lumaro-launch to use the sample catalogue, or put a data.txt into this folder (a sample is in %s).";

// What a screen reader names the main window's grids.
inline constexpr BilingualText kPixelGridName{"Pixelanzahl", "Pixel numbers"};
inline constexpr BilingualText kLensGridName{"Objektivdaten", "Optics data"};
