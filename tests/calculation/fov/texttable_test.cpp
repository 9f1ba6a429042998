// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/clipboardtext.h"
#include "calculation/fov/resultgrids.h"
#include "calculation/fov/texttable.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Checks how the text grids behave when resized or addressed out of range, and the exact clipboard
// text built from three of them. Filled writes each cell's own address with a trailing blank, such
// as "r2c1 ", so a moved, lost or trimmed cell shows in a comparison. Lines splits the joined text
// again so tabs can be counted row by row. Each test makes its own tables, so no test depends on
// another.
TextTable Filled(const GridLayout& layout)
{
    TextTable table = layout.makeTable();
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            table.setText(r, c,
                          std::string("r").append(std::to_string(r)).append("c").append(std::to_string(c)).append(" "));
    return table;
}

// Only text ended by '\n' counts as a line: "a\n\nb" gives "a" and "", and the unterminated "b" is
// dropped.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

} // namespace

TEST(TextTable, CountChangesKeepTheCellsThatStillFit)
{
    TextTable table = Filled(kSetupGridLayout);
    table.setRowCount(4);
    EXPECT_EQ(table.text(2, 1), "r2c1 ");
    EXPECT_EQ(table.text(3, 1), "");
    table.setText(3, 1, "frequency");
    table.setRowCount(3);
    table.setRowCount(4);
    // The dropped row comes back empty.
    EXPECT_EQ(table.text(3, 1), "");

    // Columns follow the same rule as rows: column 0 survives the shrink, column 1 returns empty.
    table.setColumnCount(1);
    table.setColumnCount(2);
    EXPECT_EQ(table.text(0, 0), "r0c0 ");
    EXPECT_EQ(table.text(0, 1), "");
}

TEST(TextTable, WidthsAndAddressesOutsideTheGrid)
{
    TextTable table = kDistanceGridLayout.makeTable();
    EXPECT_EQ(table.columnWidth(0), 3050);
    EXPECT_EQ(table.columnWidth(3), 1500);
    table.setText(0, 2, "kept");
    // Zero is a valid width and must not cost the column its text.
    table.setColumnWidth(2, 0);
    EXPECT_EQ(table.columnWidth(2), 0);
    EXPECT_EQ(table.text(0, 2), "kept");

    // Rows run 0 to 6 and columns 0 to 3, so 7 and 4 are the first indices past the end; writes
    // there are ignored and reads give "" or 0.
    table.setText(7, 0, "x");
    table.setText(-1, 0, "x");
    table.setText(0, 4, "x");
    table.setColumnWidth(9, 100);
    EXPECT_EQ(table.text(7, 0), "");
    EXPECT_EQ(table.text(0, -1), "");
    EXPECT_EQ(table.columnWidth(9), 0);
    EXPECT_EQ(TextTable(0, 0).rows().size(), 0u);
}

TEST(ClipboardText, StationaryLayout)
{
    const std::string text =
        BuildClipboardText(Filled(kSetupGridLayout), Filled(kAngleGridLayout), Filled(kDistanceGridLayout));
    // 3 setup rows, a blank line, 6 angle rows, a blank line and 7 distance rows make 18.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 18);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.substr(0, 12), "r0c0 \tr0c1 \t");
    EXPECT_EQ(text.back(), '\n');
    EXPECT_NE(text.substr(text.size() - 2), "\n\n");

    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 18u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto tabs = std::count(lines[i].begin(), lines[i].end(), '\t');
        // Every cell is followed by a tab, the last one too, so tabs equal columns: 2 in setup and
        // angle, 4 in distance.
        if (i == 3 || i == 10)
            EXPECT_TRUE(lines[i].empty()) << i;
        else
            EXPECT_EQ(tabs, i < 10 ? 2 : 4) << i;
    }
}

TEST(ClipboardText, RowCountsAndEmptyCellsAreCopiedAsTheyStand)
{
    TextTable setup = kSetupGridLayout.makeTable();
    setup.setRowCount(4);
    const TextTable angle = kAngleGridLayout.makeTable();
    TextTable distance = kDistanceGridLayout.makeTable();
    distance.setText(6, 3, "last ");
    const std::string text = BuildClipboardText(setup, angle, distance);
    // Four empty setup rows of "\t\t\n" and the separating "\n" are 4 x 3 + 1 = 13 characters.
    EXPECT_EQ(text.substr(0, 13), "\t\t\n\t\t\n\t\t\n\t\t\n\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 19);
    EXPECT_EQ(text.substr(text.size() - 10), "\t\t\tlast \t\n");

    EXPECT_EQ(GridText({{"a", "b"}, {"", "c "}}), "a\tb\t\n\tc \t\n");
}
