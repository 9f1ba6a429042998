// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/plannerview/plannertask.h"

#include "calculation/plannerview/plannertexts.h"
#include "calculation/planning/measurementspot.h"
#include "calculation/quantity/quantitytext.h"
#include "catalogue/catalogue.h"

#include <algorithm>

namespace {

// Builds the planner's wording for task fields, field problems and the units choice in the
// language asked for. LabelOf turns a field into the id of its label, and TaskFieldLabel looks
// that id up and fills in the unit. The problem line and the message about too large a spot both
// start from that label, so a field reads the same everywhere. CatalogueMostSpotPixels only reads
// the catalogue, and nothing here keeps state between calls.
PlannerText LabelOf(TaskField field)
{
    switch (field) {
    case TaskField::Width:
        return PlannerText::WidthLabel;
    case TaskField::Height:
        return PlannerText::HeightLabel;
    case TaskField::Distance:
        return PlannerText::DistanceLabel;
    case TaskField::Detail:
        return PlannerText::DetailLabel;
    case TaskField::Mfov:
        return PlannerText::MfovLabel;
    case TaskField::Tilt:
        return PlannerText::TiltLabel;
    case TaskField::Speed:
        return PlannerText::SpeedLabel;
    case TaskField::Averaging:
        return PlannerText::AveragingLabel;
    case TaskField::TargetSize:
        return PlannerText::TargetSizeLabel;
    case TaskField::MountingHeight:
        return PlannerText::MountingHeightLabel;
    case TaskField::Horizontal:
        return PlannerText::HorizontalLabel;
    case TaskField::Depression:
        return PlannerText::DepressionLabel;
    case TaskField::WindowDiameter:
        return PlannerText::WindowDiameterLabel;
    case TaskField::WindowWidth:
        return PlannerText::WindowWidthLabel;
    case TaskField::WindowHeight:
        return PlannerText::WindowHeightLabel;
    case TaskField::WindowDistance:
        return PlannerText::WindowDistanceLabel;
    case TaskField::WindowTransmission:
        return PlannerText::WindowTransmissionLabel;
    case TaskField::AirTemperature:
        return PlannerText::AirTemperatureLabel;
    case TaskField::Humidity:
        return PlannerText::HumidityLabel;
    case TaskField::Across:
        return PlannerText::AcrossLabel;
    case TaskField::Overlap:
        return PlannerText::OverlapLabel;
    case TaskField::MaxCameras:
        return PlannerText::MaxCamerasLabel;
    }
    // Reached only for a value outside the cases above; the switch has no default, so a compiler
    // can warn when a new field lacks its case.
    return PlannerText::WidthLabel;
}

} // namespace

std::string TaskFieldLabel(TaskField field, UnitSystem units, Language language)
{
    // The symbol is handed over for every field, also for labels without a placeholder, such as
    // the spot's or the tilt's.
    return FillTemplate(PlannerTextOf(LabelOf(field), language), {UnitSymbol(TaskFieldKind(field), units)});
}

std::string TaskFieldProblemText(const TaskFieldProblem& problem, UnitSystem units, Language language)
{
    return TaskFieldLabel(problem.field, units, language) + ": " + TaskFieldProblemReason(problem, language);
}

std::string UnitSystemLabel(UnitSystem units, Language language)
{
    return PlannerTextOf(units == UnitSystem::Imperial ? PlannerText::ImperialChoice : PlannerText::MetricChoice,
                         language);
}

int CatalogueMostSpotPixels(const Catalogue& catalogue)
{
    // Starting at 0 makes an empty catalogue answer 0 instead of failing.
    int most = 0;
    for (int camera = 0; camera < catalogue.cameraCount(); ++camera)
        most = std::max(most, MostSpotPixels(catalogue.camera(camera)));
    return most;
}

std::string MfovBeyondCatalogueText(int mfov, int most, UnitSystem units, Language language)
{
    // The order of the values is fixed by the template: label, count asked for, then the
    // catalogue's most. Swapping the two numbers would still compile.
    return FillTemplate(PlannerTextOf(PlannerText::MfovBeyondCatalogue, language),
                        {TaskFieldLabel(TaskField::Mfov, units, language), std::to_string(mfov), std::to_string(most)});
}

std::string CustomCriteriaProblemText(const std::string& typed, Language language)
{
    // The label has no placeholder and goes in as it is; only the second text takes the typed
    // criteria, repeated unchanged.
    return PlannerTextOf(PlannerText::CustomCriteriaLabel, language) + ": "
           + FillTemplate(PlannerTextOf(PlannerText::CustomCriteriaProblem, language), {typed});
}
