// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/planning/planningmodels.h"

#include "platform/runtime/numberscan.h"
#include "platform/runtime/textformat.h"

#include <vector>

// Translates sampling models and recognition criteria to their text names and back. Model lookup
// compares against SamplingModelName, so each spelling is written once; criteria are read as one
// of two fixed words or as three rising counts. No state is kept, and text that does not fit gives
// an empty optional.
std::string_view SamplingModelName(SamplingModel model)
{
    switch (model) {
    case SamplingModel::AveragedScans:
        return "averaged";
    case SamplingModel::Snapshot:
        return "snapshot";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "averaged";
}

std::optional<SamplingModel> SamplingModelNamed(std::string_view name)
{
    // A new model must join this list too, or its name is not found.
    for (SamplingModel model : {SamplingModel::AveragedScans, SamplingModel::Snapshot})
        if (SamplingModelName(model) == name)
            return model;
    return std::nullopt;
}

std::optional<RecognitionCriteria> RecognitionCriteriaNamed(std::string_view text)
{
    if (text == "datasheet")
        return RecognitionCriteria::DataSheet();
    if (text == "johnson")
        return RecognitionCriteria::Johnson();
    std::vector<double> counts;
    std::size_t start = 0;
    // Stopping at four counts bounds the work: "1,2,3,4,5" ends after the 4 and fails the size
    // check.
    while (counts.size() < 4) {
        const std::size_t comma = text.find(',', start);
        const std::string_view part = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        const WholeNumber<double> number = ParseWholeDouble(part);
        // The negated comparison also turns away NaN, which a plain <= 0 would let through.
        if (number.status != WholeNumberStatus::Number || !(number.value > 0) || number.value > 1e6)
            return std::nullopt;
        counts.push_back(number.value);
        if (comma == std::string_view::npos)
            break;
        // After a trailing comma this equals the text's length, which substr still accepts, giving
        // an empty part.
        start = comma + 1;
    }
    // Detection needs the fewest pixels, identification the most.
    if (counts.size() != 3 || !(counts[0] < counts[1] && counts[1] < counts[2]))
        return std::nullopt;
    return RecognitionCriteria{RecognitionCriteria::Set::Custom, counts[0], counts[1], counts[2]};
}

std::string RecognitionCriteriaName(const RecognitionCriteria& criteria)
{
    switch (criteria.set) {
    case RecognitionCriteria::Set::DataSheet:
        return "datasheet";
    case RecognitionCriteria::Set::Johnson:
        return "johnson";
    case RecognitionCriteria::Set::Custom:
        break;
    }
    // Counts 2, 8 and 12.5 give "2,8,12.5", the form RecognitionCriteriaNamed reads.
    return FormatMeasure("%g", criteria.detection) + "," + FormatMeasure("%g", criteria.recognition) + ","
           + FormatMeasure("%g", criteria.identification);
}
