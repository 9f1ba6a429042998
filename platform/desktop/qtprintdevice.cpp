// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/qtprintdevice.h"

#include "platform/runtime/codepage.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPen>
#include <QPrinter>

#include <cerrno>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Draws a print job with QPainter on a QPrinter and, for PDF output, collects the bytes in a
// memory file first. Font, colours and pen are kept in state_ and handed to the painter at each
// drawing call, so they can be chosen before a page is open. The painter begins with the first
// startPage(); drawing outside a page is dropped. endDocument() finishes the PDF and passes it to
// the atomic writer, whose result printedFile() returns.
QString decode(const std::string& text)
{
    return QString::fromStdString(CodePage::toUtf8(text));
}

// The whole content of a file from its start, or nothing with errno set.
std::optional<std::string> ReadWhole(int descriptor)
{
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t total = 0;
    while (total < bytes.size()) {
        // A short read goes on where it stopped: of 100 bytes, a first read of 60 leaves 40 to be
        // read from offset 60.
        const ssize_t got = ::pread(descriptor, bytes.data() + total, bytes.size() - total, static_cast<off_t>(total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // An end before the expected size sets no errno, so one is chosen for the caller to
            // report.
            if (got == 0)
                errno = EIO;
            return std::nullopt;
        }
        total += static_cast<std::size_t>(got);
    }
    return bytes;
}

} // namespace

QtPrintDevice::QtPrintDevice(std::unique_ptr<QPrinter> printer)
    : printer_(std::move(printer))
{
    // Other output goes straight to the printer; memoryFile_ then stays -1, which tells
    // endDocument() that there is nothing to copy.
    if (printer_->outputFormat() != QPrinter::PdfFormat || printer_->outputFileName().isEmpty())
        return;
    pdfTarget_ = printer_->outputFileName();
    memoryFile_ = ::memfd_create("lumaro-print", MFD_CLOEXEC);
    if (memoryFile_ < 0) {
        // The failure is recorded now, and endDocument() leaves it in place because it returns
        // early without a memory file.
        printedFile_ = PrintedFile{pdfTarget_.toStdString(), FileWriteResult{errno, false}};
        // Nothing is printed then, rather than into the target unchecked.
        printer_->setOutputFileName(QStringLiteral("/dev/null"));
        return;
    }
    // Qt opens the output by its name; this one names the memory file.
    printer_->setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(memoryFile_));
}

QtPrintDevice::~QtPrintDevice()
{
    // A document left unfinished is closed here but not copied to the target; only endDocument()
    // does that.
    if (painter_.isActive())
        painter_.end();
    if (memoryFile_ >= 0)
        ::close(memoryFile_);
}

std::optional<PrintDevice::PrintedFile> QtPrintDevice::printedFile() const
{
    return printedFile_;
}

int QtPrintDevice::horizontalResolution() const
{
    return printer_->logicalDpiX();
}

int QtPrintDevice::verticalResolution() const
{
    return printer_->logicalDpiY();
}

int QtPrintDevice::printableWidth() const
{
    return printer_->width();
}

int QtPrintDevice::printableHeight() const
{
    return printer_->height();
}

QSize QtPrintDevice::textExtent(const std::string& text) const
{
    // Measured against the printer, so the size is in its pixels and is available before the
    // painter has begun.
    const QFontMetrics metrics(state_.font, printer_.get());
    return QSize(metrics.horizontalAdvance(decode(text)), metrics.height());
}

void QtPrintDevice::textOut(int x, int y, const std::string& text)
{
    if (!drawing())
        return;
    // The font has to be set before the ascent is read from the painter: with y at 100 and an
    // ascent of 80, the base line lies at 180.
    painter_.setFont(state_.font);
    painter_.setPen(QColor(state_.textColour));
    // The point is the top of the text cell; QPainter places the base line.
    painter_.drawText(x, y + painter_.fontMetrics().ascent(), decode(text));
}

void QtPrintDevice::setTextColour(QRgb colour)
{
    state_.textColour = colour;
}

void QtPrintDevice::selectFixedPitchFont()
{
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(kFixedFontPointSize);
    state_.font = font;
}

void QtPrintDevice::selectSolidPen(QRgb colour, int width)
{
    state_.penColour = colour;
    state_.penWidth = width;
}

void QtPrintDevice::drawLine(int x1, int y1, int x2, int y2)
{
    if (!drawing())
        return;
    // Width 0 is Qt's cosmetic pen: one device pixel, as the thinnest printer line.
    painter_.setPen(QPen(QColor(state_.penColour), state_.penWidth, Qt::SolidLine, Qt::RoundCap));
    painter_.drawLine(x1, y1, x2, y2);
}

void QtPrintDevice::saveState()
{
    savedStates_.push_back(state_);
}

void QtPrintDevice::restoreState()
{
    // A restore without a matching save keeps the current state.
    if (savedStates_.empty())
        return;
    state_ = savedStates_.back();
    savedStates_.pop_back();
}

void QtPrintDevice::stretchBitmap(const QRect& target, const QRect& source,
                                  const DeviceIndependentBitmap::Header& header, const std::uint8_t* bits)
{
    if (!drawing() || target.isEmpty())
        return;
    const QImage image = DeviceIndependentBitmap::toImage(header, bits);
    if (image.isNull())
        return;
    painter_.drawImage(QRectF(target), image, QRectF(source));
}

bool QtPrintDevice::startDocument(const std::string& name)
{
    printer_->setDocName(decode(name));
    return true;
}

void QtPrintDevice::endDocument()
{
    // Without a page the painter was not begun, and after a first call it is no longer active;
    // both leave printedFile_ as it is.
    if (!painter_.isActive())
        return;
    // The PDF is complete only after end(), so the memory file must not be read earlier.
    painter_.end();
    if (memoryFile_ < 0)
        return;
    const std::optional<std::string> pdf = ReadWhole(memoryFile_);
    // If reading back fails, the target is not touched and the errno left by ReadWhole() becomes
    // the result.
    const FileWriteResult written = pdf ? AtomicFileWriter::write(QFile::encodeName(pdfTarget_).toStdString(), *pdf)
                                        : FileWriteResult{errno, false};
    printedFile_ = PrintedFile{pdfTarget_.toStdString(), written};
    ::close(memoryFile_);
    // Keeps the destructor from closing the number again, which may by then belong to another open
    // file.
    memoryFile_ = -1;
}

void QtPrintDevice::startPage()
{
    // QPainter opens the document together with its first page; later pages follow an
    // ended one.
    if (!begun_) {
        // Stays set after endDocument(), so one device prints one document.
        begun_ = true;
        painter_.begin(printer_.get());
    } else if (painter_.isActive() && pageEnded_) {
        // Three pages make one begin() and two newPage() calls. A start without an endPage()
        // before it stays on the same page.
        printer_->newPage();
    }
    pageEnded_ = false;
}

void QtPrintDevice::endPage()
{
    // The page break waits for the next startPage(), so the last page is not followed by a blank
    // one.
    pageEnded_ = true;
}
