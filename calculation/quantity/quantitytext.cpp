// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/quantity/quantitytext.h"

#include "platform/runtime/codepage.h"
#include "platform/runtime/textformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kMetresPerFoot = 0.3048;
constexpr int kSignificantFigures = 3;
// No planning figure needs more; a smaller value is as good as 0.
constexpr int kMostDecimals = 9;
// A small length below this share of its main unit switches to the thousandth: µm or mil.
constexpr double kSmallUnitBelow = 0.1;
// A bound a rounding error off its last digit stays on it: single-precision catalogue values.
constexpr double kEdgeTolerance = 1e-6;

bool Shown(double value)
{
    return std::isfinite(value) && std::fabs(value) < kLargestShownMagnitude;
}

// The decimals that keep three significant figures, at least the given ones.
int DecimalsFor(double value, int least)
{
    if (!Shown(value) || value == 0)
        return least;
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    return std::clamp(kSignificantFigures - 1 - magnitude, least, std::max(least, kMostDecimals));
}

// How many base units (mm, m, m/s, a share) one shown unit holds.
double BaseUnitsPerShownUnit(QuantityKind kind, UnitSystem system)
{
    const bool imperial = system == UnitSystem::Imperial;
    switch (kind) {
    case QuantityKind::Length:
    case QuantityKind::SmallLength:
        return imperial ? kMillimetresPerInch : 1;
    case QuantityKind::Distance:
    case QuantityKind::Speed:
        return imperial ? kMetresPerFoot : 1;
    case QuantityKind::Temperature:
        return imperial ? 5.0 / 9 : 1;
    case QuantityKind::Percentage:
        return 0.01;
    case QuantityKind::Angle:
    case QuantityKind::SmallAngle:
    case QuantityKind::Ratio:
    case QuantityKind::Frequency:
    case QuantityKind::Count:
    case QuantityKind::Number:
    case QuantityKind::Flag:
    case QuantityKind::Text:
        return 1;
    }
    return 1;
}

bool KeepsOwnForm(QuantityKind kind)
{
    switch (kind) {
    case QuantityKind::Ratio:
    case QuantityKind::Frequency:
    case QuantityKind::Count:
    case QuantityKind::Percentage:
    case QuantityKind::Flag:
    case QuantityKind::Text:
        return true;
    case QuantityKind::Length:
    case QuantityKind::SmallLength:
    case QuantityKind::Distance:
    case QuantityKind::Angle:
    case QuantityKind::SmallAngle:
    case QuantityKind::Speed:
    case QuantityKind::Temperature:
    case QuantityKind::Number:
        return false;
    }
    return true;
}

// The number in its shown unit with the decimals the rules give.
std::string NumberText(QuantityKind kind, double shown, int least)
{
    return FixedText(shown, KeepsOwnForm(kind) ? least : DecimalsFor(shown, least));
}

const std::string& Ansi(const char* utf8)
{
    // The few unit symbols with a byte above 0x7F are converted once per code page in use.
    thread_local int codePage = -1;
    thread_local std::string micrometre;
    thread_local std::string degree;
    if (codePage != CodePage::ansi()) {
        codePage = CodePage::ansi();
        micrometre = CodePage::fromUtf8("µm");
        degree = CodePage::fromUtf8("°");
    }
    return std::string_view(utf8) == "µm" ? micrometre : degree;
}

} // namespace

// std::to_chars writes exactly what printf does in the C locale, at a fraction of the cost:
// a large catalogue gives thousands of lines.
std::string FixedText(double value, int decimals)
{
    if (Shown(value)) {
        char digits[64];
        const auto [end, error] =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
        if (error == std::errc())
            return std::string(digits, end);
    }
    return FormatMeasure(("%." + std::to_string(decimals) + "f").c_str(), value);
}

std::string FillTemplate(const std::string& format, std::initializer_list<std::string_view> values)
{
    std::string text;
    text.reserve(format.size() + 32);
    const std::string_view* value = values.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && (format[i + 1] == 's' || format[i + 1] == 'd')
            && value != values.end()) {
            text += *value++;
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

// Degrees Fahrenheit start 32 below zero Celsius.
double ShownOffset(QuantityKind kind, UnitSystem system)
{
    return kind == QuantityKind::Temperature && system == UnitSystem::Imperial ? 32 : 0;
}

double ShownValue(QuantityKind kind, double base, UnitSystem system)
{
    return base / BaseUnitsPerShownUnit(kind, system) + ShownOffset(kind, system);
}

double BaseValue(QuantityKind kind, double shown, UnitSystem system)
{
    return (shown - ShownOffset(kind, system)) * BaseUnitsPerShownUnit(kind, system);
}

std::string UnitSymbol(QuantityKind kind, UnitSystem system)
{
    const bool imperial = system == UnitSystem::Imperial;
    switch (kind) {
    case QuantityKind::Length:
    case QuantityKind::SmallLength:
        return imperial ? "in" : "mm";
    case QuantityKind::Distance:
        return imperial ? "ft" : "m";
    case QuantityKind::Speed:
        return imperial ? "ft/s" : "m/s";
    case QuantityKind::Angle:
        return Ansi("°");
    case QuantityKind::Temperature:
        return Ansi("°") + (imperial ? "F" : "C");
    case QuantityKind::SmallAngle:
        return "mrad";
    case QuantityKind::Frequency:
        return "Hz";
    case QuantityKind::Percentage:
        return "%";
    case QuantityKind::Ratio:
    case QuantityKind::Count:
    case QuantityKind::Number:
    case QuantityKind::Flag:
    case QuantityKind::Text:
        return std::string();
    }
    return std::string();
}

int LeastDecimals(QuantityKind kind, UnitSystem system, int metricDecimals)
{
    const bool lengthInInches =
        system == UnitSystem::Imperial && (kind == QuantityKind::Length || kind == QuantityKind::SmallLength);
    return lengthInInches ? metricDecimals + 1 : metricDecimals;
}

std::string QuantityNumber(QuantityKind kind, double base, UnitSystem system, int metricDecimals)
{
    return NumberText(kind, ShownValue(kind, base, system), LeastDecimals(kind, system, metricDecimals));
}

std::string QuantityText(QuantityKind kind, double base, UnitSystem system, int metricDecimals)
{
    double shown = ShownValue(kind, base, system);
    int least = LeastDecimals(kind, system, metricDecimals);
    std::string unit = UnitSymbol(kind, system);
    if (kind == QuantityKind::SmallLength && Shown(shown) && shown != 0 && std::fabs(shown) < kSmallUnitBelow) {
        shown *= 1000;
        least = 1;
        unit = system == UnitSystem::Imperial ? "mil" : Ansi("µm");
    }
    const std::string number = NumberText(kind, shown, least);
    switch (kind) {
    case QuantityKind::Ratio:
        return number + ":1";
    case QuantityKind::Angle:
        return number + unit;
    case QuantityKind::Count:
    case QuantityKind::Number:
    case QuantityKind::Flag:
    case QuantityKind::Text:
        return number;
    case QuantityKind::Length:
    case QuantityKind::SmallLength:
    case QuantityKind::Distance:
    case QuantityKind::SmallAngle:
    case QuantityKind::Frequency:
    case QuantityKind::Speed:
    case QuantityKind::Temperature:
    case QuantityKind::Percentage:
        return number + " " + unit;
    }
    return number;
}

// The end of a range at the given decimals, rounded inwards.
double InwardBound(double shown, int decimals, bool upper)
{
    const double scale = std::pow(10.0, decimals);
    const double steps = shown * scale;
    const double nearest = std::round(steps);
    double kept = upper ? std::floor(steps) : std::ceil(steps);
    if (std::fabs(steps - nearest) <= kEdgeTolerance * std::max(1.0, std::fabs(steps)))
        kept = nearest;
    return kept / scale;
}

std::string QuantityBound(QuantityKind kind, double base, UnitSystem system, int metricDecimals, bool upper)
{
    const double shown = ShownValue(kind, base, system);
    const int least = LeastDecimals(kind, system, metricDecimals);
    int decimals = DecimalsFor(shown, least);
    if (!Shown(shown))
        return FixedText(shown, decimals);
    double bound = InwardBound(shown, decimals, upper);
    // A lower end rounded up into the next decade keeps three figures: 0.9995 -> 1.00, not 1.000.
    if (const int fewer = DecimalsFor(bound, least); fewer < decimals) {
        decimals = fewer;
        bound = InwardBound(bound, decimals, upper);
    }
    return FixedText(bound, decimals);
}
