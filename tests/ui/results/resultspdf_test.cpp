// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "fakedesktop.h"
#include "fakeprintdialog.h"
#include "resultsfill.h"

#include "platform/desktop/qtprintdevice.h"
#include "platform/runtime/codepage.h"
#include "support/fullfilesystem.h"
#include "support/temporaryfolder.h"
#include "ui/results/cprinter.h"

#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A moving-target result printed through the Qt printer into a PDF file, read back with
// poppler's tools.
TEST(ResultsPdfTest, MovingResultPrintsHeaderIllustrationAndGrids)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";

    TemporaryFolder folder("lumaro-results-pdf");
    ASSERT_TRUE(folder.isValid());
    const QString pdf = QString::fromStdString(folder.filePath("results.pdf").string());

    FakeDesktop desktop;
    FakePrintDialog dialog;
    dialog.makeDevice = [&pdf] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        printer->setPageSize(QPageSize(QPageSize::A4));
        return std::make_unique<QtPrintDevice>(std::move(printer));
    };

    ResultsWindow window(nullptr);
    ResultsFill::setCreationWidths(window);
    ResultsFill(window, movingFields()).run(lineCameraRequest());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    window.OnPrint();

    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();

    // The text of the page, line by line, compared without blanks: the columns lie at the
    // widths of their texts, so a cell that ends without a blank touches the next one.
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_FALSE(text.isEmpty());
    const QStringList lines = text.split(QLatin1Char('\n'));
    auto withoutBlanks = [](QString line) { return line.remove(QRegularExpression(QStringLiteral("\\s"))); };
    auto hasLine = [&](const QString& wanted) {
        for (const QString& line : lines)
            if (withoutBlanks(line) == withoutBlanks(wanted))
                return true;
        return false;
    };
    const QString name = QString::fromStdString(CodePage::toUtf8(CPrinter::applicationName()));
    EXPECT_TRUE(hasLine(name + QStringLiteral(" 1"))) << text.toStdString();

    // Every row of every grid, its cells in order, on a line of its own.
    for (CMSFlexGrid* grid : {&window.setupGrid(), &window.angleGrid(), &window.distanceGrid()}) {
        for (int r = 0; r < grid->GetRows(); ++r) {
            QString row;
            for (int c = 0; c < grid->GetCols(); ++c)
                row += QString::fromStdString(CodePage::toUtf8(grid->GetTextMatrix(r, c))) + QLatin1Char(' ');
            EXPECT_TRUE(hasLine(row)) << row.toStdString();
        }
    }
    EXPECT_TRUE(hasLine(QStringLiteral("Target Moving with 2.5 m/s")));

    // The illustration at its size on the 96-dpi screen: its pixels at 96 per inch.
    const QString images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    const QStringList rows = images.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 3) << images.toStdString(); // two header lines and one image
    const QStringList fields = rows[2].simplified().split(QLatin1Char(' '));
    ASSERT_GE(fields.size(), 14);
    EXPECT_EQ(fields[3], QStringLiteral("565"));
    EXPECT_EQ(fields[4], QStringLiteral("243"));
    EXPECT_NEAR(fields[12].toDouble(), 96, 1);
    EXPECT_NEAR(fields[13].toDouble(), 96, 1);

    // For looking at: the first page as a picture beside the test binary.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"), QStringLiteral("1"),
         QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
         QStringLiteral(LUMARO_BINARY_DIR "/results-print")});
    EXPECT_TRUE(desktop.messages.empty());
}

std::string ContentOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Print to File writes the PDF whole or not at all. On a full disk Qt's PDF output used to cut
// the file short without a word, replacing a good one with an unreadable one; now the old file
// stays byte for byte and a message in the window's language names the file and the reason.
TEST(ResultsPdfTest, FullDiskKeepsTheOldPdfAndSaysWhy)
{
    TemporaryFolder folder("lumaro-results-full");
    ASSERT_TRUE(folder.isValid());
    FullFileSystem disk(folder.path());
    const std::filesystem::path pdf = folder.filePath("r.pdf");

    FakeDesktop desktop;
    FakePrintDialog dialog;
    dialog.makeDevice = [&pdf] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(pdf.string()));
        printer->setPageSize(QPageSize(QPageSize::A4));
        return std::make_unique<QtPrintDevice>(std::move(printer));
    };
    ResultsWindow window(nullptr);
    ResultsFill::setCreationWidths(window);
    ResultsFill(window, movingFields()).run(lineCameraRequest());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // A first print is written whole, without a message.
    window.OnPrint();
    EXPECT_TRUE(desktop.messages.empty());
    const std::string printed = ContentOf(pdf);
    ASSERT_TRUE(printed.starts_with("%PDF-"));
    ASSERT_NE(printed.find("%%EOF"), std::string::npos);

    disk.fill();
    for (int german : {0, 1}) {
        window.setInterfaceLanguage([german] { return german ? Language::German : Language::English; });
        desktop.messages.clear();
        window.OnPrint();
        const std::string expected = german ? pdf.string() + " lässt sich nicht schreiben: " + disk.germanReason()
                                            : pdf.string() + " cannot be written: " + disk.englishReason();
        EXPECT_EQ(desktop.messagesUtf8(), std::vector<std::string>{expected});
        EXPECT_EQ(ContentOf(pdf), printed);
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path().filename() != ".filler")
            names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"r.pdf"}) << "no temporary file is left";
}

} // namespace
