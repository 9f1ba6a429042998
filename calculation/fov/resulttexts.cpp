// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/resulttexts.h"

#include "calculation/fov/cataloguefov.h"
#include "calculation/fov/measureformat.h"
#include "calculation/fov/resultlabels.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/textformat.h"

std::string AngleText(double radians, int multibyteCodePage)
{
    // The sign and its eight blanks are one unit: a code page without a degree sign keeps
    // the blanks so the column stays aligned.
    return FormatMeasure("%.2f ", radians * kDegreesPerRadian) + CodePage::degreeSign(multibyteCodePage) + "        ";
}

std::string AngleCellText(double radians, bool closeUp, int multibyteCodePage)
{
    return closeUp ? std::string(kCloseUpAngleText) : AngleText(radians, multibyteCodePage);
}

std::string DistanceRowText(float distanceMm, bool closeUp)
{
    if (closeUp)
        return FormatMeasure("%.1f mm    ", distanceMm);
    // In double like every other result: a float quotient rounds half centimetres the
    // other way (0.045 m would show as 0.05).
    return FormatMeasure("%.2f m    ", static_cast<double>(distanceMm) / 1000);
}

std::string SizeText(double millimetres, bool closeUp)
{
    return FormatMeasure(closeUp ? "%.2f mm    " : "%.1f mm    ", millimetres);
}

std::string MovingTargetText(float speed, Language language)
{
    return CodePage::fromUtf8(FormatMeasure(kMovingTargetFormat.utf8(language), speed));
}

std::string FrequencyText(double measuringFrequency, float maxFrequency, std::int32_t averaging, Language language)
{
    return CodePage::fromUtf8(FormatMeasures(kFrequencyFormat.utf8(language),
                                             {measuringFrequency, maxFrequency, static_cast<double>(averaging)}));
}

std::string MinimumDistanceMessage(float minDistance, Language language)
{
    return CodePage::fromUtf8(FormatMeasure(kMinimumDistanceFormat.utf8(language), minDistance));
}

std::string CorrectedDistanceFieldText(float minDistance)
{
    return FormatMeasure("%.1f", minDistance);
}
