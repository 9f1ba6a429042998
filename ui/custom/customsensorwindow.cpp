// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/custom/customsensorwindow.h"

#include "calculation/fov/customsensor.h"
#include "calculation/fov/customsensortexts.h"
#include "calculation/fov/inputvalidation.h"
#include "calculation/fov/resultgrids.h"
#include "platform/desktop/dataexchange.h"
#include "platform/desktop/desktop.h"
#include "resources/dialogs/dialog136ids.h"
#include "resources/dialogs/dialogtemplates.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace {

namespace Id = CustomSensorControl;

constexpr int kWindowGap = 8; // pixels between the calculator and its results

// Right of the calculator where the screen has room, else left of it, else as far right as
// the screen allows; never above or left of the screen's corner.
QPoint besideCalculator(const QRect& calculator, const QSize& window, const QSize& screen)
{
    int x = calculator.right() + 1 + kWindowGap;
    if (x + window.width() > screen.width()) {
        const int left = calculator.left() - kWindowGap - window.width();
        x = left >= 0 ? left : screen.width() - window.width();
    }
    const int y = std::min(calculator.top(), screen.height() - window.height());
    return QPoint(std::max(0, x), std::max(0, y));
}

} // namespace

CustomSensorWindow::CustomSensorWindow()
    : TemplateDialog(DialogTemplates::get(kCustomSensorDialogId), nullptr)
{
    // Modal runs block every window that is not a descendant of the modal one, the owner's
    // own modal run included. So the calculator blocks only the owner chain set by
    // setOwnerWindow(), and the results window descends from the calculator: a transient
    // of its window, not a child widget, so it keeps a window of its own that stays on the
    // screen when the calculator closes, while the owner's modal run does not block it.
    setWindowModality(Qt::WindowModal);
    winId();
    resultsWindow.winId();
    resultsWindow.windowHandle()->setTransientParent(windowHandle());
    if (auto* calculate = controlAs<QPushButton>(Id::CalculateButton))
        connect(calculate, &QPushButton::clicked, this, &CustomSensorWindow::OnCalculate);
    if (auto* exit = controlAs<QPushButton>(Id::ExitButton))
        connect(exit, &QPushButton::clicked, this, &CustomSensorWindow::OnExit);
}

void CustomSensorWindow::setOwnerWindow(QWidget* ownerWidget)
{
    owner_ = ownerWidget;
    QWindow* ownerWindow = nullptr;
    if (owner_) {
        owner_->window()->winId();
        ownerWindow = owner_->window()->windowHandle();
    }
    windowHandle()->setTransientParent(ownerWindow);
}

CustomSensorFieldValues CustomSensorWindow::fieldValues() const
{
    CustomSensorFieldValues values;
    CustomSensorInputs& inputs = values.inputs;
    inputs.pixelsH = pixelsH;
    inputs.pixelsV = pixelsV;
    inputs.pitchH = pitchH;
    inputs.pitchV = pitchV;
    inputs.focalLength = focalLength;
    inputs.distances = distances;
    inputs.lensChoice = lensChoice;
    inputs.mode = mode;
    inputs.targetDistance = targetDistance;
    inputs.longerDimension = longerDimension;
    inputs.hfovDeg = hfovDeg;
    inputs.vfovDeg = vfovDeg;
    inputs.dfovDeg = dfovDeg;
    values.pixelWidthUm = pixelWidthUm;
    values.pixelHeightUm = pixelHeightUm;
    return values;
}

void CustomSensorWindow::setFieldValues(const CustomSensorFieldValues& values)
{
    const CustomSensorInputs& inputs = values.inputs;
    pixelsH = inputs.pixelsH;
    pixelsV = inputs.pixelsV;
    pixelWidthUm = values.pixelWidthUm;
    pixelHeightUm = values.pixelHeightUm;
    pitchH = inputs.pitchH;
    pitchV = inputs.pitchV;
    focalLength = inputs.focalLength;
    distances = inputs.distances;
    lensChoice = inputs.lensChoice;
    mode = inputs.mode;
    targetDistance = inputs.targetDistance;
    longerDimension = inputs.longerDimension;
    hfovDeg = inputs.hfovDeg;
    vfovDeg = inputs.vfovDeg;
    dfovDeg = inputs.dfovDeg;
}

void CustomSensorWindow::exchangeData(DataExchange& exchange)
{
    exchange.integer(Id::PixelsHField, pixelsH);
    exchange.integer(Id::PixelsVField, pixelsV);
    exchange.doubleNumber(Id::FocalLengthField, focalLength);
    exchange.doubleNumber(Id::DfovField, dfovDeg);
    exchange.doubleNumber(Id::HfovField, hfovDeg);
    exchange.doubleNumber(Id::VfovField, vfovDeg);
    exchange.doubleNumber(Id::PitchHField, pitchH);
    exchange.doubleNumber(Id::PitchVField, pitchV);
    exchange.doubleNumber(Id::PixelWidthField, pixelWidthUm);
    exchange.doubleNumber(Id::PixelHeightField, pixelHeightUm);
    exchange.radioGroup(Id::StandardLensRadio, lensChoice);
    exchange.radioGroup(Id::LongerDimensionModeRadio, mode);
    static_assert(std::size(Id::DistanceFields) == std::tuple_size_v<decltype(distances)>);
    for (std::size_t i = 0; i < distances.size(); ++i)
        exchange.doubleNumber(Id::DistanceFields[i], distances[i]);
    exchange.doubleNumber(Id::LongerDimensionField, longerDimension);
    exchange.doubleNumber(Id::TargetDistanceField, targetDistance);
}

void CustomSensorWindow::showEvent(QShowEvent* event)
{
    // Each opening starts from the members, not from what was typed at the last one.
    if (!event->spontaneous()) {
        updateData(false);
        placeOnOpening();
    }
    TemplateDialog::showEvent(event);
}

void CustomSensorWindow::placeOnOpening()
{
    // Centred over the owner; where the screen is wide enough for both windows side by
    // side, the pair is centred there instead, so that the results window, shown on the
    // right, covers nothing of the calculator.
    QRect frame = frameGeometry();
    if (owner_)
        frame.moveCenter(owner_->window()->frameGeometry().center());
    const QSize screen = Desktop::services().screenSize();
    const int pairWidth = frame.width() + kWindowGap + resultsWindow.frameGeometry().width();
    if (pairWidth <= screen.width())
        frame.moveLeft(std::clamp(frame.center().x() - pairWidth / 2, 0, screen.width() - pairWidth));
    frame.moveLeft(std::clamp(frame.left(), 0, std::max(0, screen.width() - frame.width())));
    frame.moveTop(std::clamp(frame.top(), 0, std::max(0, screen.height() - frame.height())));
    moveFrameTo(frame.topLeft());
}

void CustomSensorWindow::onFrameReported()
{
    // The first opening was placed by the client area's size.
    if (isVisible())
        placeOnOpening();
}

void CustomSensorWindow::okCommand()
{
    OnOK();
}

void CustomSensorWindow::OnOK()
{
    // Enter in a field must not close the calculator.
}

void CustomSensorWindow::OnExit()
{
    // Reads all fields; a field that does not read keeps the dialog open with its prompt.
    endWithOk();
}

void CustomSensorWindow::OnCalculate()
{
    // A field that does not read has shown its prompt, and an input no calculation can use
    // gets its message: Calculate stops there and the results window keeps what it shows.
    if (!updateData(true))
        return;
    const CustomSensorInputs inputs = fieldValues().inputs;
    if (const std::optional<CustomSensorInputProblem> problem = FindCustomSensorInputProblem(inputs)) {
        Desktop::services().messageBox(this, problem->message);
        if (auto* field = controlAs<QLineEdit>(problem->fieldId)) {
            field->setFocus(Qt::OtherFocusReason);
            field->selectAll();
        }
        return;
    }

    const CustomSensorResult result = CalculateCustomSensor(inputs);

    for (const CustomFieldText& field : CustomSensorFieldTexts(result))
        if (std::string* text = resultsWindow.resultText(field.controlId))
            *text = field.text;

    const TextMatrix cells = CustomSensorTableTexts(result);
    const int columns = cells.empty() ? 0 : static_cast<int>(cells.front().size());
    CMSFlexGrid& grid = resultsWindow.resultGrid;
    grid.SetCols(columns);
    grid.SetColWidth(0, kCustomLabelColumnWidth);
    for (std::size_t row = 0; row < cells.size(); ++row)
        grid.SetTextMatrix(static_cast<int>(row), 0, cells[row][0]);
    for (std::size_t row = 0; row < cells.size(); ++row)
        for (int column = 1; column < columns; ++column)
            grid.SetTextMatrix(static_cast<int>(row), column, cells[row][static_cast<std::size_t>(column)]);

    resultsWindow.updateData(false);
    showResultsWindow();
}

void CustomSensorWindow::showResultsWindow()
{
    if (!resultsWindow.isVisible()) {
        // Placed again by its real outer size once the window manager has framed it.
        connect(&resultsWindow, &TemplateDialog::frameReported, this, &CustomSensorWindow::placeResultsWindow,
                Qt::UniqueConnection);
        placeResultsWindow();
        resultsWindow.show();
    }
    resultsWindow.raise();
    resultsWindow.repaint();
}

void CustomSensorWindow::placeResultsWindow()
{
    resultsWindow.moveFrameTo(
        besideCalculator(frameGeometry(), resultsWindow.frameGeometry().size(), Desktop::services().screenSize()));
}
