// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/calculatesequence.h"
#include "calculation/fov/texttable.h"

#include <array>
#include <string>
#include <vector>

// The Calculate sequence's windows without a display: the three result grids as text
// tables in their state after the results window's creation, the main window's fields as
// numbers, and the messages collected in the order they are shown (ANSI bytes).
class TableHost : public CalculateHost
{
public:
    explicit TableHost(const MainWindowInputs& fields);

    void setCellText(ResultGrid grid, int row, int column, const std::string& text) override;
    void setRowCount(ResultGrid grid, int rows) override;
    void setColumnWidth(ResultGrid grid, int column, int twips) override;
    void setButtonCaption(int buttonId, const std::string& text) override;
    void preparePicture(CameraShape shape, SensorOrientation orientation) override;
    std::optional<MainWindowInputs> readInputs() override;
    void showMessage(const std::string& text) override;
    void writeDistanceField(int index, const std::string& text) override;
    void showResults() override;

    const TextTable& table(ResultGrid grid) const;
    const std::vector<std::string>& messages() const { return messages_; }
    const MainWindowInputs& fields() const { return fields_; }

private:
    TextTable& tableFor(ResultGrid grid);

    TextTable setup_;
    TextTable angle_;
    TextTable distance_;
    MainWindowInputs fields_;
    // The distance fields' texts where the sequence wrote them; read back like the data
    // exchange reads a field.
    std::array<std::string, 3> writtenDistances_;
    std::array<bool, 3> distanceWritten_{};
    std::vector<std::string> messages_;
};
