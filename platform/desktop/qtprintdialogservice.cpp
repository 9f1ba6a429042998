// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/qtprintdialogservice.h"

#include "platform/desktop/desktop.h"
#include "platform/desktop/qtprintdevice.h"
#include "platform/desktop/qttranslation.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTranslator>

namespace {

// Qt's print dialog has no option for some of its choices; its widgets are reached by
// their object names.
constexpr const char* kPageChoices[] = {
    "printRange", "from", "to", "pagesRadioButton", "pagesLineEdit", "printSelection", "printCurrentPage"};
constexpr const char* kPrinterOnlyChoices[] = {"collate", "reverse"};

// Installs Qt's own translation for one dialog's lifetime: Qt's dialogs are built with the
// translators installed when they are made.
class DialogTranslation
{
public:
    explicit DialogTranslation(const QString& language)
    {
        // The program's own, installed while it speaks the language, serves the dialog too.
        if (language.isEmpty() || language == QLatin1String("en") || QtTranslation::installed() == language)
            return;
        if (translator_.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QtPrintDialogService::translationsFolder()))
            installed_ = QCoreApplication::installTranslator(&translator_);
    }
    ~DialogTranslation()
    {
        if (installed_)
            QCoreApplication::removeTranslator(&translator_);
    }
    DialogTranslation(const DialogTranslation&) = delete;
    DialogTranslation& operator=(const DialogTranslation&) = delete;

private:
    QTranslator translator_;
    bool installed_ = false;
};

// Qt's dialog sets its widgets up again each time it is shown and when another printer is
// chosen; the choices this program does not offer are taken away after it.
class ProgramPrintDialog : public QPrintDialog
{
public:
    ProgramPrintDialog(QPrinter* printer, QWidget* parent, QString pdfPath)
        : QPrintDialog(printer, parent)
        , pdfPath_(std::move(pdfPath))
    {
        setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize
                   | QAbstractPrintDialog::PrintCollateCopies);
        setPrintRange(QAbstractPrintDialog::AllPages);
        if (auto* printers = findChild<QComboBox*>(QStringLiteral("printers")))
            connect(printers, &QComboBox::currentIndexChanged, this, [this] { restrictChoices(); });
    }

    void setVisible(bool visible) override
    {
        QPrintDialog::setVisible(visible);
        if (!visible)
            return;
        // Qt fills in its own name when the dialog is first shown.
        if (!pdfPathShown_ && !pdfPath_.isEmpty()) {
            if (auto* fileName = findChild<QLineEdit*>(QStringLiteral("filename")))
                fileName->setText(pdfPath_);
            pdfPathShown_ = true;
        }
        restrictChoices();
    }

private:
    void restrictChoices()
    {
        // The whole result is printed; a range or a selection would be ignored.
        for (const char* name : kPageChoices)
            if (auto* widget = findChild<QWidget*>(QLatin1String(name)))
                widget->setEnabled(false);
        if (auto* all = findChild<QAbstractButton*>(QStringLiteral("printAll")))
            all->setChecked(true);

        // A PDF file has no printer driver to make copies or reverse pages, and Qt's PDF
        // output makes neither: one copy, in order.
        const bool toFile = printer()->outputFormat() == QPrinter::PdfFormat;
        if (auto* copies = findChild<QSpinBox*>(QStringLiteral("copies"))) {
            if (toFile)
                copies->setValue(1);
            copies->setEnabled(!toFile);
        }
        for (const char* name : kPrinterOnlyChoices)
            if (auto* widget = findChild<QWidget*>(QLatin1String(name)))
                widget->setEnabled(!toFile);
    }

    QString pdfPath_;
    bool pdfPathShown_ = false;
};

} // namespace

QString QtPrintDialogService::pdfFilePath(const QString& fileName)
{
    return QDir(Desktop::documentsFolder()).filePath(fileName);
}

QString QtPrintDialogService::translationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

std::unique_ptr<PrintDevice> QtPrintDialogService::choosePrinter(QWidget* parent, const PrintRequest& request)
{
    const DialogTranslation translation(request.language);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPrintRange(QPrinter::AllPages);
    {
        ProgramPrintDialog dialog(printer.get(), parent,
                                  request.pdfFileName.isEmpty() ? QString() : pdfFilePath(request.pdfFileName));
        if (Desktop::services().runModal(dialog) != QDialog::Accepted)
            return nullptr;
    }
    if (!printer->isValid())
        return nullptr;
    printer->setPrintRange(QPrinter::AllPages);
    if (printer->outputFormat() == QPrinter::PdfFormat) {
        printer->setCopyCount(1);
        printer->setPageOrder(QPrinter::FirstPageFirst);
    }
    return std::make_unique<QtPrintDevice>(std::move(printer));
}
