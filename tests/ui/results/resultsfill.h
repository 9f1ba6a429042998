// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/calculatesequence.h"
#include "calculation/fov/resultgrids.h"
#include "support/camerabuilder.h"
#include "support/lensbuilder.h"
#include "ui/results/resultswindow.h"

// Fills a results window as the main window's Calculate does: the column widths it sets
// at creation, then the core's Calculate sequence writing into the window.
class ResultsFill : public CalculateHost
{
public:
    // Keeps a reference to the window, which must outlive this object, but copies the inputs, so a
    // temporary or the default argument will do.
    explicit ResultsFill(ResultsWindow& window, const MainWindowInputs& fields = {})
        : window_(window)
        , fields_(fields)
    {
    }

    // The widths the main window gives the grids right after creating the window.
    static void setCreationWidths(ResultsWindow& window)
    {
        // Must come before run(): the sequence may set widths of its own through setColumnWidth,
        // and these would overwrite them.
        const std::pair<ResultGrid, const GridLayout*> layouts[] = {
            {ResultGrid::Setup, &kSetupGridLayout},
            {ResultGrid::Angle, &kAngleGridLayout},
            {ResultGrid::Distance, &kDistanceGridLayout},
        };
        // Runs over the widths of the layout, not the columns of the grid; a column beyond the
        // last width keeps what it has.
        for (const auto& [grid, layout] : layouts)
            for (std::size_t c = 0; c < layout->columnWidths.size(); ++c)
                window.grid(grid).SetColWidth(static_cast<int>(c), layout->columnWidths[c]);
    }

    // Passes this object as the host, so the sequence reads its inputs and writes its results
    // through the overrides below. Tests call it on a temporary that ends with the statement.
    void run(const CalculateRequest& request) { RunCalculateSequence(request, *this); }

    // The text goes on unconverted, in code page bytes; tests that need UTF-8 convert it when they
    // read the grid.
    void setCellText(ResultGrid grid, int row, int column, const std::string& text) override
    {
        window_.grid(grid).SetTextMatrix(row, column, text);
    }
    void setRowCount(ResultGrid grid, int rows) override { window_.grid(grid).SetRows(rows); }
    void setColumnWidth(ResultGrid grid, int column, int twips) override
    {
        window_.grid(grid).SetColWidth(column, twips);
    }
    void setButtonCaption(int buttonId, const std::string& text) override { window_.setButtonCaption(buttonId, text); }
    void preparePicture(CameraShape shape, SensorOrientation orientation) override
    {
        window_.preparePicture(shape, orientation);
    }
    // Gives the same inputs at each call and never an empty optional, so the sequence does not see
    // a failed reading.
    std::optional<MainWindowInputs> readInputs() override { return fields_; }
    void showMessage(const std::string&) override {}
    // Dropped, so a later readInputs() still returns the distances given to the constructor.
    void writeDistanceField(int, const std::string&) override {}
    void showResults() override { window_.showResults(); }

private:
    ResultsWindow& window_;
    MainWindowInputs fields_;
};

// Requests for the kinds of camera the window shows.
inline CalculateRequest areaCameraRequest(float pixelsH = 640, float pixelsV = 480)
{
    CalculateRequest request;
    request.camera = CameraBuilder("Lumaro TA-640").pixels(pixelsH, pixelsV).pixelSize(0.012f).maxFrequency(30);
    request.lens =
        LensBuilder("LW 24\xB0").fNumber(1.0f).focalLength(15.0f).spectralRange(8.0f, 14.0f).minDistance(0.3f);
    request.fit = LensFit::Standard;
    request.hasLens = true;
    request.cameraText = "Lumaro TA-640";
    // The list text carries the standard-lens mark that the lens name above lacks; the PDF file
    // name leaves it out again.
    request.lensText = "* LW 24\xB0";
    return request;
}

inline CalculateRequest lineCameraRequest()
{
    CalculateRequest request;
    // One pixel wide and 512 high, an upright line; a test that needs a lying one replaces the
    // camera with 256 x 1.
    request.camera = CameraBuilder("Lumaro TL-512V").pixels(1, 512).pixelSize(0.025f).maxFrequency(2000);
    request.lens =
        LensBuilder("LL 50\xB0").fNumber(1.0f).focalLength(50.0f).spectralRange(8.0f, 14.0f).minDistance(0.5f);
    request.fit = LensFit::Standard;
    request.hasLens = true;
    request.cameraText = "Lumaro TL-512V";
    request.lensText = "* LL 50\xB0";
    return request;
}

// Inputs for a moving target, which add rows such as the frequency that a stationary one leaves
// out. The distances appear in the grid as 1.00 m, 2.00 m and 5.00 m, and the speed as 2.5 m/s.
inline MainWindowInputs movingFields()
{
    MainWindowInputs fields;
    fields.s1 = 1.0f;
    fields.s2 = 2.0f;
    fields.s3 = 5.0f;
    fields.speed = 2.5f;
    fields.averaging = 4;
    fields.movingSelected = true;
    return fields;
}
