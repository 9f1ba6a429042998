// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/bilingualtext.h"
#include "calculation/language/language.h"

#include <string>

// Every text of the planner, German beside English, in one table: the window's labels and
// buttons, its status lines, the table's headers, the chart's names, the task file's
// messages and the report's headings. "%s" takes a text, "%d" a count, in order.
enum class PlannerText {
    WindowTitle,
    TaskGroup,
    // The task's fields; "%s" takes the unit.
    WidthLabel,
    HeightLabel,
    DistanceLabel,
    DetailLabel,
    MfovLabel,
    TiltLabel,
    SpeedLabel,
    AveragingLabel,
    TargetSizeLabel,
    MotionLabel,
    StationaryChoice,
    MovingChoice,
    UnitsLabel,
    MetricChoice,
    ImperialChoice,
    RankHeader,
    // The ranked table's headers; "%s" takes the unit.
    CameraHeader,
    LensHeader,
    OrientationHeader,
    AreaHeader,
    PixelHeader,
    SpotHeader,
    PixelsOnTargetHeader,
    DistanceToSpotHeader,
    DistanceToSpotPixelHeader,
    RangeHeader,
    NormalOrientation,
    RotatedOrientation,
    RangeFormat,
    OpenRangeFormat,
    WorkingDistanceFormat,
    MissCameraHeader,
    MissReasonHeader,
    PairsHeading,
    MissesHeading,
    // The figures of the selected or compared pairs.
    FigureHeader,
    RankLabel,
    NoFitText,
    FiguresHeading,
    NotesHeading,
    NoNotes,
    // Buttons; "&" marks the key that presses them with Alt.
    CompareButton,
    RemoveCompareButton,
    ClearCompareButton,
    UseButton,
    CopyButton,
    ExportButton,
    SaveButton,
    OpenButton,
    // The chart.
    DistanceAxis,
    SizeAxis,
    AreaWidthSeries,
    AreaHeightSeries,
    PixelSeries,
    SpotSeries,
    TaskDistanceLine,
    DetailLine,
    FitRangeSeries,
    PointFormat,
    NoPairSelected,
    // Status lines.
    StatusEmptyTask,
    StatusFound,
    StatusNoneFound,
    StatusCopied,
    StatusSaved,
    StatusOpened,
    StatusExported,
    StatusUsed,
    StatusCompareFull,
    StatusNotInCatalogue,
    // Files.
    TaskFileFilter,
    PdfFileFilter,
    DefaultTaskFileName,
    DefaultReportFileName,
    FileOpenMessage,
    FileSaveMessage,
    SaveTaskQuestion,
    SaveChoice,
    DiscardChoice,
    CancelChoice,
    FileSpecial,
    FileFifo,
    FileFolder,
    FileDevice,
    FileSocket,
    FileTooLarge,
    FileUnreadable,
    FileNotJson,
    FileNotATask,
    FileNotAText,
    FileTooManyCompared,
    // The report.
    ReportTitle,
    ReportTask,
    ReportMorePairs,
    ReportSelected,
    ReportNoPairs,
    // What a screen reader names, and the chart's text alternative.
    PlannerWindowName,
    PairsTableName,
    MissesTableName,
    FiguresTableName,
    ChartName,
    ChartDescription,
    ChartTableToggle,
    ChartTableName,
    ChartPairHeader,
    ChartDistanceHeader,
    ChartAreaWidthHeader,
    ChartAreaHeightHeader,
    ChartPixelHeader,
    ChartSpotHeader,
    // Recent task files.
    HoverLineName,
    StatusLineName,
    NotesName,
    OpenRecentButton,
    NoRecentTasks,
    StatusDropNotATask,
};

const BilingualText& PlannerBilingualText(PlannerText text);
// The text as ANSI bytes.
std::string PlannerTextOf(PlannerText text, Language language);
