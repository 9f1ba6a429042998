// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/planner/plannerreport.h"

#include "ui/planner/installationview.h"

#include <QBuffer>
#include <QFile>
#include <QGraphicsView>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cerrno>
#include <string_view>

namespace {

// Lays a planning report out from top to bottom as a PDF. A running y is the layout's one state:
// each drawing helper takes the top it starts at and returns the height it used, which the caller
// adds together with a gap. Positions and widths are device pixels at this resolution, while fonts
// are given in points. The path is probed before the PDF writer is created, and the texts arrive
// ready to print, so no wording is chosen here.
constexpr int kResolution = 300;
// Taken off both sides of A4's 210 mm, this leaves 180 mm, about 2126 pixels at 300 per inch, for
// the texts and tables.
constexpr double kMarginMm = 15;
const QColor kRuleColour(0xB0, 0xB0, 0xB0);
const QColor kHeaderFill(0xEE, 0xEE, 0xEE);

// Points keep the printed size independent of the resolution: 10 points are about 42 pixels at 300
// per inch.
QFont ReportFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Where the next block goes: one that does not fit below what is drawn starts a new page, so
// that a long table of figures or notes is never cut off at the page's foot.
struct PageFlow
{
    QPdfWriter& writer;
    int pageHeight = 0;
    int y = 0;

    // The top for a block of this height: here, or at the top of a new page.
    int place(int height)
    {
        if (y > 0 && y + height > pageHeight) {
            writer.newPage();
            y = 0;
        }
        return y;
    }
};

// A table with a shaded header row. A column is as wide as its widest text; when the table
// does not fit the page, long headers wrap onto a second line first, so that the names and
// numbers below stay whole, and only then are all columns shrunk together. A table longer
// than the page goes on over the next, its header repeated.
void DrawTable(QPainter& painter, PageFlow& flow, int width, const QStringList& headers,
               const std::vector<QStringList>& rows, double points, int firstColumnAlignment = Qt::AlignLeft)
{
    const QFont body = ReportFont(points);
    const QFont head = ReportFont(points, true);
    const QFontMetrics bodyMetrics(body, painter.device());
    const QFontMetrics headMetrics(head, painter.device());
    const int padding = bodyMetrics.averageCharWidth();
    const int lineHeight = std::max(bodyMetrics.height(), headMetrics.height());
    const int rowHeight = lineHeight + padding / 2;

    // The PDF's glyphs run a little wider than the metrics say: room for them.
    constexpr double kSlack = 1.12;
    const auto slack = [](int w) { return static_cast<int>(w * kSlack); };
    const std::size_t columns = static_cast<std::size_t>(headers.size());
    std::vector<int> bodyWidths(columns, 0);
    std::vector<int> headWidths(columns, 0);
    for (std::size_t c = 0; c < columns; ++c)
        headWidths[c] = slack(headMetrics.horizontalAdvance(headers[static_cast<int>(c)]) + 2 * padding);
    for (const QStringList& row : rows)
        for (std::size_t c = 0; c < std::min(static_cast<std::size_t>(row.size()), columns); ++c)
            bodyWidths[c] =
                std::max(bodyWidths[c], slack(bodyMetrics.horizontalAdvance(row[static_cast<int>(c)]) + 2 * padding));

    std::vector<int> widths(columns, 0);
    int total = 0;
    for (std::size_t c = 0; c < columns; ++c)
        total += widths[c] = std::max(bodyWidths[c], headWidths[c]);
    if (total > width) {
        // A wrapped header needs about half its width, never less than the cells below it nor
        // its longest word, which does not wrap ("Cameras", "Rank").
        std::vector<int> wrapped(columns, 0);
        int reducible = 0;
        for (std::size_t c = 0; c < columns; ++c) {
            int word = 0;
            for (const QString& part : headers[static_cast<int>(c)].split(QLatin1Char(' ')))
                word = std::max(word, slack(headMetrics.horizontalAdvance(part) + 2 * padding));
            wrapped[c] = std::max({bodyWidths[c], headWidths[c] / 2 + 2 * padding, word});
            reducible += widths[c] - std::min(widths[c], wrapped[c]);
        }
        const double share = reducible > 0 ? std::min(1.0, double(total - width) / reducible) : 0;
        total = 0;
        for (std::size_t c = 0; c < columns; ++c) {
            widths[c] -= static_cast<int>((widths[c] - std::min(widths[c], wrapped[c])) * share + 0.5);
            total += widths[c];
        }
    }
    if (total > width) {
        int shrunk = 0;
        for (int& w : widths)
            shrunk += w = w * width / total;
        total = shrunk;
    }
    bool headerWraps = false;
    for (std::size_t c = 0; c < columns; ++c)
        headerWraps = headerWraps || headWidths[c] > widths[c];
    const int headerHeight = headerWraps ? 2 * lineHeight + padding / 2 : rowHeight;

    auto drawRow = [&](int y, int height, const QStringList& cells, const QFont& font, const QFontMetrics& metrics,
                       bool wrap) {
        painter.setFont(font);
        int x = 0;
        for (std::size_t c = 0; c < columns; ++c) {
            const int w = widths[c];
            const QString text = static_cast<int>(c) < cells.size() ? cells[static_cast<int>(c)] : QString();
            const int alignment = (c == 0 ? firstColumnAlignment : Qt::AlignLeft) | Qt::AlignVCenter;
            const QRect cell(x + padding, y, w - 2 * padding, height);
            if (wrap)
                painter.drawText(cell, alignment | Qt::TextWordWrap, text);
            else
                painter.drawText(cell, alignment, metrics.elidedText(text, Qt::ElideRight, cell.width()));
            x += w;
        }
    };

    const auto drawHeader = [&](int y) {
        painter.fillRect(QRect(0, y, std::min(width, total), headerHeight), kHeaderFill);
        drawRow(y, headerHeight, headers, head, headMetrics, headerWraps);
    };
    // The header never stands alone at a page's foot.
    int y = flow.place(headerHeight + rowHeight);
    drawHeader(y);
    y += headerHeight;
    for (const QStringList& row : rows) {
        flow.y = y;
        if (flow.place(rowHeight) != y) {
            y = flow.y;
            drawHeader(y);
            y += headerHeight;
        }
        painter.setPen(Qt::black);
        drawRow(y, rowHeight, row, body, bodyMetrics, false);
        painter.setPen(QPen(kRuleColour, 1));
        painter.drawLine(0, y, std::min(width, total), y);
        y += rowHeight;
    }
    painter.setPen(Qt::black);
    flow.y = y;
}

void DrawParagraph(QPainter& painter, PageFlow& flow, int width, const QString& text, const QFont& font)
{
    painter.setFont(font);
    const QRect bounds = painter.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text);
    const int top = flow.place(bounds.height());
    painter.drawText(QRect(0, top, width, bounds.height()), Qt::TextWordWrap, text);
    flow.y = top + bounds.height();
}

// The chart, and beside it the installation drawing on paper's colours: the band keeps the
// page to one.
void DrawChartBand(QPainter& painter, PageFlow& flow, double width, double height, QGraphicsView* chart,
                   const InstallationView* installation)
{
    const QRectF band(0, flow.place(static_cast<int>(height)), width, height);
    const bool drawing = installation && installation->hasScene();
    const double chartWidth = drawing && chart ? band.width() * 0.56 : band.width();
    if (chart)
        chart->render(&painter, QRectF(band.left(), band.top(), chartWidth, band.height()), chart->viewport()->rect(),
                      Qt::KeepAspectRatio);
    if (drawing) {
        QPalette paper;
        paper.setColor(QPalette::Base, Qt::white);
        paper.setColor(QPalette::Text, Qt::black);
        paper.setColor(QPalette::PlaceholderText, Qt::gray);
        const double left = chart ? chartWidth + band.width() * 0.02 : 0;
        installation->paint(painter, QRectF(band.left() + left, band.top(), band.width() - left, band.height()), paper,
                            ReportFont(6.5));
    }
    flow.y = static_cast<int>(band.bottom());
}

} // namespace

FileWriteResult WritePlannerReport(const QString& path, const PlannerReportContent& content, QGraphicsView* chart,
                                   const InstallationView* installation)
{
    // QPdfWriter says nothing when a write fails, so it writes into memory, where none fails.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
    writer.setTitle(content.title);
    writer.setCreator(QStringLiteral("Lumaro"));
    QPainter painter;
    if (!painter.begin(&writer))
        return FileWriteResult{EIO, false};
    const int width = writer.width();
    const int gap = kResolution / 12;
    PageFlow flow{writer, writer.height()};
    const auto paragraph = [&](const QString& text, const QFont& font, int after) {
        DrawParagraph(painter, flow, width, text, font);
        flow.y += after;
    };
    paragraph(content.title, ReportFont(16, true), gap / 2);
    for (const QString& line : {content.date, content.catalogue})
        if (!line.isEmpty())
            paragraph(line, ReportFont(9), gap / 6);
    paragraph(content.task, ReportFont(10), gap);

    DrawTable(painter, flow, width, content.tableHeaders, content.tableRows, 6.5, Qt::AlignLeft);
    if (!content.moreRows.isEmpty()) {
        flow.y += gap / 4;
        paragraph(content.moreRows, ReportFont(7.5), gap / 4);
    }
    flow.y += gap;

    if (chart || (installation && installation->hasScene())) {
        DrawChartBand(painter, flow, width, width * 9 / 20, chart, installation);
        flow.y += gap;
    }

    if (!content.selected.isEmpty())
        paragraph(content.selected, ReportFont(10, true), gap / 3);
    for (const QString& line : content.noLongerFits)
        paragraph(line, ReportFont(9, true), gap / 3);
    if (!content.figureRows.empty()) {
        paragraph(content.figuresHeading, ReportFont(9, true), gap / 4);
        DrawTable(painter, flow, width, content.figureHeaders, content.figureRows, 7.5);
        flow.y += gap;
    }
    if (!content.notes.isEmpty()) {
        paragraph(content.notesHeading, ReportFont(9, true), gap / 4);
        for (const QString& note : content.notes)
            paragraph(QStringLiteral("\u2022 ") + note, ReportFont(7.5), gap / 6);
    }
    painter.end();
    const QByteArray& bytes = pdf.buffer();
    return AtomicFileWriter::write(QFile::encodeName(path).toStdString(),
                                   std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
