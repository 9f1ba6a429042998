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

namespace Main = MainWindowControl;
namespace Calc = CustomSensorControl;
namespace Pw = PasswordControl;

// The lookup and layout tests walk this list, so a dialog missing from it is checked by neither.
const std::vector<int> dialogIds = {kAboutBoxDialogId, kMainWindowDialogId,   kResultsWindowDialogId,
                                    kPasswordDialogId, kCustomSensorDialogId, kCustomSensorResultsDialogId};

// Gives the first control with the id, or null. The pointer leads into the dialog's own list and
// is good only as long as that dialog is. Looking up 0 makes little sense, since several controls
// may carry it.
const ControlTemplate* findControl(const DialogTemplate& dialog, int id)
{
    for (const ControlTemplate& control : dialog.controls)
        if (control.id == id)
            return &control;
    return nullptr;
}

// Keeps the order of the template, which is the order Tab moves in. The style is a set of bits, so
// a control with other styles as well still counts.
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
    // An id without a dialog has to throw; an empty dialog in its place would go unnoticed by the
    // caller.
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
            // Controls with id 0 cannot be told apart by id, so any number of them may share it.
            // Their place and size are still checked below.
            if (control.id != 0) {
                // insert() reports false in second when the id is already in the set.
                EXPECT_TRUE(ids.insert(control.id).second) << "duplicate id";
            }
            const int height = control.kind == ControlTemplate::Kind::ComboBox ? closedComboHeight : control.height;
            EXPECT_GT(control.width, 0);
            EXPECT_GT(height, 0);
            EXPECT_GE(control.x, 0);
            EXPECT_GE(control.y, 0);
            // A control may touch the dialog's edge: at x = 10 and 190 wide it ends at 200, which
            // still fits a dialog 200 wide.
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
        // A view of the list beside the id constants, not a copy.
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
        // The set drops repeats, so a list such as 5, 5, 6 would leave two ids against three and
        // fail.
        EXPECT_EQ(named.size(), c.named.size()) << "an id named twice";
        for (int id : c.named)
            EXPECT_NE(findControl(dialog, id), nullptr) << "no control " << id;
        // The other direction: a control added to the template without a name in the list fails
        // here, while the loop above catches a name whose control is gone.
        for (const ControlTemplate& control : dialog.controls) {
            if (control.id != 0) {
                EXPECT_TRUE(named.count(control.id)) << "control " << control.id << " has no name";
            }
        }
    }
}

TEST(DialogTemplates, TabStopsRunInTheWindowsOrder)
{
    // Whole lists are compared, so a missing or extra tab stop fails just as a swapped one does.
    // The order need not follow the kind of control: the password dialog goes through its three
    // buttons before its fields, and the main window reaches the planner button only after both
    // grids.
    const struct
    {
        int dialogId;
        std::vector<int> order;
    } cases[] = {
        {kMainWindowDialogId,
         {Main::CameraList, Main::LensList, Main::DistanceS1Field, Main::DistanceS2Field, Main::DistanceS3Field,
          Main::SpeedField, Main::AveragingField, Main::CalculateButton, Main::LanguageButton, Main::ExitButton,
          Main::PixelGrid, Main::LensGrid, Main::PlannerButton}},
        {kCustomSensorDialogId,
         {Calc::PixelsHField, Calc::PixelsVField, Calc::PixelWidthField, Calc::PixelHeightField, Calc::PitchHField,
          Calc::PitchVField, Calc::FocalLengthField, Calc::CalculateButton, Calc::DistanceS1Field,
          Calc::DistanceS2Field, Calc::DistanceS3Field, Calc::DistanceS4Field, Calc::DistanceS5Field,
          Calc::TargetDistanceField, Calc::LongerDimensionField, Calc::HfovField, Calc::VfovField, Calc::DfovField,
          Calc::ExitButton}},
        {kPasswordDialogId,
         {Pw::OkButton, Pw::CancelButton, Pw::NewPasswordButton, Pw::EnteredPasswordField, Pw::NewPasswordField,
          Pw::ConfirmPasswordField}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tabStops(DialogTemplates::get(c.dialogId)), c.order) << c.dialogId;
}

TEST(DialogTemplates, GridsDeclareTheirCellsAndFixedHeaders)
{
    // Every grid has one fixed column; only DistanceGrid and ResultGrid have a fixed row as well.
    // The font size can be compared exactly because 8.25 has an exact binary form.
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
        {kMainWindowDialogId, Main::PixelGrid, 2, 2, 0, 1, 0},
        {kMainWindowDialogId, Main::LensGrid, 5, 2, 0, 1, 0},
        {kResultsWindowDialogId, ResultsWindowControl::SetupGrid, 3, 2, 0, 1, 0},
        {kResultsWindowDialogId, ResultsWindowControl::AngleGrid, 6, 2, 0, 1, 0},
        {kResultsWindowDialogId, ResultsWindowControl::DistanceGrid, 7, 4, 1, 1, 0},
        {kCustomSensorResultsDialogId, CustomSensorResultsControl::ResultGrid, 5, 6, 1, 1, 8.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gridId);
        const ControlTemplate* grid = findControl(DialogTemplates::get(c.dialogId), c.gridId);
        // Ends the test when the grid is missing, since the lines below read through the pointer.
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
    for (const ControlTemplate& control : DialogTemplates::get(kAboutBoxDialogId).controls) {
        // Comparing as std::string compares the characters, where two plain char pointers would
        // compare addresses. The two blanks before "Version" are part of the text.
        if (std::string(control.text) == "Lumaro  Version 1.19") {
            ++versionLines;
            EXPECT_EQ(control.kind, ControlTemplate::Kind::Label);
            EXPECT_TRUE(control.style & ControlTemplate::NoPrefix);
        }
    }
    // None means the wording has changed, more than one that the line stands in the dialog twice.
    EXPECT_EQ(versionLines, 1);
}

TEST(StringTable, HoldsTheInfoEntryAndReadsEmptyOtherwise)
{
    EXPECT_STREQ(StringTable::get(StringTable::InfoMenuEntry), "&Info");
    // The number itself is pinned, not just the name, so renumbering the entry fails even if its
    // text is still found.
    EXPECT_EQ(StringTable::InfoMenuEntry, 101);
    // The ids on either side of the entry, zero and a negative one. EXPECT_STREQ tells an empty
    // text from a null pointer, so get() has to give a real empty string for them.
    for (int id : {0, 100, 102, -1})
        EXPECT_STREQ(StringTable::get(id), "") << id;
}
