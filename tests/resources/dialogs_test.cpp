// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/dialogs/dialog100ids.h"
#include "resources/dialogs/dialog102ids.h"
#include "resources/dialogs/dialog130ids.h"
#include "resources/dialogs/dialog135ids.h"
#include "resources/dialogs/dialog136ids.h"
#include "resources/dialogs/dialog137ids.h"
#include "resources/dialogs/dialogtemplates.h"
#include "resources/dialogs/stringtable.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::vector<int> dialogIds = {100, 102, 130, 135, 136, 137};

const ControlTemplate* findControl(const DialogTemplate& dialog, int id)
{
    for (const ControlTemplate& control : dialog.controls)
        if (control.id == id)
            return &control;
    return nullptr;
}

std::vector<int> tabStops(const DialogTemplate& dialog)
{
    std::vector<int> ids;
    for (const ControlTemplate& control : dialog.controls)
        if (control.style & ControlTemplate::TabStop)
            ids.push_back(control.id);
    return ids;
}

} // namespace

TEST(DialogTemplates, KnowsExactlyTheProgramsDialogs)
{
    for (int id : dialogIds)
        EXPECT_EQ(DialogTemplates::get(id).id, id);
    for (int id : {0, 101, 128, 134, 138, -102})
        EXPECT_THROW(DialogTemplates::get(id), std::out_of_range) << id;
}

TEST(DialogTemplates, ControlIdsAreUniqueAndControlsLieInsideTheDialog)
{
    // A combo box's height is its dropped-down list, which may reach past the dialog; closed
    // it is one field high.
    constexpr int closedComboHeight = 12;
    for (int dialogId : dialogIds) {
        const DialogTemplate& dialog = DialogTemplates::get(dialogId);
        SCOPED_TRACE(dialogId);
        std::set<int> ids;
        for (const ControlTemplate& control : dialog.controls) {
            SCOPED_TRACE(control.id);
            if (control.id != 0) {
                EXPECT_TRUE(ids.insert(control.id).second) << "duplicate id";
            }
            const int height = control.kind == ControlTemplate::Kind::ComboBox ? closedComboHeight : control.height;
            EXPECT_GT(control.width, 0);
            EXPECT_GT(height, 0);
            EXPECT_GE(control.x, 0);
            EXPECT_GE(control.y, 0);
            EXPECT_LE(control.x + control.width, dialog.width);
            EXPECT_LE(control.y + height, dialog.height);
        }
    }
}

TEST(DialogTemplates, EveryNamedIdIsAControlOfItsDialogAndEveryControlIdIsNamed)
{
    const struct
    {
        int dialogId;
        std::span<const int> named;
    } cases[] = {
        {kAboutBoxDialogId, AboutBoxControl::AllIds},
        {kMainWindowDialogId, MainWindowControl::AllIds},
        {kResultsWindowDialogId, ResultsWindowControl::AllIds},
        {kPasswordDialogId, PasswordControl::AllIds},
        {kCustomSensorDialogId, CustomSensorControl::AllIds},
        {kCustomSensorResultsDialogId, CustomSensorResultsControl::AllIds},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialogId);
        const DialogTemplate& dialog = DialogTemplates::get(c.dialogId);
        const std::set<int> named(c.named.begin(), c.named.end());
        EXPECT_EQ(named.size(), c.named.size()) << "an id named twice";
        for (int id : c.named)
            EXPECT_NE(findControl(dialog, id), nullptr) << "no control " << id;
        for (const ControlTemplate& control : dialog.controls) {
            if (control.id != 0) {
                EXPECT_TRUE(named.count(control.id)) << "control " << control.id << " has no name";
            }
        }
    }
}

TEST(DialogTemplates, TabStopsRunInTheWindowsOrder)
{
    const struct
    {
        int dialogId;
        std::vector<int> order;
    } cases[] = {
        {102, {1000, 1003, 1006, 1007, 1008, 1015, 1016, 1012, 1013, 1014, 1004, 1005}},
        {136,
         {1004, 1005, 1006, 1007, 1008, 1009, 1010, 1012, 1014, 1015, 1016, 1017, 1018, 1023, 1024, 1025, 1026, 1027,
          1036}},
        {135, {1, 2, 1019, 1020, 1022, 1023}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tabStops(DialogTemplates::get(c.dialogId)), c.order) << c.dialogId;
}

TEST(DialogTemplates, GridsDeclareTheirCellsAndFixedHeaders)
{
    const struct
    {
        int dialogId;
        int gridId;
        int rows;
        int columns;
        int fixedRows;
        int fixedColumns;
        double fontPointSize;
    } cases[] = {
        {102, 1004, 2, 2, 0, 1, 0}, {102, 1005, 5, 2, 0, 1, 0}, {130, 1015, 3, 2, 0, 1, 0},
        {130, 1016, 6, 2, 0, 1, 0}, {130, 1017, 7, 4, 1, 1, 0}, {137, 1011, 5, 6, 1, 1, 8.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gridId);
        const ControlTemplate* grid = findControl(DialogTemplates::get(c.dialogId), c.gridId);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->kind, ControlTemplate::Kind::Grid);
        EXPECT_EQ(grid->rows, c.rows);
        EXPECT_EQ(grid->columns, c.columns);
        EXPECT_EQ(grid->fixedRows, c.fixedRows);
        EXPECT_EQ(grid->fixedColumns, c.fixedColumns);
        EXPECT_EQ(grid->gridFontPointSize, c.fontPointSize);
    }
}

TEST(DialogTemplates, AboutBoxShowsTheVersionAsWritten)
{
    int versionLines = 0;
    for (const ControlTemplate& control : DialogTemplates::get(100).controls) {
        if (std::string(control.text) == "Lumaro  Version 1.19") {
            ++versionLines;
            EXPECT_EQ(control.kind, ControlTemplate::Kind::Label);
            EXPECT_TRUE(control.style & ControlTemplate::NoPrefix);
        }
    }
    EXPECT_EQ(versionLines, 1);
}

TEST(StringTable, HoldsTheInfoEntryAndReadsEmptyOtherwise)
{
    EXPECT_STREQ(StringTable::get(101), "&Info");
    for (int id : {0, 100, 102, -1})
        EXPECT_STREQ(StringTable::get(id), "") << id;
}
