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
    MountingHeightLabel,
    HorizontalLabel,
    DepressionLabel,
    WindowDiameterLabel,
    WindowWidthLabel,
    WindowHeightLabel,
    WindowDistanceLabel,
    WindowTransmissionLabel,
    AirTemperatureLabel,
    HumidityLabel,
    AcrossLabel,
    OverlapLabel,
    MaxCamerasLabel,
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
    MovingTargetHeader,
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
    // Over the empty table while a large catalogue's answer is computed.
    PairsComputing,
    MissesHeading,
    // The exported table's headers, one numeric column per quantity; "%s" takes the unit.
    ExportRankHeader,
    ExportAreaWidthHeader,
    ExportAreaHeightHeader,
    ExportPixelWidthHeader,
    ExportPixelHeightHeader,
    ExportSpotWidthHeader,
    ExportSpotHeightHeader,
    ExportMovingWidthHeader,
    ExportMovingHeightHeader,
    ExportPixelsAcrossWidthHeader,
    ExportPixelsAcrossHeightHeader,
    ExportFitsFromHeader,
    ExportFitsToHeader,
    ExportTaskLine,
    ExportCatalogueLine,
    // The figures of the selected or compared pairs.
    FigureHeader,
    RankLabel,
    NoFitText,
    FiguresHeading,
    NotesHeading,
    NoNotes,
    NoLongerFits,
    NoLongerFitsName,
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
    MovingSpotSeries,
    TaskDistanceLine,
    DetailLine,
    TargetWidthLine,
    TargetHeightLine,
    FitRangeSeries,
    PointFormat,
    PointMovingFormat,
    NoPairSelected,
    ChartKeys,
    // Status lines.
    StatusEmptyTask,
    StatusFound,
    StatusNoneFound,
    StatusSaved,
    StatusOpened,
    StatusExported,
    StatusTableExported,
    StatusUsed,
    StatusCompareFull,
    StatusNotInCatalogue,
    // Files.
    TaskFileFilter,
    PdfFileFilter,
    CsvFileFilter,
    TsvFileFilter,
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
    ReportDate,
    ReportCatalogue,
    ReportTask,
    ReportSelected,
    ReportNoPairs,
    // The help window.
    HelpTitle,
    HelpClose,
    // Counts, each in its singular and its plural form.
    PairsFitOne,
    PairsFitMany,
    CamerasWithoutLensOne,
    CamerasWithoutLensMany,
    PairsCopiedOne,
    PairsCopiedMany,
    MorePairsOne,
    MorePairsMany,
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

// What a count counts: its text has a singular and a plural form ("%d" takes the count).
enum class PlannerCount {
    PairsFit,           // "1 pair fits", "3 pairs fit"
    CamerasWithoutLens, // "1 camera without a fitting lens"
    PairsCopied,        // "1 pair copied to the clipboard."
    MorePairs,          // "... and 1 more pair"
};

const BilingualText& PlannerBilingualText(PlannerText text);
// The text as ANSI bytes.
std::string PlannerTextOf(PlannerText text, Language language);
// The count in the form its number takes: the singular for 1 in both languages, else the plural.
std::string PlannerCountText(PlannerCount count, long long number, Language language);
