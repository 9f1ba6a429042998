// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/language.h"
#include "calculation/quantity/unitsystem.h"

#include <memory>
#include <string>
#include <string_view>

class FinderReportTexts;
struct CameraMiss;
struct FitMargins;
struct LensMatchFigures;
struct MeasuringTask;

// The lines of the finder's report in one language and unit system, each appended to a
// buffer the caller keeps (no line of its own): the task, a fitting pair with its margin, a
// camera without a fit with the lens that comes nearest. The texts of the report are
// converted to the code page once per writer; a writer is for one thread.
class FinderReport
{
public:
    FinderReport(UnitSystem units, Language language);
    ~FinderReport();
    FinderReport(const FinderReport&) = delete;
    FinderReport& operator=(const FinderReport&) = delete;

    void appendTask(std::string& out, const MeasuringTask& task);
    // The match's own cameraText and lensText are not read: the caller gives them.
    void appendMatch(std::string& out, const LensMatchFigures& match, int rank, std::string_view cameraText,
                     std::string_view lensText);
    void appendMiss(std::string& out, const CameraMiss& miss);
    // The miss without its camera: its reasons, then the nearest lens.
    void appendMissReasons(std::string& out, const CameraMiss& miss);
    void appendMargin(std::string& out, const FitMargins& margins);

private:
    std::unique_ptr<FinderReportTexts> texts_;
};
