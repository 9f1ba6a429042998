// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/planner/tablecolumnfitter.h"

#include <QHash>

#include <algorithm>
#include <deque>
#include <numeric>
#include <utility>

namespace {

// A shortened name still shows this many characters.
constexpr int kLeastShrunkCharacters = 8;

int Sum(const std::vector<int>& widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0);
}

// Gives 0 for an empty or all-blank text, so such a header asks for nothing but its padding.
int WidestWord(const QString& text, const QFontMetrics& metrics)
{
    int widest = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

// Measuring a text shapes it anew every time, and a table is fitted again after every answer
// and every resize, mostly with the texts it had: the widths of a cell on one and on two lines
// are remembered for the fonts last measured in.
class CellWidths
{
public:
    // Returns the one-line width first and the two-line width second, as a copy, so a later clear
    // or eviction can't touch what the caller holds.
    static std::pair<int, int> of(const QString& text, const QFontMetrics& metrics)
    {
        QHash<QString, std::pair<int, int>>& known = forFont(metrics);
        if (const auto found = known.constFind(text); found != known.constEnd())
            return found.value();
        // A full table is emptied as a whole. The texts still in use are measured once more and
        // come back.
        if (known.size() >= kTexts)
            known.clear();
        const std::pair<int, int> widths{metrics.horizontalAdvance(text),
                                         TableColumnFitter::twoLineWidth(text, metrics)};
        known.insert(text, widths);
        return widths;
    }

private:
    static constexpr qsizetype kTexts = 20000;
    static constexpr std::size_t kFonts = 4;

    struct Font
    {
        QFontMetrics metrics;
        QHash<QString, std::pair<int, int>> widths;
    };

    // Finds the table for these metrics or starts an empty one. The reference holds until that
    // font is evicted, which a later call with new metrics may do, so it must not be kept.
    static QHash<QString, std::pair<int, int>>& forFont(const QFontMetrics& metrics)
    {
        static std::deque<Font> fonts;
        for (Font& font : fonts)
            if (font.metrics == metrics)
                return font.widths;
        // Drops the font added first, however recently it was used. Removing from the front of a
        // deque leaves references to the other entries valid.
        if (fonts.size() >= kFonts)
            fonts.pop_front();
        fonts.push_back(Font{metrics, {}});
        return fonts.back().widths;
    }
};

} // namespace

QString TableColumnFitter::wrapped(const QString& text, const QFontMetrics& metrics, int width)
{
    QString lines;
    QString line;
    // Runs of blanks count as one, and a text of blanks alone gives an empty result.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // The test for an empty line lets a word wider than width start its line without an empty
        // line before it.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines += (lines.isEmpty() ? QString() : QStringLiteral("\n")) + line;
            line = word;
        } else {
            line = longer;
        }
    }
    // The loop stores a line only when the next word overflows it, so the last one is still
    // pending here.
    if (!line.isEmpty())
        lines += (lines.isEmpty() ? QString() : QStringLiteral("\n")) + line;
    return lines;
}

int TableColumnFitter::twoLineWidth(const QString& text, const QFontMetrics& metrics)
{
    int best = metrics.horizontalAdvance(text);
    // Tries each blank as the break; the wider half decides what that break costs. Halves of 40
    // and 70 need 70, halves of 60 and 50 only 60. A text without a blank keeps its one-line
    // width.
    for (qsizetype at = text.indexOf(QLatin1Char(' ')); at >= 0; at = text.indexOf(QLatin1Char(' '), at + 1))
        best = std::min(
            best, std::max(metrics.horizontalAdvance(text.left(at)), metrics.horizontalAdvance(text.mid(at + 1))));
    return best;
}

TableColumnFitter::Fit TableColumnFitter::fit(const std::vector<Column>& columns, int available,
                                              const QFontMetrics& cellMetrics, const QFontMetrics& headerMetrics,
                                              int cellPadding)
{
    const std::size_t count = columns.size();
    std::vector<int> oneLine(count, 0);
    std::vector<int> twoLines(count, 0);
    std::vector<int> headerWord(count, 0);
    std::vector<int> headerLine(count, 0);
    for (std::size_t c = 0; c < count; ++c) {
        const Column& column = columns[c];
        for (const QString& cell : column.cells) {
            const auto [one, two] = CellWidths::of(cell, cellMetrics);
            oneLine[c] = std::max(oneLine[c], one + cellPadding);
            twoLines[c] = std::max(twoLines[c], two + cellPadding);
        }
        // The longest word is the narrowest a header can get, as it wraps only at blanks.
        headerWord[c] = WidestWord(column.header, headerMetrics) + column.headerPadding;
        headerLine[c] = headerMetrics.horizontalAdvance(column.header) + column.headerPadding;
        // A fixed column asks for its width, whatever it holds.
        if (column.fixedWidth > 0)
            oneLine[c] = twoLines[c] = headerWord[c] = headerLine[c] = column.fixedWidth;
    }

    Fit fit;
    fit.widths.resize(count);
    // A column without cells has a one-line width of 0, so its header's longest word decides.
    for (std::size_t c = 0; c < count; ++c)
        fit.widths[c] = std::max(oneLine[c], headerWord[c]);
    if (Sum(fit.widths) > available) {
        fit.twoLineRows = true;
        for (std::size_t c = 0; c < count; ++c)
            fit.widths[c] = std::max(twoLines[c], headerWord[c]);
    }
    if (int excess = Sum(fit.widths) - available; excess > 0) {
        // The names give way, each in proportion to what it can give.
        const int least = cellMetrics.averageCharWidth() * kLeastShrunkCharacters + cellPadding;
        int slack = 0;
        // Adds up what the shrinkable columns can give above their floor. A fixed column gives
        // nothing even if it may shrink, since its header word equals its width.
        for (std::size_t c = 0; c < count; ++c)
            if (columns[c].mayShrink)
                slack += std::max(0, fit.widths[c] - std::max(least, headerWord[c]));
        // Without slack nothing shrinks, which also avoids a division by zero; the table then
        // stays wider than available.
        for (std::size_t c = 0; c < count && slack > 0; ++c) {
            if (!columns[c].mayShrink)
                continue;
            const int can = std::max(0, fit.widths[c] - std::max(least, headerWord[c]));
            // The added pixel makes up for the rounding down. With 60 and 40 to give and an excess
            // of 50, the columns lose 31 and 21, so 52 in all. The minimum keeps each column at
            // its floor when the excess is larger than the slack, and the wide product can't
            // overflow.
            fit.widths[c] -= std::min(can, static_cast<int>(static_cast<long long>(can) * excess / slack + 1));
        }
    }
    // Width to spare first gives wrapped cells their line back, the cheapest first, then lets
    // wrapped headers stand on one line, the nearest first.
    int spare = available - Sum(fit.widths);
    // Each column gets its full need or nothing. With 30 to spare, needs of 10, 15 and 20 leave
    // the third unmet and 5 over. A negative spare changes nothing.
    const auto giveBack = [&](const std::vector<int>& wanted) {
        std::vector<std::size_t> order(count);
        std::iota(order.begin(), order.end(), 0);
        // The order is settled before any width changes, as the comparison reads those widths.
        // Equal needs go to the column further left.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return wanted[a] - fit.widths[a] < wanted[b] - fit.widths[b];
        });
        for (std::size_t c : order) {
            const int need = wanted[c] - fit.widths[c];
            if (need > 0 && need <= spare) {
                fit.widths[c] += need;
                spare -= need;
            }
        }
    };
    giveBack(oneLine);
    giveBack(headerLine);
    // The widths given back may have put all cells on one line again, so the flag stays only if
    // some column is still narrower than its one-line width.
    if (fit.twoLineRows) {
        fit.twoLineRows = false;
        for (std::size_t c = 0; c < count; ++c)
            fit.twoLineRows = fit.twoLineRows || fit.widths[c] < oneLine[c];
    }
    fit.headers.resize(count);
    for (std::size_t c = 0; c < count; ++c)
        fit.headers[c] = wrapped(columns[c].header, headerMetrics, fit.widths[c] - columns[c].headerPadding);
    fit.width = Sum(fit.widths);
    return fit;
}
