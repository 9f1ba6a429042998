// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/main/mainwindowcalculatehost.h"

#include "platform/desktop/desktop.h"
#include "ui/main/mainwindow.h"
#include "ui/results/resultswindow.h"

CamerasCalculateHost::CamerasCalculateHost(CCamerasDlg& mainWindow, CRezult& results)
    : mainWindow_(mainWindow)
    , results_(results)
{
}

void CamerasCalculateHost::setCellText(ResultGrid grid, int row, int column, const std::string& text)
{
    results_.grid(grid).SetTextMatrix(row, column, text);
}

void CamerasCalculateHost::setRowCount(ResultGrid grid, int rows)
{
    results_.grid(grid).SetRows(rows);
}

void CamerasCalculateHost::setColumnWidth(ResultGrid grid, int column, int twips)
{
    results_.grid(grid).SetColWidth(column, twips);
}

void CamerasCalculateHost::setButtonCaption(int buttonId, const std::string& text)
{
    results_.setButtonCaption(buttonId, text);
}

void CamerasCalculateHost::preparePicture(CameraShape shape, SensorOrientation orientation)
{
    results_.preparePicture(shape, orientation);
}

std::optional<MainWindowInputs> CamerasCalculateHost::readInputs()
{
    return mainWindow_.readInputs();
}

void CamerasCalculateHost::showMessage(const std::string& text)
{
    Desktop::services().messageBox(&mainWindow_, text);
}

void CamerasCalculateHost::writeDistanceField(int index, const std::string& text)
{
    mainWindow_.writeDistanceField(index, text);
}

void CamerasCalculateHost::showResults()
{
    results_.showResults();
}
