// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/calculaterequest.h"
#include "calculation/fov/camerashape.h"
#include "calculation/fov/fovinputs.h"
#include "calculation/fov/fovresult.h"
#include "calculation/fov/resultgrids.h"
#include "calculation/fov/sensororientation.h"
#include "calculation/language/language.h"
#include "catalogue/camerarecord.h"
#include "catalogue/lensfit.h"
#include "catalogue/lensrecord.h"

#include <cstdint>
#include <optional>
#include <string>

// The main window's fields as its data exchange holds them after a read.
struct MainWindowInputs
{
    float s1 = 1.0f; // m
    float s2 = 2.0f;
    float s3 = 3.0f;
    float speed = 0.0f; // m/s
    std::int32_t averaging = 1;
    bool movingSelected = false;
};

// What one press of Calculate does to the windows. The results window and the main window
// implement it; so does the command line over plain text tables. Texts are ANSI bytes.
class CalculateHost
{
public:
    virtual ~CalculateHost() = default;
    virtual void setCellText(ResultGrid grid, int row, int column, const std::string& text) = 0;
    virtual void setRowCount(ResultGrid grid, int rows) = 0;
    virtual void setColumnWidth(ResultGrid grid, int column, int twips) = 0;
    virtual void setButtonCaption(int buttonId, const std::string& text) = 0;
    // Sizes the picture frame and keeps the shape that chooses the illustration and the
    // orientation it is drawn in.
    virtual void preparePicture(CameraShape shape, SensorOrientation orientation) = 0;
    // Reads the main window's fields. A field that does not read stops the read with its
    // prompt; then nothing is returned.
    virtual std::optional<MainWindowInputs> readInputs() = 0;
    // A modal message with an OK button.
    virtual void showMessage(const std::string& text) = 0;
    // Writes the text of distance field 1, 2 or 3 of the main window.
    virtual void writeDistanceField(int index, const std::string& text) = 0;
    // Shows the results window, repaints it and fits it to the screen.
    virtual void showResults() = 0;
};

// What the sequence computed: the inputs of the first read and the result written.
struct CalculateOutcome
{
    FovInputs inputs;
    FovResult result;
};

// One press of Calculate: reading the fields and checking them (FindCatalogueInputProblem),
// then labels and captions, camera and lens texts, the picture, the angles, the speed
// warning, the minimum-distance messages with their field corrections, the distance
// columns, and showing the results. Returns nothing when the camera offers no lens, when the
// read stops at a field (its prompt has been shown) or when an input is refused (its message
// is shown); then no grid is touched and the results window is neither changed nor shown.
std::optional<CalculateOutcome> RunCalculateSequence(const CalculateRequest& request, CalculateHost& host);
