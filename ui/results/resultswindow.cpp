// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/results/resultswindow.h"

#include "calculation/fov/clipboardtext.h"
#include "calculation/fov/illustrationtext.h"
#include "calculation/fov/resultlabels.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/deviceindependentbitmap.h"
#include "platform/desktop/printdevice.h"
#include "platform/desktop/printdialogs.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/textformat.h"
#include "resources/dialogs/dialog130ids.h"
#include "resources/dialogs/dialogtemplates.h"
#include "resources/pictures/illustration.h"
#include "ui/grid/flexgridcontrol.h"
#include "ui/results/cprinter.h"
#include "ui/results/pdffilename.h"
#include "ui/results/windowscrollbar.h"

#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

namespace Id = ResultsWindowControl;

// The picture frame is this much larger than the illustration, which sits in its middle:
// the thickness of a standard dialog frame inside it on every side.
constexpr int kPictureFrameMargin = 6;
constexpr int kIllustrationInset = kPictureFrameMargin / 2;

// One line of scrolling, in pixels.
constexpr int kScrollLine = 6;
// Room left for the task bar when the window is shrunk to the screen's height.
constexpr int kScreenHeightReserve = 50;

TextMatrix cellsOf(const CMSFlexGrid& grid)
{
    const int rows = grid.GetRows();
    const int columns = grid.GetCols();
    TextMatrix cells(static_cast<std::size_t>(std::max(rows, 0)));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            cells[static_cast<std::size_t>(r)].push_back(grid.GetTextMatrix(r, c));
    return cells;
}

} // namespace

ResultsWindow::ResultsWindow(QWidget* parent)
    : TemplateDialog(DialogTemplates::get(kResultsWindowDialogId), parent)
{
    clipboardButton = controlAs<QPushButton>(Id::ClipboardButton);
    closeButton = controlAs<QPushButton>(Id::CloseButton);
    printButton = controlAs<QPushButton>(Id::PrintButton);
    setupGrid_.bind(*this, Id::SetupGrid);
    distanceGrid_.bind(*this, Id::DistanceGrid);
    angleGrid_.bind(*this, Id::AngleGrid);
    pictureFrame = controlAs<QFrame>(Id::PictureFrame);

    // The window's own scroll bars, hidden until SetupScrolling needs them.
    hScrollBar_ = new WindowScrollBar(Qt::Horizontal, this);
    vScrollBar_ = new WindowScrollBar(Qt::Vertical, this);
    hScrollBar_->hide();
    vScrollBar_->hide();
    connect(hScrollBar_, &WindowScrollBar::scrollNotified, this, &ResultsWindow::OnHScroll);
    connect(vScrollBar_, &WindowScrollBar::scrollNotified, this, &ResultsWindow::OnVScroll);
    placeScrollBars();

    if (closeButton)
        connect(closeButton, &QPushButton::clicked, this, [this] { okCommand(); });
    if (printButton)
        connect(printButton, &QPushButton::clicked, this, &ResultsWindow::OnPrint);
    if (clipboardButton)
        connect(clipboardButton, &QPushButton::clicked, this, &ResultsWindow::OnClipboard);
    // The desktop's keys for the two buttons' commands.
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, &ResultsWindow::OnClipboard);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, &ResultsWindow::OnPrint);
}

ResultsWindow::~ResultsWindow() = default;

CMSFlexGrid& ResultsWindow::grid(ResultGrid which)
{
    switch (which) {
    case ResultGrid::Setup:
        return setupGrid_;
    case ResultGrid::Angle:
        return angleGrid_;
    case ResultGrid::Distance:
        break;
    }
    return distanceGrid_;
}

int ResultsWindow::illustrationId(CameraShape shape)
{
    switch (shape) {
    case CameraShape::Rectangular:
        return Illustration::AreaSensor;
    case CameraShape::Square:
        return Illustration::SquareSensor;
    case CameraShape::Line:
        break;
    }
    return Illustration::LineCamera;
}

void ResultsWindow::setButtonCaption(int buttonId, const std::string& text)
{
    setItemText(buttonId, text);
}

QImage ResultsWindow::illustration(double devicePixelRatio) const
{
    const PictureOrientation turned =
        orientation_ == SensorOrientation::Portrait ? PictureOrientation::Portrait : PictureOrientation::Landscape;
    return Illustration::load(illustrationId(shape), turned, devicePixelRatio);
}

void ResultsWindow::nameForScreenReaders()
{
    const Language language = interfaceLanguage_ ? interfaceLanguage_() : Language::English;
    const auto decoded = [](const std::string& ansi) { return QString::fromStdString(CodePage::toUtf8(ansi)); };
    const std::pair<CMSFlexGrid*, const BilingualText*> grids[] = {
        {&setupGrid_, &kSetupGridName}, {&angleGrid_, &kAngleGridName}, {&distanceGrid_, &kDistanceGridName}};
    for (const auto& [grid, name] : grids)
        if (grid->control())
            grid->control()->setAccessibleName(decoded(name->ansi(language)));
    if (pictureFrame) {
        pictureFrame->setAccessibleName(decoded(kIllustrationName.ansi(language)));
        pictureFrame->setAccessibleDescription(decoded(IllustrationDescription(
            shape, orientation_, angleGrid_.GetTextMatrix(0, 1), angleGrid_.GetTextMatrix(1, 1), language)));
    }
}

void ResultsWindow::preparePicture(CameraShape calculated, SensorOrientation orientation)
{
    // The three illustrations share one size; the line camera's stands for all.
    const QSize bitmap = Illustration::size(Illustration::LineCamera);
    if (pictureFrame) {
        pictureFrame->resize(bitmap + QSize(kPictureFrameMargin, kPictureFrameMargin));
        pictureFrame->lower();
    }
    shape = calculated;
    orientation_ = orientation;
}

void ResultsWindow::showResults()
{
    updateData(false);
    nameForScreenReaders();
    // A hidden window goes to the corner before it is shown, so that it appears there and
    // not first where the dialog would centre itself over the main window.
    if (!isVisible())
        moveFrameTo(QPoint(0, 0));
    show();
    repaint();
    SetupScrolling();
}

void ResultsWindow::paintEvent(QPaintEvent*)
{
    OnPaint();
}

void ResultsWindow::OnPaint()
{
    // Drawn at the screen's pixels in the same logical place and size.
    const QImage bitmap = illustration(devicePixelRatioF());
    if (pictureFrame) {
        // Relative to the window's outer rectangle, as printing takes the size from here.
        const QPoint frameOnScreen = pictureFrame->mapToGlobal(QPoint(0, 0));
        illustrationRect = QRect(frameOnScreen - frameGeometry().topLeft(), bitmap.deviceIndependentSize().toSize());
        QPainter painter(this);
        painter.drawImage(pictureFrame->pos() + QPoint(kIllustrationInset, kIllustrationInset), bitmap);
    }

    if (hScrollBar_->isHidden() == hScrollShown || vScrollBar_->isHidden() == vScrollShown) {
        hScrollBar_->setVisible(hScrollShown);
        vScrollBar_->setVisible(vScrollShown);
        placeScrollBars();
    }
}

void ResultsWindow::resizeEvent(QResizeEvent* event)
{
    TemplateDialog::resizeEvent(event);
    placeScrollBars();
}

void ResultsWindow::placeScrollBars()
{
    // Along the right and bottom edges, above every control, as the window's frame would
    // hold them.
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int hExtent = hScrollBar_->isHidden() ? 0 : extent;
    const int vExtent = vScrollBar_->isHidden() ? 0 : extent;
    hScrollBar_->setGeometry(0, height() - extent, std::max(width() - vExtent, 0), extent);
    vScrollBar_->setGeometry(width() - extent, 0, extent, std::max(height() - hExtent, 0));
    hScrollBar_->raise();
    vScrollBar_->raise();
}

void ResultsWindow::SetupScrolling()
{
    const QRect outer = frameGeometry();
    // Until the window manager has reported the frame, the outer size is the client area's.
    fittedWithoutFrame_ = !isFrameKnown();
    fitToScreen(outer);
    // The frame may have been reported while the fit ran.
    refitWithFrame();
}

void ResultsWindow::onFrameReported()
{
    refitWithFrame();
}

void ResultsWindow::refitWithFrame()
{
    if (!fittedWithoutFrame_ || !isFrameKnown())
        return;
    fittedWithoutFrame_ = false;
    // The fit measured the client area alone: the outer size is that plus the frame.
    const QSize frame = frameGeometry().size() - size();
    fitToScreen(QRect(frameGeometry().topLeft(), windowRect.size() + frame));
}

void ResultsWindow::fitToScreen(const QRect& outer)
{
    const QSize screen = Desktop::services().screenSize();
    windowRect = outer;
    const int w = outer.width();
    const int h = outer.height();
    int newWidth = w;
    int newHeight = h;

    if (w > screen.width()) {
        hScrollBar_->setScrollRange(0, w);
        hScrollBar_->setScrollPage(screen.width());
        hScrollBar_->show();
        hScrollShown = true;
        newWidth = screen.width();
    } else {
        hScrollBar_->hide();
    }
    if (h > screen.height()) {
        vScrollBar_->setScrollRange(0, h);
        vScrollBar_->setScrollPage(screen.height() - kScreenHeightReserve);
        vScrollBar_->show();
        vScrollShown = true;
        newHeight = screen.height() - kScreenHeightReserve;
    } else {
        vScrollBar_->hide();
    }

    // Sizes are outer sizes; Qt sizes the client area inside the frame.
    const QSize frame = frameGeometry().size() - size();
    setFixedSize(std::max(newWidth - frame.width(), 0), std::max(newHeight - frame.height(), 0));
    moveFrameTo(QPoint(0, 0));
    placeScrollBars();
    raise();
    show();
    repaint();
}

void ResultsWindow::OnHScroll(int code, int thumbPosition)
{
    scrollBy(Qt::Horizontal, code, thumbPosition);
}

void ResultsWindow::OnVScroll(int code, int thumbPosition)
{
    scrollBy(Qt::Vertical, code, thumbPosition);
}

void ResultsWindow::scrollBy(Qt::Orientation orientation, int code, int thumbPosition)
{
    const bool horizontal = orientation == Qt::Horizontal;
    WindowScrollBar& bar = horizontal ? *hScrollBar_ : *vScrollBar_;
    const int p = bar.position();
    const int last = bar.scrollLimit() - 1;
    // A page is the window's whole outer size as last measured.
    const int pageStep = horizontal ? windowRect.width() : windowRect.height();

    int n = p;
    switch (code) {
    case WindowScrollBar::LineUp:
        n = p - kScrollLine <= 0 ? 0 : p - kScrollLine;
        break;
    case WindowScrollBar::LineDown:
        n = p + kScrollLine >= last ? last : p + kScrollLine;
        break;
    case WindowScrollBar::PageUp:
        n = p - pageStep <= 0 ? 0 : p - pageStep;
        break;
    case WindowScrollBar::PageDown:
        n = p + pageStep >= last ? last : p + pageStep;
        break;
    case WindowScrollBar::ThumbPosition:
    case WindowScrollBar::ThumbTrack:
        n = thumbPosition;
        break;
    case WindowScrollBar::Top:
        n = 0;
        break;
    case WindowScrollBar::Bottom:
        n = last;
        break;
    default:
        break;
    }

    bar.setPosition(n);
    bar.update();
    if (horizontal)
        moveControls(p - n, 0);
    else
        moveControls(0, p - n);
    // The illustration follows its frame; nothing copies the old pixels along, so the
    // whole client area is drawn again.
    update();
}

void ResultsWindow::moveControls(int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return;
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child == hScrollBar_ || child == vScrollBar_ || child->isWindow())
            continue;
        child->move(child->pos() + QPoint(dx, dy));
    }
}

void ResultsWindow::OnPrint()
{
    PrintRequest request;
    const bool german = interfaceLanguage_ && interfaceLanguage_() == Language::German;
    request.language = german ? QStringLiteral("de") : QStringLiteral("en");
    request.pdfFileName =
        QString::fromStdString(PdfFileNameFor(setupGrid_.GetTextMatrix(0, 1), setupGrid_.GetTextMatrix(1, 1)));
    std::unique_ptr<PrintDevice> device = PrintDialogs::service().choosePrinter(this, request);
    if (!device)
        return;

    auto job = std::make_unique<CPrinter>(*device);
    printer = job.get();
    printer->StartDocument();
    // The first output starts page 1 and its header.
    printer->PrintText(0, 0, " ");
    const QPoint belowIllustration = PrintIllustration();
    const QPoint belowSetup = PrintGrid(*device, belowIllustration.x(), belowIllustration.y(), setupGrid_);
    const QPoint belowAngles = PrintGrid(*device, belowSetup.x(), belowSetup.y(), angleGrid_);
    // Lands between the distance grid's first row, the distances, and its second.
    printer->PrintRule(belowAngles.y());
    PrintGrid(*device, belowAngles.x(), belowAngles.y(), distanceGrid_);
    printer->EndDocument();
    printer = nullptr;
    job.reset();
    // A PDF file is written whole or not at all; a failure is said, the old file stays.
    if (const std::optional<PrintDevice::PrintedFile> file = device->printedFile(); file && !file->result) {
        const Language language = german ? Language::German : Language::English;
        Desktop::services().messageBox(this, FormatText(kPrintFileNotWrittenFormat.ansi(language).c_str(),
                                                        CodePage::fromUtf8(file->path).c_str(),
                                                        FileWriteReason(file->result, language).c_str()));
    }
    device.reset();
}

QPoint ResultsWindow::PrintIllustration()
{
    const int width = illustrationRect.width();
    const int height = illustrationRect.height();
    if (!printer || width <= 0 || height <= 0)
        return QPoint(0, 0);

    // Unscaled onto a white surface of the size the window showed.
    QImage copy(width, height, QImage::Format_RGB888);
    copy.fill(Qt::white);
    {
        QPainter painter(&copy);
        painter.drawImage(0, 0, illustration());
    }
    const DeviceIndependentBitmap dib = DeviceIndependentBitmap::fromImage(copy);
    const int printedHeight =
        printer->PrintBitmap(dib.bits(), dib.header(), logicalDpiX(), logicalDpiY(), width, height);
    return QPoint(0, printedHeight);
}

QPoint ResultsWindow::PrintGrid(PrintDevice& dc, int x, int y, const CMSFlexGrid& grid)
{
    const int rows = grid.GetRows();
    const int columns = grid.GetCols();
    int labelWidth = 0;
    int valueWidth = 0;
    int valueHeight = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Cell texts end in blanks that keep the printed columns apart; the few that do
            // not (the moving-target labels) are measured with one, so no column runs into
            // the next.
            std::string text = grid.GetTextMatrix(r, c);
            if (!text.empty() && text.back() != ' ')
                text += ' ';
            const QSize extent = dc.textExtent(text);
            if (c == 0) {
                labelWidth = std::max(labelWidth, extent.width());
            } else {
                valueWidth = std::max(valueWidth, extent.width());
                valueHeight = std::max(valueHeight, extent.height());
            }
        }
    }
    const int rowStep = (3 * valueHeight) / 2;

    // No gap between columns: the blanks that end the cells' texts keep them apart.
    for (int r = 0; r < rows; ++r) {
        int cx = x;
        for (int c = 0; c < columns; ++c) {
            if (printer)
                printer->PrintText(cx, y, grid.GetTextMatrix(r, c));
            cx += c == 0 ? labelWidth : valueWidth;
        }
        y += rowStep;
    }
    return QPoint(0, y + 2 * rowStep);
}

void ResultsWindow::OnClipboard()
{
    CopyTextToClipboard(BuildClipboardText(cellsOf(setupGrid_), cellsOf(angleGrid_), cellsOf(distanceGrid_)));
}

void ResultsWindow::CopyTextToClipboard(const std::string& text)
{
    // A clipboard that another program holds takes nothing; that stays silent.
    Desktop::services().setClipboardText(text);
}
