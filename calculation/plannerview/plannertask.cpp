// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/plannerview/plannertask.h"

#include "calculation/plannerview/plannertexts.h"
#include "calculation/quantity/quantitytext.h"

namespace {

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
    }
    return PlannerText::WidthLabel;
}

} // namespace

std::string TaskFieldLabel(TaskField field, UnitSystem units, Language language)
{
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
