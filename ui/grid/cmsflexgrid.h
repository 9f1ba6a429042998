// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <string>

class FlexGridControl;
class TemplateDialog;

// The windows' handle on a grid control: each operation is one call on the control, with
// no logic or state of its own.
class CMSFlexGrid
{
public:
    CMSFlexGrid() = default;

    // Puts a grid control into the dialog's place holder with that id, using the rows,
    // columns and fixed cells of the dialog template, and binds to it.
    void bind(TemplateDialog& dialog, int id);
    bool isBound() const { return control_ != nullptr; }
    FlexGridControl* control() const { return control_; }

    int GetRows() const;
    void SetRows(int rows);
    int GetCols() const;
    void SetCols(int columns);
    int GetColWidth(int column) const;
    void SetColWidth(int column, int twips);
    std::string GetTextMatrix(int row, int column) const;
    void SetTextMatrix(int row, int column, const std::string& text);

private:
    FlexGridControl* control_ = nullptr;
};
