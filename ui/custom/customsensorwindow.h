// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/customsensorfieldvalues.h"
#include "platform/desktop/templatedialog.h"
#include "ui/custom/customsensorresultswindow.h"

#include <QPointer>

#include <array>
#include <cstdint>

class QShowEvent;

// The custom-sensor calculator (dialog 136): a sensor, a lens described by its focal length
// or by the field of view it must give, and five distances. Calculate shows the results in
// the window it owns; Exit reads the fields and closes, Escape closes without reading, Enter
// does nothing. The caller writes the members before each opening; the opening shows them.
class CustomSensorWindow : public TemplateDialog
{
    Q_OBJECT

public:
    CustomSensorWindow();

    // The window that stays disabled while the dialog runs modally. It does not become the
    // dialog's parent: the dialog keeps a window of its own, and the results window stays
    // usable beside both, also while the owner itself runs modally.
    void setOwnerWindow(QWidget* ownerWidget);

    // The members behind the fields as one record, and written from one.
    CustomSensorFieldValues fieldValues() const;
    void setFieldValues(const CustomSensorFieldValues& values);

    std::int32_t pixelsH = 0;
    std::int32_t pixelsV = 0;
    double focalLength = 0; // mm
    double dfovDeg = 0;
    double hfovDeg = 0;
    double vfovDeg = 0;
    double pitchH = 0;       // µm
    double pitchV = 0;       // µm
    double pixelWidthUm = 0; // shown and read, used by nothing
    double pixelHeightUm = 0;
    std::int32_t lensChoice = -1; // radio position, -1 for none checked
    std::int32_t mode = -1;
    std::array<double, 5> distances{}; // m
    double longerDimension = 0;        // m
    double targetDistance = 0;         // m
    CustomSensorResultsWindow resultsWindow;

protected:
    void exchangeData(DataExchange& exchange) override;
    void okCommand() override;
    void showEvent(QShowEvent* event) override;
    void onFrameReported() override;

private:
    void OnCalculate();
    void OnExit();
    void OnOK();
    void placeOnOpening();
    void showResultsWindow();
    void placeResultsWindow();

    QPointer<QWidget> owner_;
};
