// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/planner/tablecolumnfitter.h"

#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

// The widths of the cells are remembered between fits; a fit in another font measures in that
// font, also when the texts are the ones measured before and when it comes back to a font.
TEST(TableColumnFitter, MeasuresEachFitInItsOwnFont)
{
    const QString cell = QStringLiteral("Lumaro TA-640 with a long lens name");
    TableColumnFitter::Column column;
    column.header = QStringLiteral("Lens");
    column.cells = {cell, QStringLiteral("LW 24\u00B0")};
    const int padding = 6;
    for (int pointSize : {10, 20, 10, 14, 20}) {
        QFont font;
        font.setPointSize(pointSize);
        const QFontMetrics metrics(font);
        // Room enough: the column is as wide as its widest cell on one line.
        const TableColumnFitter::Fit fit = TableColumnFitter::fit({column}, 100000, metrics, metrics, padding);
        ASSERT_EQ(fit.widths.size(), 1u);
        EXPECT_EQ(fit.widths[0], metrics.horizontalAdvance(cell) + padding) << pointSize;
        EXPECT_FALSE(fit.twoLineRows);
        // Too narrow for one line: the cell on two lines, at its best blank.
        const int twoLines = TableColumnFitter::twoLineWidth(cell, metrics) + padding;
        const TableColumnFitter::Fit narrow = TableColumnFitter::fit({column}, twoLines, metrics, metrics, padding);
        EXPECT_EQ(narrow.widths[0], twoLines) << pointSize;
        EXPECT_TRUE(narrow.twoLineRows);
    }
}
