// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/calculatesequence.h"

#include "calculation/fov/cataloguefov.h"
#include "calculation/fov/inputvalidation.h"
#include "calculation/fov/resultlabels.h"
#include "calculation/fov/resulttexts.h"

namespace {

FovInputs MakeFovInputs(const CalculateRequest& request, const MainWindowInputs& fields)
{
    FovInputs inputs;
    inputs.camera = request.camera;
    inputs.lens = request.lens;
    inputs.fit = request.fit;
    inputs.s1 = fields.s1;
    inputs.s2 = fields.s2;
    inputs.s3 = fields.s3;
    inputs.speed = fields.speed;
    inputs.averaging = fields.averaging;
    inputs.movingSelected = fields.movingSelected;
    return inputs;
}

// Every calculation starts from the stationary labels, so no trace of a moving result stays.
void WriteLabels(Language language, CalculateHost& host)
{
    for (std::size_t row = 0; row < kSetupLabels.size(); ++row)
        host.setCellText(ResultGrid::Setup, static_cast<int>(row), 0, kSetupLabels[row].ansi(language));
    host.setCellText(ResultGrid::Setup, 2, 1, kStationaryTargetText.ansi(language));
    for (std::size_t row = 0; row < kAngleLabels.size(); ++row)
        host.setCellText(ResultGrid::Angle, static_cast<int>(row), 0, kAngleLabels[row].ansi(language));
    for (std::size_t row = 0; row < kDistanceLabels.size(); ++row)
        host.setCellText(ResultGrid::Distance, static_cast<int>(row), 0, kDistanceLabels[row].ansi(language));
    for (const ButtonCaption& button : kResultButtonCaptions)
        host.setButtonCaption(button.buttonId, button.caption.ansi(language));
}

void WriteAngles(const FovResult& angles, const CalculateRequest& request, CalculateHost& host)
{
    const double values[] = {angles.hfov,  angles.vfov,           angles.ifovH,
                             angles.ifovV, angles.resolvableFovH, angles.resolvableFovV};
    int row = 0;
    for (double value : values)
        host.setCellText(ResultGrid::Angle, row++, 1, AngleCellText(value, angles.closeUp, request.multibyteCodePage));
}

// Rows 1 to 4 of one distance column.
void WriteSizes(const DistanceResult& values, int column, bool closeUp, CalculateHost& host)
{
    const double sizes[] = {values.targetWidth, values.targetHeight, values.pixelWidth, values.pixelHeight};
    int row = 1;
    for (double size : sizes)
        host.setCellText(ResultGrid::Distance, row++, column, SizeText(size, closeUp));
}

// Rows 5 and 6 of one distance column and, for a moving target, the frequency row.
void WriteTargetRows(const FovInputs& inputs, const FovResult& result, int column, Language language,
                     CalculateHost& host)
{
    const DistanceResult& values = result.columns[static_cast<std::size_t>(column - 1)];
    if (!result.moving) {
        host.setRowCount(ResultGrid::Setup, kStationarySetupRows);
        host.setCellText(ResultGrid::Distance, 5, column, SizeText(values.minTargetWidth, result.closeUp));
        host.setCellText(ResultGrid::Distance, 6, column, SizeText(values.minTargetHeight, result.closeUp));
        return;
    }
    host.setRowCount(ResultGrid::Setup, kMovingSetupRows);
    host.setCellText(ResultGrid::Distance, 5, column, SizeText(values.movingMinTargetWidth, result.closeUp));
    host.setCellText(ResultGrid::Distance, 6, column, SizeText(values.movingMinTargetHeight, result.closeUp));
    host.setCellText(ResultGrid::Setup, 2, 1, MovingTargetText(inputs.speed, language));
    host.setCellText(ResultGrid::Setup, 3, 0, kFrequencyLabel.ansi(language));
    host.setCellText(ResultGrid::Setup, 3, 1,
                     FrequencyText(result.measuringFrequency, inputs.camera.maxFrequency, inputs.averaging, language));
    host.setCellText(ResultGrid::Distance, 5, 0, kMovingDistanceLabels[0].ansi(language));
    host.setCellText(ResultGrid::Distance, 6, 0, kMovingDistanceLabels[1].ansi(language));
}

void WriteCloseUpColumn(const FovInputs& inputs, const FovResult& result, Language language, CalculateHost& host)
{
    const DistanceResult& values = result.columns[0];
    host.setCellText(ResultGrid::Distance, 0, 1, DistanceRowText(values.distanceMm, true));
    WriteSizes(values, 1, true, host);
    // Columns 2 and 3 are hidden; their cells are cleared too, so that printing and the
    // clipboard, which read every column, never show an earlier calculation's numbers.
    for (int column = 2; column <= 3; ++column) {
        host.setColumnWidth(ResultGrid::Distance, column, 0);
        for (int row = 0; row < kDistanceGridLayout.rows; ++row)
            host.setCellText(ResultGrid::Distance, row, column, std::string());
    }
    WriteTargetRows(inputs, result, 1, language, host);
}

void WriteDistanceColumns(const FovInputs& inputs, const FovResult& result, Language language, CalculateHost& host)
{
    for (int column = 1; column <= 3; ++column)
        host.setCellText(ResultGrid::Distance, 0, column,
                         DistanceRowText(result.columns[static_cast<std::size_t>(column - 1)].distanceMm, false));
    for (int column = 1; column <= 3; ++column) {
        host.setColumnWidth(ResultGrid::Distance, 2, kDistanceColumnWidth);
        host.setColumnWidth(ResultGrid::Distance, 3, kDistanceColumnWidth);
        WriteSizes(result.columns[static_cast<std::size_t>(column - 1)], column, false, host);
        WriteTargetRows(inputs, result, column, language, host);
    }
}

} // namespace

std::optional<CalculateOutcome> RunCalculateSequence(const CalculateRequest& request, CalculateHost& host)
{
    if (!request.hasLens) {
        host.showMessage(kNoLensMessage.ansi(request.language));
        return std::nullopt;
    }

    // The fields are read, and checked, before anything is written: a read that stops at a
    // field, or an input no calculation can use, leaves the results window as it was, so
    // that no result ever stands beside fields it was not computed from.
    const std::optional<MainWindowInputs> fields = host.readInputs();
    if (!fields)
        return std::nullopt;
    const FovInputs inputs = MakeFovInputs(request, *fields);
    if (const std::optional<std::string> problem = FindCatalogueInputProblem(inputs, request.language)) {
        host.showMessage(*problem);
        return std::nullopt;
    }

    // The angles and the picture depend on the catalogue records alone.
    const FovResult angles = CalculateCatalogueFov(MakeFovInputs(request, MainWindowInputs{}));
    const Language language = request.language;

    WriteLabels(language, host);
    host.setCellText(ResultGrid::Setup, 0, 1, request.cameraText);
    host.preparePicture(ShapeOfCamera(request.camera), OrientationOfCamera(request.camera));
    host.setCellText(ResultGrid::Setup, 1, 1, request.lensText);
    WriteAngles(angles, request, host);

    if (NeedsSpeedWarning(inputs))
        host.showMessage(kSpeedWarning.ansi(language));

    // The result keeps the unrounded minimum distance; the fields get it with one decimal.
    const FovResult result = CalculateCatalogueFov(inputs);
    if (result.closeUp) {
        WriteCloseUpColumn(inputs, result, language, host);
    } else {
        for (const DistanceCorrection& correction : result.corrections) {
            host.showMessage(MinimumDistanceMessage(correction.minDistance, language));
            host.writeDistanceField(correction.index, CorrectedDistanceFieldText(correction.minDistance));
            host.readInputs();
        }
        WriteDistanceColumns(inputs, result, language, host);
    }

    host.showResults();
    return CalculateOutcome{inputs, result};
}
