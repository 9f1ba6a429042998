// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/planning/taskinput.h"

#include "calculation/language/bilingualtext.h"
#include "calculation/planning/mountinggeometry.h"
#include "calculation/quantity/quantitytext.h"
#include "platform/runtime/fieldreading.h"
#include "platform/runtime/numberscan.h"

#include <cmath>
#include <limits>

namespace {

// The upper limit is also written out in the texts of kMfovOutOfRange, so a change here needs one
// there. The same holds for the 90 of the tilt limit. Together they cover the reading of a task:
// texts of a form's fields become numbers in base units, and base values become field texts again.
// ReadTyped checks the form of a number and ReadTaskNumber its range and unit, while FieldReader
// collects the problems. ReadTaskFields reads the fields that count for the chosen mounting,
// motion and cameras, with ReadSiteFields for the place and the site, and builds a task only when
// no problem was found.
constexpr int kMostMfovPixels = 100;
constexpr double kTiltLimitDeg = 90;
constexpr double kAbsoluteZeroC = -273.15;

// An empty text counts as blank too, since the loop then finds nothing to object to. Optional
// fields use this to tell "not given" from "given but wrong".
bool IsBlank(std::string_view text)
{
    for (char c : text)
        if (!IsScanSpace(c))
            return false;
    return true;
}

// Every size, distance and speed is read in single precision, as the main window's fields
// are, and must still be one in its base unit.
bool IsSinglePrecisionField(TaskField field)
{
    switch (field) {
    case TaskField::Width:
    case TaskField::Height:
    case TaskField::Distance:
    case TaskField::Detail:
    case TaskField::Speed:
    case TaskField::TargetSize:
    case TaskField::MountingHeight:
    case TaskField::Horizontal:
    case TaskField::WindowDiameter:
    case TaskField::WindowWidth:
    case TaskField::WindowHeight:
    case TaskField::WindowDistance:
    case TaskField::Across:
    case TaskField::Overlap:
        return true;
    // These are read as whole numbers or in double precision. The count fields are already dealt
    // with when ReadTyped asks this question, and are listed to keep the switch complete.
    case TaskField::Mfov:
    case TaskField::Tilt:
    case TaskField::Averaging:
    case TaskField::Depression:
    case TaskField::WindowTransmission:
    case TaskField::AirTemperature:
    case TaskField::Humidity:
    case TaskField::MaxCameras:
        return false;
    }
    return false;
}

bool IsCountField(TaskField field)
{
    return field == TaskField::Mfov || field == TaskField::Averaging || field == TaskField::MaxCameras;
}

// Together with Accepted this keeps a rule the readers rely on: a TaskNumber holds either a value
// or a problem, not both and not neither. The text stored is the one the message will quote.
TaskNumber Refused(TaskField field, TaskFieldFault fault, const std::string& text)
{
    return TaskNumber{std::nullopt, TaskFieldProblem{field, fault, text}};
}

TaskNumber Accepted(double value)
{
    return TaskNumber{value, std::nullopt};
}

// The typed number of a field in its own unit, or the fault of its text.
TaskNumber ReadTyped(TaskField field, const std::string& text)
{
    // Asked first, so that an empty field is reported as missing and not as something that is no
    // number.
    if (IsBlank(text))
        return Refused(field, TaskFieldFault::Missing, text);
    if (IsCountField(field)) {
        const FieldReading<std::int32_t> reading = ReadIntegerField(text);
        // Out of range is tested before the missing value, here and in the two readings below. In
        // the other order a number too large for its type could be reported as no number at all,
        // which would mislead whoever typed it.
        if (reading.outOfRange)
            return Refused(field, TaskFieldFault::OutOfRange, text);
        if (!reading.value)
            return Refused(field, TaskFieldFault::NotAnInteger, text);
        return Accepted(*reading.value);
    }
    if (IsSinglePrecisionField(field)) {
        // The value passes through float even though it is returned as double, so 0.1 comes back
        // as about 0.1000000015. Reading it directly as double would give slightly different
        // figures from the main window's for the same input.
        const FieldReading<float> reading = ReadFloatField(text);
        if (reading.outOfRange)
            return Refused(field, TaskFieldFault::OutOfRange, text);
        if (!reading.value)
            return Refused(field, TaskFieldFault::NotANumber, text);
        return Accepted(*reading.value);
    }
    const FieldReading<double> reading = ReadDoubleField(text);
    if (reading.outOfRange)
        return Refused(field, TaskFieldFault::OutOfRange, text);
    if (!reading.value)
        return Refused(field, TaskFieldFault::NotANumber, text);
    return Accepted(*reading.value);
}

// The reasons, German beside English; "%s" takes the field's text.
const BilingualText& ReasonText(TaskFieldFault fault)
{
    static constexpr BilingualText kMissing{"kein Wert angegeben", "no value given"};
    static constexpr BilingualText kNotANumber{"\"%s\" ist keine Zahl", "\"%s\" is not a number"};
    static constexpr BilingualText kNotAnInteger{"\"%s\" ist keine ganze Zahl", "\"%s\" is not an integer"};
    static constexpr BilingualText kNotAboveZero{"\"%s\" ist nicht größer als 0", "\"%s\" is not above 0"};
    static constexpr BilingualText kMfovOutOfRange{"%s liegt nicht zwischen 1 und 100", "%s is not from 1 to 100"};
    static constexpr BilingualText kAveragingBelowOne{"%s ist nicht mindestens 1", "%s is not at least 1"};
    static constexpr BilingualText kTiltOutOfRange{"\"%s\" liegt nicht zwischen 0 und unter 90",
                                                   "\"%s\" is not from 0 to below 90"};
    static constexpr BilingualText kOutOfRange{"\"%s\" liegt außerhalb des Wertebereichs", "\"%s\" is out of range"};
    static constexpr BilingualText kNegative{"\"%s\" ist kleiner als 0", "\"%s\" is below 0"};
    static constexpr BilingualText kDepression{"\"%s\" liegt nicht über 0 bis 90",
                                               "\"%s\" is not above 0 and at most 90"};
    static constexpr BilingualText kTransmission{"\"%s\" liegt nicht über 0 bis 1",
                                                 "\"%s\" is not above 0 and at most 1"};
    static constexpr BilingualText kHumidity{"\"%s\" liegt nicht zwischen 0 und 100", "\"%s\" is not from 0 to 100"};
    static constexpr BilingualText kAbsoluteZero{"\"%s\" liegt unter dem absoluten Nullpunkt",
                                                 "\"%s\" is below absolute zero"};
    switch (fault) {
    case TaskFieldFault::Missing:
        return kMissing;
    case TaskFieldFault::NotANumber:
        return kNotANumber;
    case TaskFieldFault::NotAnInteger:
        return kNotAnInteger;
    case TaskFieldFault::NotAboveZero:
        return kNotAboveZero;
    case TaskFieldFault::MfovOutOfRange:
        return kMfovOutOfRange;
    case TaskFieldFault::AveragingBelowOne:
        return kAveragingBelowOne;
    case TaskFieldFault::TiltOutOfRange:
        return kTiltOutOfRange;
    case TaskFieldFault::OutOfRange:
        return kOutOfRange;
    case TaskFieldFault::Negative:
        return kNegative;
    case TaskFieldFault::DepressionOutOfRange:
        return kDepression;
    case TaskFieldFault::TransmissionOutOfRange:
        return kTransmission;
    case TaskFieldFault::HumidityOutOfRange:
        return kHumidity;
    case TaskFieldFault::BelowAbsoluteZero:
        return kAbsoluteZero;
    }
    return kNotANumber;
}

// The decimals a converted field keeps: a hundredth of a millimetre, a ten-thousandth of an
// inch, foot or metre, a thousandth of a speed; finer than any catalogue figure reads.
int ConvertedDecimals(TaskField field, UnitSystem units)
{
    switch (field) {
    case TaskField::Width:
    case TaskField::Height:
    case TaskField::Detail:
    case TaskField::WindowDiameter:
    case TaskField::WindowWidth:
    case TaskField::WindowHeight:
    case TaskField::WindowDistance:
    case TaskField::Overlap:
        // Millimetres need fewer decimals than the larger unit of the other system. 10 mm becomes
        // 0.3937 inch; read back that is 9.99998 mm, which two decimals turn into 10 again. With
        // fewer decimals on the inch side, switching back and forth would change the value.
        return units == UnitSystem::Metric ? 2 : 4;
    case TaskField::Distance:
    case TaskField::TargetSize:
    case TaskField::MountingHeight:
    case TaskField::Horizontal:
    case TaskField::Across:
        return 4;
    case TaskField::Speed:
    case TaskField::Mfov:
    case TaskField::Tilt:
    case TaskField::Averaging:
    case TaskField::Depression:
    case TaskField::WindowTransmission:
    case TaskField::AirTemperature:
    case TaskField::Humidity:
    case TaskField::MaxCameras:
        return 3;
    }
    return 3;
}

// Shortens a fixed-point text: "2.50" becomes "2.5" and "2.00" becomes "2", the point going after
// its zeros. Text without a point returns at once, or "100" would shrink to "1".
std::string WithoutTrailingZeros(std::string text)
{
    if (text.find('.') == std::string::npos)
        return text;
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

// Reads fields of the texts, each problem added to the list in the order read.
struct FieldReader
{
    // The reader owns nothing: it refers to the caller's texts and problem list, so it must not
    // outlive them. Because the list is a reference, read() can add to it although it is const.
    const TaskFieldTexts& texts;
    UnitSystem units;
    std::vector<TaskFieldProblem>& problems;

    std::optional<double> read(TaskField field) const
    {
        TaskNumber number = ReadTaskNumber(field, texts.text(field), units);
        // The value is empty whenever a problem was added. Callers may therefore go on with a
        // substitute value, as long as they look at the problem list before using the result.
        if (number.problem)
            problems.push_back(std::move(*number.problem));
        return number.value;
    }

    // An optional field may stay empty.
    std::optional<double> readGiven(TaskField field) const
    {
        // Blank means not given and adds no problem. Text that is there but wrong also returns
        // empty, yet leaves its problem in the list, so the return value alone does not tell the
        // two apart.
        return IsBlank(texts.text(field)) ? std::nullopt : read(field);
    }
};

// The window, the air and the cameras across, each read where its fields count.
void ReadSite(const TaskFieldTexts& texts, const FieldReader& reader, InstallationSite& site)
{
    // Without a window its fields are not read at all, so leftover text in them cannot raise a
    // problem. A round window reads its diameter, another shape its width and height.
    if (texts.window != WindowShape::None) {
        ProtectiveWindow window;
        if (texts.window == WindowShape::Round) {
            window.diameter = reader.read(TaskField::WindowDiameter);
        } else {
            // The fallbacks of 0 and, for the transmission, 1 merely let the reading go on, so
            // that one pass gathers the problems of the remaining fields. They always come with an
            // entry in the problem list and are not meant for computing.
            window.width = reader.read(TaskField::WindowWidth).value_or(0);
            window.height = reader.read(TaskField::WindowHeight).value_or(0);
        }
        window.distance = reader.read(TaskField::WindowDistance).value_or(0);
        window.transmission = reader.read(TaskField::WindowTransmission).value_or(1);
        site.window = window;
    }
    // Temperature and humidity are required: a blank field is a problem, although the site's own
    // default then stays in place.
    site.air.temperatureC = reader.read(TaskField::AirTemperature).value_or(site.air.temperatureC);
    site.air.humidity = reader.read(TaskField::Humidity).value_or(site.air.humidity);
    // Overlap and the largest number of cameras count only beside a width to cover; without one
    // their texts are not looked at. A faulty width skips them as well, so their problems show up
    // once it has been put right.
    if (const std::optional<double> across = reader.readGiven(TaskField::Across)) {
        CamerasAcross cameras;
        cameras.width = *across * 1000; // the field holds metres, the site millimetres
        cameras.overlap = reader.readGiven(TaskField::Overlap);
        if (const std::optional<double> most = reader.readGiven(TaskField::MaxCameras))
            cameras.maxCameras = static_cast<int>(*most);
        site.across = cameras;
    }
}

} // namespace

// Ties each field to the kind whose units it is typed in, and thereby to its base unit:
// millimetres for lengths, metres for distances. Reading, showing and converting a field go
// through this one table, so moving a field to another kind changes the base value that
// SetTaskField receives too.
QuantityKind TaskFieldKind(TaskField field)
{
    switch (field) {
    case TaskField::Width:
    case TaskField::Height:
    case TaskField::Detail:
    case TaskField::WindowDiameter:
    case TaskField::WindowWidth:
    case TaskField::WindowHeight:
    case TaskField::WindowDistance:
    case TaskField::Overlap:
        return QuantityKind::Length;
    case TaskField::Distance:
    case TaskField::TargetSize:
    case TaskField::MountingHeight:
    case TaskField::Horizontal:
    case TaskField::Across:
        return QuantityKind::Distance;
    case TaskField::Speed:
        return QuantityKind::Speed;
    case TaskField::Tilt:
    case TaskField::Depression:
        return QuantityKind::Angle;
    case TaskField::WindowTransmission:
        return QuantityKind::Number;
    case TaskField::AirTemperature:
        return QuantityKind::Temperature;
    case TaskField::Humidity:
        return QuantityKind::Percentage;
    case TaskField::Mfov:
    case TaskField::Averaging:
    case TaskField::MaxCameras:
        return QuantityKind::Count;
    }
    return QuantityKind::Count;
}

// Works in two steps: ReadTyped settles the form, then the range is checked per field and the
// value converted to its base unit. Tests written as a negated comparison also refuse NaN, which
// fails each comparison. The fields that return the typed number as it is have values that do not
// depend on the unit system.
TaskNumber ReadTaskNumber(TaskField field, const std::string& text, UnitSystem units)
{
    const TaskNumber typed = ReadTyped(field, text);
    if (!typed.value)
        return typed;
    const double value = *typed.value;
    switch (field) {
    case TaskField::Mfov:
        // The message quotes the number as read and not the text as typed, which is why these two
        // reasons carry no quotation marks.
        if (value < 1 || value > kMostMfovPixels)
            return Refused(field, TaskFieldFault::MfovOutOfRange, FixedText(value, 0));
        return typed;
    case TaskField::Averaging:
    case TaskField::MaxCameras:
        if (value < 1)
            return Refused(field, TaskFieldFault::AveragingBelowOne, FixedText(value, 0));
        return typed;
    case TaskField::Tilt:
        // The tilt may be 0 but not 90, as the line of sight would then run along the surface. The
        // depression below is the mirror case: 90 is straight down and allowed, 0 looks at the
        // horizon and is refused.
        if (!(value >= 0 && value < kTiltLimitDeg))
            return Refused(field, TaskFieldFault::TiltOutOfRange, text);
        return typed;
    case TaskField::Depression:
        if (!(value > 0 && value <= kTiltLimitDeg))
            return Refused(field, TaskFieldFault::DepressionOutOfRange, text);
        return typed;
    case TaskField::WindowTransmission:
        if (!(value > 0 && value <= 1))
            return Refused(field, TaskFieldFault::TransmissionOutOfRange, text);
        return typed;
    case TaskField::Humidity:
        if (!(value >= 0 && value <= 100))
            return Refused(field, TaskFieldFault::HumidityOutOfRange, text);
        // The range is checked on the per cent figure typed; the conversion comes afterwards, so
        // callers get the base value of the percentage kind and not the number in the field.
        return Accepted(BaseValue(QuantityKind::Percentage, value, units));
    case TaskField::AirTemperature: {
        // Here the conversion comes before the check, because the limit is given in Celsius while
        // the text may be in another scale. Exactly -273.15 is accepted.
        const double celsius = BaseValue(QuantityKind::Temperature, value, units);
        if (!(celsius >= kAbsoluteZeroC))
            return Refused(field, TaskFieldFault::BelowAbsoluteZero, text);
        return Accepted(celsius);
    }
    case TaskField::Horizontal:
    case TaskField::WindowDistance:
    case TaskField::Overlap:
        // 0 is a place: straight below, a window on the lens, fields that just touch.
        if (!(value >= 0))
            return Refused(field, TaskFieldFault::Negative, text);
        break;
    case TaskField::Width:
    case TaskField::Height:
    case TaskField::Distance:
    case TaskField::Detail:
    case TaskField::Speed:
    case TaskField::TargetSize:
    case TaskField::MountingHeight:
    case TaskField::WindowDiameter:
    case TaskField::WindowWidth:
    case TaskField::WindowHeight:
    case TaskField::Across:
        if (!(value > 0))
            return Refused(field, TaskFieldFault::NotAboveZero, text);
        break;
    }
    // A value may fit single precision as typed and no longer do so in its base unit: 3e38 inches
    // are about 7.6e39 mm, beyond the largest float of about 3.4e38. Refusing it here keeps the
    // later casts to float within range.
    const double base = BaseValue(TaskFieldKind(field), value, units);
    if (!(base <= std::numeric_limits<float>::max()))
        return Refused(field, TaskFieldFault::OutOfRange, text);
    return Accepted(base);
}

// Shares the switch of the const overload below. Casting const away is allowed because this
// overload can only be called on an object that is not const.
std::string& TaskFieldTexts::text(TaskField field)
{
    return const_cast<std::string&>(static_cast<const TaskFieldTexts*>(this)->text(field));
}

const std::string& TaskFieldTexts::text(TaskField field) const
{
    switch (field) {
    case TaskField::Width:
        return width;
    case TaskField::Height:
        return height;
    case TaskField::Distance:
        return distance;
    case TaskField::Detail:
        return detail;
    case TaskField::Mfov:
        return mfov;
    case TaskField::Tilt:
        return tilt;
    case TaskField::Speed:
        return speed;
    case TaskField::Averaging:
        return averaging;
    case TaskField::TargetSize:
        return targetSize;
    case TaskField::MountingHeight:
        return mountingHeight;
    case TaskField::Horizontal:
        return horizontal;
    case TaskField::Depression:
        return depression;
    case TaskField::WindowDiameter:
        return windowDiameter;
    case TaskField::WindowWidth:
        return windowWidth;
    case TaskField::WindowHeight:
        return windowHeight;
    case TaskField::WindowDistance:
        return windowDistance;
    case TaskField::WindowTransmission:
        return windowTransmission;
    case TaskField::AirTemperature:
        return airTemperature;
    case TaskField::Humidity:
        return humidity;
    case TaskField::Across:
        return across;
    case TaskField::Overlap:
        return overlap;
    case TaskField::MaxCameras:
        return maxCameras;
    }
    return width;
}

// Reads the camera's place above a floor, if that is how it is mounted, and then the site. The
// reading is returned even with problems in it; its mounting stays empty unless both numbers were
// good and gave a usable view.
SiteReading ReadSiteFields(const TaskFieldTexts& texts, UnitSystem units)
{
    SiteReading reading;
    FieldReader reader{texts, units, reading.problems};
    auto read = [&](TaskField field) { return reader.read(field); };
    if (texts.mounting != MountingForm::DistanceAndTilt) {
        const bool byHorizontal = texts.mounting == MountingForm::HeightAndHorizontal;
        const TaskField secondField = byHorizontal ? TaskField::Horizontal : TaskField::Depression;
        const std::optional<double> mountingHeight = read(TaskField::MountingHeight);
        const std::optional<double> second = read(secondField);
        // The geometry is worked out only with both numbers; a missing one already has its problem
        // in the list. Testing the optionals and not their values matters, since a horizontal
        // distance of 0 is valid.
        if (mountingHeight && second) {
            const MountingGeometry mounting = byHorizontal ? MountingFromHeightAndHorizontal(*mountingHeight, *second)
                                                           : MountingFromHeightAndDepression(*mountingHeight, *second);
            // A camera above a floor sees it from straight below up to, not at, the horizon.
            if (mounting.tiltDeg < kTiltLimitDeg && mounting.distanceM <= std::numeric_limits<float>::max())
                reading.mounting = mounting;
            else
                reading.problems.push_back({secondField, TaskFieldFault::OutOfRange, texts.text(secondField)});
        }
    }
    ReadSite(texts, reader, reading.site);
    return reading;
}

// Reads the whole form in one pass, so that the list names each faulty field and not just the
// first. The order of the reads is the order of the problems, with those of the place and the site
// between the tilt and the speed.
TaskReading ReadTaskFields(const TaskFieldTexts& texts, UnitSystem units)
{
    TaskReading reading;
    FieldReader reader{texts, units, reading.problems};
    auto read = [&](TaskField field) { return reader.read(field); };
    // The optional fields may stay empty; the moving ones count only for a moving target.
    auto readGiven = [&](TaskField field) { return reader.readGiven(field); };

    MeasuringTask task;
    // Several cameras across cover the target's whole width: the width across stands for it.
    const bool severalCameras = !IsBlank(texts.text(TaskField::Across));
    const std::optional<double> width = severalCameras ? std::nullopt : read(TaskField::Width);
    const std::optional<double> height = read(TaskField::Height);
    // A camera above a floor gives the distance and the tilt by its place.
    const bool alongTheView = texts.mounting == MountingForm::DistanceAndTilt;
    // For a camera placed by height, the distance and tilt fields are not read, so whatever stands
    // in them cannot block the task. Tilt is optional in the other case and counts as 0 when
    // blank.
    const std::optional<double> distance = alongTheView ? read(TaskField::Distance) : std::nullopt;
    task.detail = readGiven(TaskField::Detail);
    const std::optional<double> mfov = read(TaskField::Mfov);
    const std::optional<double> tilt = alongTheView ? readGiven(TaskField::Tilt) : std::nullopt;
    const SiteReading site = ReadSiteFields(texts, units);
    // ReadSiteFields has a problem list of its own, since it can be called alone; its entries are
    // copied here before the check that decides about the task.
    reading.problems.insert(reading.problems.end(), site.problems.begin(), site.problems.end());
    task.site = site.site;
    task.moving = texts.moving;
    // Both stay empty for a target at rest, whatever their fields hold, and become a speed of 0
    // and an averaging of 1 further down.
    std::optional<double> speed;
    std::optional<double> averaging;
    if (texts.moving) {
        speed = read(TaskField::Speed);
        averaging = read(TaskField::Averaging);
    }
    task.targetSizeM = readGiven(TaskField::TargetSize);
    task.sampling = texts.sampling;
    task.criteria = texts.criteria;

    // Everything below depends on this return: the optionals are dereferenced unchecked, which
    // holds because a required field without a value has left a problem. The same goes for
    // site.across, set whenever its field has a valid number.
    if (!reading.problems.empty())
        return reading;
    task.targetWidth = severalCameras ? task.site.across->width : *width;
    task.targetHeight = *height;
    // Without a problem, the distance comes from its field or from the camera's place.
    task.distance = static_cast<float>(site.mounting ? site.mounting->distanceM : distance.value_or(0));
    task.mfov = static_cast<int>(*mfov);
    // The tilt must come from the same source as the distance, the camera's place or the two
    // fields. Mixing them would describe a view that nobody entered.
    task.tiltDeg = site.mounting ? site.mounting->tiltDeg : tilt.value_or(0);
    task.speed = static_cast<float>(speed.value_or(0));
    task.averaging = static_cast<std::int32_t>(averaging.value_or(1));
    reading.task = task;
    return reading;
}

// Gives the reason without naming the field; a caller that shows several problems has to add the
// name from problem.field.
std::string TaskFieldProblemReason(const TaskFieldProblem& problem, Language language)
{
    return FillTemplate(ReasonText(problem.fault).ansi(language), {problem.text});
}

// The way back from ReadTaskNumber: a base value becomes text in the unit system shown. A width of
// 250 mm is first "250.00" in metric units and then "250".
std::string TaskFieldText(TaskField field, double base, UnitSystem units)
{
    const QuantityKind kind = TaskFieldKind(field);
    return WithoutTrailingZeros(FixedText(ShownValue(kind, base, units), ConvertedDecimals(field, units)));
}

// Rewrites what stands in a field when the unit system changes. Counts and angles read the same in
// both systems and are left alone, as is text that cannot be read or is out of range, so
// half-typed input survives the switch.
std::string ConvertedTaskFieldText(TaskField field, const std::string& text, UnitSystem from, UnitSystem to)
{
    const QuantityKind kind = TaskFieldKind(field);
    if (from == to || kind == QuantityKind::Count || kind == QuantityKind::Angle)
        return text;
    const TaskNumber number = ReadTaskNumber(field, text, from);
    return number.value ? TaskFieldText(field, *number.value, to) : text;
}

// Sets one value of a finished task, in the base unit ReadTaskNumber returns. Nothing is checked
// here, so the value should have passed that function's ranges; the casts to int would cut off a
// fraction.
void SetTaskField(MeasuringTask& task, TaskField field, double base)
{
    switch (field) {
    case TaskField::Width:
        task.targetWidth = base;
        return;
    case TaskField::Height:
        task.targetHeight = base;
        return;
    case TaskField::Distance:
        task.distance = static_cast<float>(base);
        return;
    case TaskField::Detail:
        task.detail = base;
        return;
    case TaskField::Mfov:
        task.mfov = static_cast<int>(base);
        return;
    case TaskField::Tilt:
        task.tiltDeg = base;
        return;
    case TaskField::Speed:
        task.speed = static_cast<float>(base);
        return;
    case TaskField::Averaging:
        task.averaging = static_cast<std::int32_t>(base);
        return;
    case TaskField::TargetSize:
        task.targetSizeM = base;
        return;
    case TaskField::MountingHeight:
    case TaskField::Horizontal:
    case TaskField::Depression:
        // The place above a floor is read into the distance and the tilt as a whole.
        return;
    case TaskField::WindowDiameter:
        // The parts of a window, like those of the cameras across below, are set only where the
        // task already has one. Otherwise the call does nothing: a single value does not create a
        // window whose other sizes are unknown.
        if (task.site.window)
            task.site.window->diameter = base;
        return;
    case TaskField::WindowWidth:
        if (task.site.window)
            task.site.window->width = base;
        return;
    case TaskField::WindowHeight:
        if (task.site.window)
            task.site.window->height = base;
        return;
    case TaskField::WindowDistance:
        if (task.site.window)
            task.site.window->distance = base;
        return;
    case TaskField::WindowTransmission:
        if (task.site.window)
            task.site.window->transmission = base;
        return;
    case TaskField::AirTemperature:
        task.site.air.temperatureC = base;
        return;
    case TaskField::Humidity:
        task.site.air.humidity = base;
        return;
    case TaskField::Across:
        // The width across stands for the target's width too.
        if (task.site.across) {
            // The base value is in metres and both widths are in millimetres, so 12 becomes 12000.
            // Setting just one of them would leave the cameras covering another width than the
            // target has.
            task.site.across->width = base * 1000;
            task.targetWidth = task.site.across->width;
        }
        return;
    case TaskField::Overlap:
        if (task.site.across)
            task.site.across->overlap = base;
        return;
    case TaskField::MaxCameras:
        if (task.site.across)
            task.site.across->maxCameras = static_cast<int>(base);
        return;
    }
}
