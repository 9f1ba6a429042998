// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/calculatesequence.h"

class MainWindow;
class ResultsWindow;

// The windows that one press of Calculate works on: the results window's grids, captions
// and picture, and the main window's fields and message boxes.
class MainWindowCalculateHost : public CalculateHost
{
public:
    MainWindowCalculateHost(MainWindow& mainWindow, ResultsWindow& results);

    void setCellText(ResultGrid grid, int row, int column, const std::string& text) override;
    void setRowCount(ResultGrid grid, int rows) override;
    void setColumnWidth(ResultGrid grid, int column, int twips) override;
    void setButtonCaption(int buttonId, const std::string& text) override;
    void preparePicture(CameraShape shape, SensorOrientation orientation) override;
    std::optional<MainWindowInputs> readInputs() override;
    void showMessage(const std::string& text) override;
    void writeDistanceField(int index, const std::string& text) override;
    void showResults() override;

private:
    MainWindow& mainWindow_;
    ResultsWindow& results_;
};
