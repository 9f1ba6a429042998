// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/language.h"
#include "calculation/planning/measuringtask.h"
#include "calculation/planning/mountinggeometry.h"
#include "calculation/quantity/quantitykind.h"
#include "calculation/quantity/unitsystem.h"

#include <optional>
#include <string>
#include <vector>

// The one set of input checks for a planning task, read from texts as typed: the planner's
// fields, its task files and the options of `lumaro-calc plan` and `find`, so that all refuse
// the same inputs with the same words. A number is wholly one decimal number of its type:
// sizes, distances and speeds in single precision, counts as 32-bit integers; lengths are
// read in the unit system's unit (mm or in, m or ft, m/s or ft/s).

enum class TaskField {
    Width,
    Height,
    Distance,
    Detail,
    Mfov,
    Tilt,
    Speed,
    Averaging,
    TargetSize,
    // The camera's place above a floor, instead of the distance and the tilt.
    MountingHeight,
    Horizontal,
    Depression,
    // A protective window in front of the lens.
    WindowDiameter,
    WindowWidth,
    WindowHeight,
    WindowDistance,
    WindowTransmission,
    // The air, and several cameras across a wide target.
    AirTemperature,
    Humidity,
    Across,
    Overlap,
    MaxCameras,
};

enum class TaskFieldFault {
    Missing,                // a required field is empty
    NotANumber,             // not one whole, finite number
    NotAnInteger,           // not one whole integer
    NotAboveZero,           // a size, distance or speed of 0 or less would let every pair fit
    MfovOutOfRange,         // n of the n x n spot from 1 to 100
    AveragingBelowOne,      // at least one reading per value
    TiltOutOfRange,         // from 0 to below 90 degrees
    OutOfRange,             // a number its type cannot hold
    Negative,               // a distance or overlap that may be 0 but not less
    DepressionOutOfRange,   // above 0 and at most 90 degrees
    TransmissionOutOfRange, // above 0 and at most 1
    HumidityOutOfRange,     // from 0 to 100 %
    BelowAbsoluteZero,      // an air temperature no air has
};

struct TaskFieldProblem
{
    TaskField field = TaskField::Width;
    TaskFieldFault fault = TaskFieldFault::Missing;
    std::string text; // the field's text, or the integer it read as for a range fault
};

// What a field measures: its unit in each system and how the planner converts it.
QuantityKind TaskFieldKind(TaskField field);

// One field: its value in the base unit (mm, m, m/s, degrees, a count), or why not.
struct TaskNumber
{
    std::optional<double> value;
    std::optional<TaskFieldProblem> problem;
};
TaskNumber ReadTaskNumber(TaskField field, const std::string& text, UnitSystem units);

// How the camera's place is given: along the view with a tilt, or as a camera above a
// floor by its height and the horizontal distance or the angle below the horizontal.
enum class MountingForm {
    DistanceAndTilt,
    HeightAndHorizontal,
    HeightAndDepression,
};

// A protective window's clear aperture, if there is a window at all.
enum class WindowShape {
    None,
    Round,
    Rectangular,
};

// The fields' texts as typed (ANSI bytes). Detail, tilt and target size may stay empty;
// speed and averaging are read only for a moving target, the mounting fields for their
// form, the window's for its shape; the air has its defaults, the overlap and the cameras'
// limit count only with a width across.
struct TaskFieldTexts
{
    std::string width;
    std::string height;
    std::string distance;
    std::string detail;
    std::string mfov = "3";
    std::string tilt = "0";
    bool moving = false;
    std::string speed;
    std::string averaging = "1";
    std::string targetSize;
    MountingForm mounting = MountingForm::DistanceAndTilt;
    std::string mountingHeight;
    std::string horizontal;
    std::string depression;
    WindowShape window = WindowShape::None;
    std::string windowDiameter;
    std::string windowWidth;
    std::string windowHeight;
    std::string windowDistance = "0";
    std::string windowTransmission = "1";
    std::string airTemperature = "20";
    std::string humidity = "50";
    std::string across;
    std::string overlap;
    std::string maxCameras;
    // Choices rather than typed numbers: how a moving line camera samples, and the pixel
    // counts of the recognition ranges.
    SamplingModel sampling = SamplingModel::AveragedScans;
    RecognitionCriteria criteria;

    std::string& text(TaskField field);
    const std::string& text(TaskField field) const;
    bool operator==(const TaskFieldTexts&) const = default;
};

// The task, or every field that stops it in the order of the fields.
struct TaskReading
{
    std::optional<MeasuringTask> task;
    std::vector<TaskFieldProblem> problems;
};
TaskReading ReadTaskFields(const TaskFieldTexts& texts, UnitSystem units);

// The site's fields alone, for a plan, which has distances of its own: the camera's place
// above a floor where the mounting form gives one, and the window, the air, the cameras
// across.
struct SiteReading
{
    InstallationSite site;
    std::optional<MountingGeometry> mounting;
    std::vector<TaskFieldProblem> problems;
};
SiteReading ReadSiteFields(const TaskFieldTexts& texts, UnitSystem units);

// What is wrong, without the field's name: "\"0\" is not above 0".
std::string TaskFieldProblemReason(const TaskFieldProblem& problem, Language language);

// A field's value (base unit) as its field shows it in a unit system: rounded to the field's
// decimals there and written without trailing zeros.
std::string TaskFieldText(TaskField field, double base, UnitSystem units);
// The typed value of a field converted to the other unit system; a text that does not read,
// and a count or angle, stays as it is.
std::string ConvertedTaskFieldText(TaskField field, const std::string& text, UnitSystem from, UnitSystem to);
// Puts a field's value (base unit) into the task, so that a value converted for display is
// answered as it was before it was rounded.
void SetTaskField(MeasuringTask& task, TaskField field, double base);
