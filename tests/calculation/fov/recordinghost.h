// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/calculatesequence.h"
#include "calculation/fov/resultgrids.h"
#include "calculation/fov/texttable.h"
#include "platform/runtime/numberscan.h"
#include "resources/dialogs/dialog130ids.h"

#include <algorithm>
#include <string>
#include <vector>

// A host that keeps the grids as text tables and logs every call in order, one short
// line each: "cell D 5 1 3.4 mm    ", "rows S 4", "width D 2 0", "caption Close Schliessen",
// "picture 2", "read", "message ...", "field 1 0.3", "show".
class RecordingHost : public CalculateHost
{
public:
    TextTable setup = kSetupGridLayout.makeTable();
    TextTable angle = kAngleGridLayout.makeTable();
    TextTable distance = kDistanceGridLayout.makeTable();
    MainWindowInputs fields;
    std::vector<std::string> log;
    // The orientation the last picture step gave, beside its shape in the log.
    SensorOrientation pictureOrientation = SensorOrientation::Landscape;

    void setCellText(ResultGrid grid, int row, int column, const std::string& text) override
    {
        table(grid).setText(row, column, text);
        log.push_back("cell " + name(grid) + " " + std::to_string(row) + " " + std::to_string(column) + " " + text);
    }
    void setRowCount(ResultGrid grid, int rows) override
    {
        table(grid).setRowCount(rows);
        log.push_back("rows " + name(grid) + " " + std::to_string(rows));
    }
    void setColumnWidth(ResultGrid grid, int column, int twips) override
    {
        table(grid).setColumnWidth(column, twips);
        log.push_back("width " + name(grid) + " " + std::to_string(column) + " " + std::to_string(twips));
    }
    void setButtonCaption(int buttonId, const std::string& text) override
    {
        log.push_back("caption " + buttonName(buttonId) + " " + text);
    }
    void preparePicture(CameraShape shape, SensorOrientation orientation) override
    {
        log.push_back("picture " + std::to_string(static_cast<int>(shape)));
        pictureOrientation = orientation;
    }
    // Reads stop at a field while fieldsRead is false, as the data exchange does.
    bool fieldsRead = true;
    std::optional<MainWindowInputs> readInputs() override
    {
        log.push_back("read");
        if (!fieldsRead)
            return std::nullopt;
        return fields;
    }
    void showMessage(const std::string& text) override { log.push_back("message " + text); }
    void writeDistanceField(int index, const std::string& text) override
    {
        log.push_back("field " + std::to_string(index) + " " + text);
        float* targets[] = {&fields.s1, &fields.s2, &fields.s3};
        if (auto scanned = ScanFloat(text); scanned && index >= 1 && index <= 3)
            *targets[index - 1] = scanned->value;
    }
    void showResults() override { log.push_back("show"); }

    // Position of the first log line starting with the prefix, or -1.
    int find(const std::string& prefix) const
    {
        auto found =
            std::find_if(log.begin(), log.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
        return found == log.end() ? -1 : static_cast<int>(found - log.begin());
    }
    int findLast(const std::string& prefix) const
    {
        for (int i = static_cast<int>(log.size()) - 1; i >= 0; --i)
            if (log[static_cast<std::size_t>(i)].rfind(prefix, 0) == 0)
                return i;
        return -1;
    }
    std::vector<std::string> linesStartingWith(const std::string& prefix) const
    {
        std::vector<std::string> lines;
        for (const std::string& line : log)
            if (line.rfind(prefix, 0) == 0)
                lines.push_back(line);
        return lines;
    }

private:
    TextTable& table(ResultGrid grid)
    {
        return grid == ResultGrid::Setup ? setup : grid == ResultGrid::Angle ? angle : distance;
    }
    // The results window's buttons by name, any other id as its number.
    static std::string buttonName(int buttonId)
    {
        switch (buttonId) {
        case ResultsWindowControl::CloseButton:
            return "Close";
        case ResultsWindowControl::PrintButton:
            return "Print";
        case ResultsWindowControl::ClipboardButton:
            return "Clipboard";
        }
        return std::to_string(buttonId);
    }
    static std::string name(ResultGrid grid)
    {
        return grid == ResultGrid::Setup ? "S" : grid == ResultGrid::Angle ? "A" : "D";
    }
};
