// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/language.h"
#include "calculation/planning/measuringtask.h"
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
};

enum class TaskFieldFault {
    Missing,           // a required field is empty
    NotANumber,        // not one whole, finite number
    NotAnInteger,      // not one whole integer
    NotAboveZero,      // a size, distance or speed of 0 or less would let every pair fit
    MfovOutOfRange,    // n of the n x n spot from 1 to 100
    AveragingBelowOne, // at least one reading per value
    TiltOutOfRange,    // from 0 to below 90 degrees
    OutOfRange,        // a number its type cannot hold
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

// The fields' texts as typed (ANSI bytes). Detail, tilt and target size may stay empty;
// speed and averaging are read only for a moving target.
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

    std::string& text(TaskField field);
    const std::string& text(TaskField field) const;
};

// The task, or every field that stops it in the order of the fields.
struct TaskReading
{
    std::optional<MeasuringTask> task;
    std::vector<TaskFieldProblem> problems;
};
TaskReading ReadTaskFields(const TaskFieldTexts& texts, UnitSystem units);

// What is wrong, without the field's name: "\"0\" is not above 0".
std::string TaskFieldProblemReason(const TaskFieldProblem& problem, Language language);

// The typed value of a field converted to the other unit system, rounded to the field's
// decimals there and written without trailing zeros; a text that does not read stays as it is.
std::string ConvertedTaskFieldText(TaskField field, const std::string& text, UnitSystem from, UnitSystem to);
