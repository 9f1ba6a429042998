// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <optional>
#include <string>
#include <string_view>

// The models and criteria a plan names in its output, so that a figure says what it rests on.

// How a line camera turns scans into measured values.
enum class SamplingModel {
    // It scans at its highest frequency and averages the given number of consecutive scans:
    // nothing is skipped while the target advances at most a footprint per scan.
    AveragedScans,
    // A value every averaging / frequency seconds, each a single scan.
    Snapshot,
};

// "averaged" and "snapshot": the names of the command line, the task file and the JSON.
std::string_view SamplingModelName(SamplingModel model);
std::optional<SamplingModel> SamplingModelNamed(std::string_view name);

// Pixels across the target's critical dimension for detection, recognition and identification.
struct RecognitionCriteria
{
    enum class Set {
        DataSheet, // 1.5 / 6 / 12 pixels: what thermal data sheets print
        Johnson,   // 1 / 4 / 6.4 line pairs: 2 / 8 / 12.8 pixels
        Custom,
    };
    Set set = Set::DataSheet;
    double detection = 1.5;
    double recognition = 6;
    double identification = 12;

    static RecognitionCriteria DataSheet() { return {}; }
    static RecognitionCriteria Johnson() { return {Set::Johnson, 2, 8, 12.8}; }
    bool operator==(const RecognitionCriteria&) const = default;
};

// "datasheet", "johnson" or three pixel counts "D,R,I" (each above 0, rising), as the command
// line and the task file write them; empty when the text is none of them.
std::optional<RecognitionCriteria> RecognitionCriteriaNamed(std::string_view text);
std::string RecognitionCriteriaName(const RecognitionCriteria& criteria);
