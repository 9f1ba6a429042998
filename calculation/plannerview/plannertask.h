// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/finder/lensfinder.h"
#include "calculation/language/language.h"
#include "calculation/planning/planrequest.h"

#include <optional>
#include <string>
#include <vector>

// The planner's task as its fields give it, read and checked by one rule for the planner
// window and `lumaro-calc find`, so that both refuse the same inputs with the same words.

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
};

// A task the finder and the planning figures can answer.
struct PlannerTask
{
    LensTask lens;
    double tiltDeg = 0;
    std::optional<double> targetSizeM;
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

// The task, or every field that stops it in the order of the fields.
struct TaskReading
{
    std::optional<PlannerTask> task;
    std::vector<TaskFieldProblem> problems;
};

TaskReading ReadTaskFields(const TaskFieldTexts& texts);

// What is wrong, without the field's name: "\"0\" is not above 0".
std::string TaskFieldProblemReason(const TaskFieldProblem& problem, Language language);
// The field's name as the planner labels it: "Target width (mm)".
std::string TaskFieldLabel(TaskField field, Language language);
// The planner's status line for a problem: label, colon, reason.
std::string TaskFieldProblemText(const TaskFieldProblem& problem, Language language);

// The planning figures' questions for the task: its one distance and the rest of it.
PlanRequest PlanRequestFor(const PlannerTask& task);
