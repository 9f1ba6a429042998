// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/planning/taskinput.h"

#include "calculation/language/bilingualtext.h"
#include "calculation/quantity/quantitytext.h"
#include "platform/runtime/fieldreading.h"
#include "platform/runtime/numberscan.h"

#include <cmath>
#include <limits>

namespace {

constexpr int kMostMfovPixels = 100;
constexpr double kTiltLimitDeg = 90;

bool IsBlank(std::string_view text)
{
    for (char c : text)
        if (!IsScanSpace(c))
            return false;
    return true;
}

// Every size, distance and speed is read in single precision, as the main window's fields
// are, and must still be one in its base unit.
bool IsSinglePrecisionField(TaskField field)
{
    switch (field) {
    case TaskField::Width:
    case TaskField::Height:
    case TaskField::Distance:
    case TaskField::Detail:
    case TaskField::Speed:
    case TaskField::TargetSize:
        return true;
    case TaskField::Mfov:
    case TaskField::Tilt:
    case TaskField::Averaging:
        return false;
    }
    return false;
}

bool IsCountField(TaskField field)
{
    return field == TaskField::Mfov || field == TaskField::Averaging;
}

TaskNumber Refused(TaskField field, TaskFieldFault fault, const std::string& text)
{
    return TaskNumber{std::nullopt, TaskFieldProblem{field, fault, text}};
}

TaskNumber Accepted(double value)
{
    return TaskNumber{value, std::nullopt};
}

// The typed number of a field in its own unit, or the fault of its text.
TaskNumber ReadTyped(TaskField field, const std::string& text)
{
    if (IsBlank(text))
        return Refused(field, TaskFieldFault::Missing, text);
    if (IsCountField(field)) {
        const FieldReading<std::int32_t> reading = ReadIntegerField(text);
        if (reading.outOfRange)
            return Refused(field, TaskFieldFault::OutOfRange, text);
        if (!reading.value)
            return Refused(field, TaskFieldFault::NotAnInteger, text);
        return Accepted(*reading.value);
    }
    if (IsSinglePrecisionField(field)) {
        const FieldReading<float> reading = ReadFloatField(text);
        if (reading.outOfRange)
            return Refused(field, TaskFieldFault::OutOfRange, text);
        if (!reading.value)
            return Refused(field, TaskFieldFault::NotANumber, text);
        return Accepted(*reading.value);
    }
    const FieldReading<double> reading = ReadDoubleField(text);
    if (reading.outOfRange)
        return Refused(field, TaskFieldFault::OutOfRange, text);
    if (!reading.value)
        return Refused(field, TaskFieldFault::NotANumber, text);
    return Accepted(*reading.value);
}

// The reasons, German beside English; "%s" takes the field's text.
const BilingualText& ReasonText(TaskFieldFault fault)
{
    static constexpr BilingualText kMissing{"kein Wert angegeben", "no value given"};
    static constexpr BilingualText kNotANumber{"\"%s\" ist keine Zahl", "\"%s\" is not a number"};
    static constexpr BilingualText kNotAnInteger{"\"%s\" ist keine ganze Zahl", "\"%s\" is not an integer"};
    static constexpr BilingualText kNotAboveZero{"\"%s\" ist nicht größer als 0", "\"%s\" is not above 0"};
    static constexpr BilingualText kMfovOutOfRange{"%s liegt nicht zwischen 1 und 100", "%s is not from 1 to 100"};
    static constexpr BilingualText kAveragingBelowOne{"%s ist nicht mindestens 1", "%s is not at least 1"};
    static constexpr BilingualText kTiltOutOfRange{"\"%s\" liegt nicht zwischen 0 und unter 90",
                                                   "\"%s\" is not from 0 to below 90"};
    static constexpr BilingualText kOutOfRange{"\"%s\" liegt außerhalb des Wertebereichs", "\"%s\" is out of range"};
    switch (fault) {
    case TaskFieldFault::Missing:
        return kMissing;
    case TaskFieldFault::NotANumber:
        return kNotANumber;
    case TaskFieldFault::NotAnInteger:
        return kNotAnInteger;
    case TaskFieldFault::NotAboveZero:
        return kNotAboveZero;
    case TaskFieldFault::MfovOutOfRange:
        return kMfovOutOfRange;
    case TaskFieldFault::AveragingBelowOne:
        return kAveragingBelowOne;
    case TaskFieldFault::TiltOutOfRange:
        return kTiltOutOfRange;
    case TaskFieldFault::OutOfRange:
        return kOutOfRange;
    }
    return kNotANumber;
}

// The decimals a converted field keeps: a tenth of a millimetre, a thousandth of the rest.
int ConvertedDecimals(TaskField field, UnitSystem units)
{
    const bool lengthField = field == TaskField::Width || field == TaskField::Height || field == TaskField::Detail;
    return lengthField && units == UnitSystem::Metric ? 1 : 3;
}

std::string WithoutTrailingZeros(std::string text)
{
    if (text.find('.') == std::string::npos)
        return text;
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

QuantityKind TaskFieldKind(TaskField field)
{
    switch (field) {
    case TaskField::Width:
    case TaskField::Height:
    case TaskField::Detail:
        return QuantityKind::Length;
    case TaskField::Distance:
    case TaskField::TargetSize:
        return QuantityKind::Distance;
    case TaskField::Speed:
        return QuantityKind::Speed;
    case TaskField::Tilt:
        return QuantityKind::Angle;
    case TaskField::Mfov:
    case TaskField::Averaging:
        return QuantityKind::Count;
    }
    return QuantityKind::Count;
}

TaskNumber ReadTaskNumber(TaskField field, const std::string& text, UnitSystem units)
{
    const TaskNumber typed = ReadTyped(field, text);
    if (!typed.value)
        return typed;
    const double value = *typed.value;
    switch (field) {
    case TaskField::Mfov:
        if (value < 1 || value > kMostMfovPixels)
            return Refused(field, TaskFieldFault::MfovOutOfRange, FixedText(value, 0));
        return typed;
    case TaskField::Averaging:
        if (value < 1)
            return Refused(field, TaskFieldFault::AveragingBelowOne, FixedText(value, 0));
        return typed;
    case TaskField::Tilt:
        if (!(value >= 0 && value < kTiltLimitDeg))
            return Refused(field, TaskFieldFault::TiltOutOfRange, text);
        return typed;
    case TaskField::Width:
    case TaskField::Height:
    case TaskField::Distance:
    case TaskField::Detail:
    case TaskField::Speed:
    case TaskField::TargetSize:
        break;
    }
    if (!(value > 0))
        return Refused(field, TaskFieldFault::NotAboveZero, text);
    const double base = BaseValue(TaskFieldKind(field), value, units);
    if (!(base <= std::numeric_limits<float>::max()))
        return Refused(field, TaskFieldFault::OutOfRange, text);
    return Accepted(base);
}

std::string& TaskFieldTexts::text(TaskField field)
{
    return const_cast<std::string&>(static_cast<const TaskFieldTexts*>(this)->text(field));
}

const std::string& TaskFieldTexts::text(TaskField field) const
{
    switch (field) {
    case TaskField::Width:
        return width;
    case TaskField::Height:
        return height;
    case TaskField::Distance:
        return distance;
    case TaskField::Detail:
        return detail;
    case TaskField::Mfov:
        return mfov;
    case TaskField::Tilt:
        return tilt;
    case TaskField::Speed:
        return speed;
    case TaskField::Averaging:
        return averaging;
    case TaskField::TargetSize:
        return targetSize;
    }
    return width;
}

TaskReading ReadTaskFields(const TaskFieldTexts& texts, UnitSystem units)
{
    TaskReading reading;
    auto read = [&](TaskField field) -> std::optional<double> {
        const TaskNumber number = ReadTaskNumber(field, texts.text(field), units);
        if (number.problem)
            reading.problems.push_back(*number.problem);
        return number.value;
    };
    // The optional fields may stay empty; the moving ones count only for a moving target.
    auto readGiven = [&](TaskField field) -> std::optional<double> {
        return IsBlank(texts.text(field)) ? std::nullopt : read(field);
    };

    MeasuringTask task;
    const std::optional<double> width = read(TaskField::Width);
    const std::optional<double> height = read(TaskField::Height);
    const std::optional<double> distance = read(TaskField::Distance);
    task.detail = readGiven(TaskField::Detail);
    const std::optional<double> mfov = read(TaskField::Mfov);
    const std::optional<double> tilt = readGiven(TaskField::Tilt);
    task.moving = texts.moving;
    std::optional<double> speed;
    std::optional<double> averaging;
    if (texts.moving) {
        speed = read(TaskField::Speed);
        averaging = read(TaskField::Averaging);
    }
    task.targetSizeM = readGiven(TaskField::TargetSize);

    if (!reading.problems.empty())
        return reading;
    task.targetWidth = *width;
    task.targetHeight = *height;
    task.distance = static_cast<float>(*distance);
    task.mfov = static_cast<int>(*mfov);
    task.tiltDeg = tilt.value_or(0);
    task.speed = static_cast<float>(speed.value_or(0));
    task.averaging = static_cast<std::int32_t>(averaging.value_or(1));
    reading.task = task;
    return reading;
}

std::string TaskFieldProblemReason(const TaskFieldProblem& problem, Language language)
{
    return FillTemplate(ReasonText(problem.fault).ansi(language), {problem.text});
}

std::string ConvertedTaskFieldText(TaskField field, const std::string& text, UnitSystem from, UnitSystem to)
{
    const QuantityKind kind = TaskFieldKind(field);
    if (from == to || kind == QuantityKind::Count || kind == QuantityKind::Angle)
        return text;
    const TaskNumber number = ReadTaskNumber(field, text, from);
    if (!number.value)
        return text;
    return WithoutTrailingZeros(FixedText(ShownValue(kind, *number.value, to), ConvertedDecimals(field, to)));
}
