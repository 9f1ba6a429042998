// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/plannerview/plannertask.h"

#include "calculation/finder/finderformat.h"
#include "calculation/plannerview/plannertexts.h"
#include "platform/runtime/fieldreading.h"
#include "platform/runtime/numberscan.h"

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

template <typename T>
struct Read
{
    std::optional<T> value;
    std::optional<TaskFieldFault> fault;
};

// The fields' one reading rule: the whole text, blanks around it aside, is one decimal number
// of the field's type.
template <typename T, typename Reader>
Read<T> ReadNumber(const std::string& text, Reader reader, TaskFieldFault notNumber)
{
    if (IsBlank(text))
        return {std::nullopt, TaskFieldFault::Missing};
    const FieldReading<T> reading = reader(text);
    if (reading.outOfRange)
        return {std::nullopt, TaskFieldFault::OutOfRange};
    if (!reading.value)
        return {std::nullopt, notNumber};
    return {reading.value, std::nullopt};
}

class Reader
{
public:
    explicit Reader(TaskReading& reading)
        : reading_(reading)
    {
    }

    void refuse(TaskField field, TaskFieldFault fault, const std::string& text)
    {
        reading_.problems.push_back(TaskFieldProblem{field, fault, text});
    }

    // A size, distance or speed: a number above 0.
    template <typename T, typename FieldReader>
    std::optional<T> positive(TaskField field, const std::string& text, FieldReader reader)
    {
        const Read<T> read = ReadNumber<T>(text, reader, TaskFieldFault::NotANumber);
        if (read.fault) {
            refuse(field, *read.fault, text);
            return std::nullopt;
        }
        if (!(*read.value > 0)) {
            refuse(field, TaskFieldFault::NotAboveZero, text);
            return std::nullopt;
        }
        return read.value;
    }

    std::optional<double> positiveDouble(TaskField field, const std::string& text)
    {
        return positive<double>(field, text, ReadDoubleField);
    }

    std::optional<float> positiveFloat(TaskField field, const std::string& text)
    {
        return positive<float>(field, text, ReadFloatField);
    }

    std::optional<std::int32_t> integer(TaskField field, const std::string& text)
    {
        const Read<std::int32_t> read = ReadNumber<std::int32_t>(text, ReadIntegerField, TaskFieldFault::NotAnInteger);
        if (read.fault)
            refuse(field, *read.fault, text);
        return read.value;
    }

private:
    TaskReading& reading_;
};

PlannerText LabelOf(TaskField field)
{
    return static_cast<PlannerText>(static_cast<int>(PlannerText::WidthLabel) + static_cast<int>(field));
}

PlannerText ReasonOf(TaskFieldFault fault)
{
    return static_cast<PlannerText>(static_cast<int>(PlannerText::MissingReason) + static_cast<int>(fault));
}

} // namespace

TaskReading ReadTaskFields(const TaskFieldTexts& texts)
{
    TaskReading reading;
    Reader read(reading);
    PlannerTask task;
    LensTask& lens = task.lens;

    const std::optional<double> width = read.positiveDouble(TaskField::Width, texts.width);
    const std::optional<double> height = read.positiveDouble(TaskField::Height, texts.height);
    const std::optional<float> distance = read.positiveFloat(TaskField::Distance, texts.distance);
    if (!IsBlank(texts.detail))
        lens.detail = read.positiveDouble(TaskField::Detail, texts.detail);

    if (const std::optional<std::int32_t> mfov = read.integer(TaskField::Mfov, texts.mfov)) {
        if (*mfov < 1 || *mfov > kMostMfovPixels)
            read.refuse(TaskField::Mfov, TaskFieldFault::MfovOutOfRange, std::to_string(*mfov));
        else
            lens.mfov = *mfov;
    }

    if (!IsBlank(texts.tilt)) {
        const Read<double> tilt = ReadNumber<double>(texts.tilt, ReadDoubleField, TaskFieldFault::NotANumber);
        if (tilt.fault)
            read.refuse(TaskField::Tilt, *tilt.fault, texts.tilt);
        else if (!(*tilt.value >= 0 && *tilt.value < kTiltLimitDeg))
            read.refuse(TaskField::Tilt, TaskFieldFault::TiltOutOfRange, texts.tilt);
        else
            task.tiltDeg = *tilt.value;
    }

    lens.moving = texts.moving;
    std::optional<float> speed;
    if (texts.moving) {
        speed = read.positiveFloat(TaskField::Speed, texts.speed);
        if (const std::optional<std::int32_t> averaging = read.integer(TaskField::Averaging, texts.averaging)) {
            if (*averaging < 1)
                read.refuse(TaskField::Averaging, TaskFieldFault::AveragingBelowOne, std::to_string(*averaging));
            else
                lens.averaging = *averaging;
        }
    }

    if (!IsBlank(texts.targetSize))
        task.targetSizeM = read.positiveDouble(TaskField::TargetSize, texts.targetSize);

    if (!reading.problems.empty())
        return reading;
    lens.targetWidth = *width;
    lens.targetHeight = *height;
    lens.distance = *distance;
    lens.speed = speed.value_or(0);
    reading.task = task;
    return reading;
}

std::string TaskFieldProblemReason(const TaskFieldProblem& problem, Language language)
{
    return FinderFormatted(PlannerTextOf(ReasonOf(problem.fault), language), {problem.text});
}

std::string TaskFieldLabel(TaskField field, Language language)
{
    return PlannerTextOf(LabelOf(field), language);
}

std::string TaskFieldProblemText(const TaskFieldProblem& problem, Language language)
{
    return TaskFieldLabel(problem.field, language) + ": " + TaskFieldProblemReason(problem, language);
}

PlanRequest PlanRequestFor(const PlannerTask& task)
{
    PlanRequest request;
    request.distances = std::vector<float>{task.lens.distance};
    request.mfov = task.lens.mfov;
    request.tiltDeg = task.tiltDeg;
    request.moving = task.lens.moving;
    request.speed = task.lens.speed;
    request.averaging = task.lens.averaging;
    request.targetSizeM = task.targetSizeM;
    return request;
}
