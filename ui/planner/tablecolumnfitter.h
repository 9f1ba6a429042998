// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <vector>

// How a table's columns share the width its view has, so that no column waits behind a
// horizontal scroll bar on a small screen. Each column is as wide as its cells, its header
// wrapping onto more lines where it is wider than they are; when that is too wide, the cells
// wrap onto two lines at their blanks; when even that is too wide, the name columns give way
// and their texts are shortened (the view shows them whole as a tool tip). Whatever width is
// left over lets wrapped headers stand on one line again. A column of a fixed width keeps it.
class TableColumnFitter
{
public:
    struct Column
    {
        QString header;    // on one line
        QStringList cells; // the texts the column shows, or the first rows of them
        bool mayShrink = false;
        int headerPadding = 0; // the header section's margins and, when sorted, its arrow
        int fixedWidth = 0;    // a width the user chose, kept as it is; 0 for none
    };

    struct Fit
    {
        std::vector<int> widths;
        std::vector<QString> headers; // wrapped with line feeds
        bool twoLineRows = false;
        int width = 0; // of all columns together
    };

    static Fit fit(const std::vector<Column>& columns, int available, const QFontMetrics& cellMetrics,
                   const QFontMetrics& headerMetrics, int cellPadding);

    // The text wrapped at its blanks into lines no wider than width (a word wider stays whole).
    static QString wrapped(const QString& text, const QFontMetrics& metrics, int width);
    // The width the text needs on two lines, broken at its best blank.
    static int twoLineWidth(const QString& text, const QFontMetrics& metrics);
};
