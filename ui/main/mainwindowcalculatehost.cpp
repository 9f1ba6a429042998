// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/main/mainwindowcalculatehost.h"

#include "platform/desktop/desktop.h"
#include "ui/main/mainwindow.h"
#include "ui/results/resultswindow.h"

// Passes the requests of a calculation on to the two windows, one call for one call: grid texts,
// sizes, captions and the picture go to the results window, while input reading and the distance
// fields go to the main window. It keeps references and no state of its own, so both windows must
// outlive it. Indexes, widths and texts go on unchanged and unchecked.
MainWindowCalculateHost::MainWindowCalculateHost(MainWindow& mainWindow, ResultsWindow& results)
    : mainWindow_(mainWindow)
    , results_(results)
{
}

void MainWindowCalculateHost::setCellText(ResultGrid grid, int row, int column, const std::string& text)
{
    results_.grid(grid).SetTextMatrix(row, column, text);
}

void MainWindowCalculateHost::setRowCount(ResultGrid grid, int rows)
{
    results_.grid(grid).SetRows(rows);
}

void MainWindowCalculateHost::setColumnWidth(ResultGrid grid, int column, int twips)
{
    results_.grid(grid).SetColWidth(column, twips);
}

void MainWindowCalculateHost::setButtonCaption(int buttonId, const std::string& text)
{
    results_.setButtonCaption(buttonId, text);
}

void MainWindowCalculateHost::preparePicture(CameraShape shape, SensorOrientation orientation)
{
    results_.preparePicture(shape, orientation);
}

std::optional<MainWindowInputs> MainWindowCalculateHost::readInputs()
{
    // An empty optional goes back to the calculation as it is; no message is shown here.
    return mainWindow_.readInputs();
}

void MainWindowCalculateHost::showMessage(const std::string& text)
{
    Desktop::services().messageBox(&mainWindow_, text);
}

void MainWindowCalculateHost::writeDistanceField(int index, const std::string& text)
{
    mainWindow_.writeDistanceField(index, text);
}

void MainWindowCalculateHost::showResults()
{
    results_.showResults();
}
