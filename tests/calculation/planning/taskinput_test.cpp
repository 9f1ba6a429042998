// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/planning/taskinput.h"
#include "platform/runtime/codepage.h"
#include "support/tasks.h"

#include <gtest/gtest.h>

// Checks how the typed texts of a measuring task become numbers, and what is reported when they do
// not. The texts go through ReadTaskFields together with a unit system, which gives back either a
// task or a list of problems, each naming its field. PlanRequestFor then turns a task into the
// planner's request, while TaskFieldProblemReason words a problem in English or German. Single
// fields are also read alone and converted between metric and imperial. The tests share no state:
// each builds its own texts, and checks that a task is there before looking into it.
TEST(TaskInput, ReadsTheFieldsIntoTheTaskAndThePlan)
{
    // The four texts are target width, target height, distance and detail. The blanks around 20
    // must not stop it from being read as a number.
    TaskFieldTexts texts = TaskTexts("600", " 20 ", "1.5", "30");
    texts.mfov = "5";
    texts.tilt = "30";
    texts.moving = true;
    texts.speed = "2";
    texts.averaging = "4";
    texts.targetSize = "1.7";
    const TaskReading reading = ReadTaskFields(texts, UnitSystem::Metric);
    // The message is built only when the assertion fails, so a good reading never calls front() on
    // an empty problem list.
    ASSERT_TRUE(reading.task) << TaskFieldProblemReason(reading.problems.front(), Language::English);
    const MeasuringTask& task = *reading.task;
    EXPECT_EQ(task.targetWidth, 600);
    EXPECT_EQ(task.targetHeight, 20);
    // 1.5 is exact in binary, so an exact comparison works here, unlike for 1.7 below.
    EXPECT_EQ(task.distance, 1.5f);
    EXPECT_EQ(task.detail, 30);
    EXPECT_EQ(task.mfov, 5);
    EXPECT_EQ(task.tiltDeg, 30);
    EXPECT_TRUE(task.moving);
    EXPECT_EQ(task.speed, 2.0f);
    EXPECT_EQ(task.averaging, 4);
    // Sizes and distances are read in single precision, as the main window's fields are.
    EXPECT_EQ(task.targetSizeM, static_cast<double>(1.7f));
    const PlanRequest request = PlanRequestFor(task);
    // A task has one distance, so the planner's list holds exactly one entry.
    EXPECT_EQ(request.distances, std::vector<float>{1.5f});
    EXPECT_EQ(request.tiltDeg, 30);
    EXPECT_EQ(request.targetSizeM, task.targetSizeM);
    EXPECT_EQ(request.mfov, 5);

    // A stationary task ignores what the moving fields hold; empty optional fields are absent.
    const TaskReading plain = ReadTaskFields(TaskTexts("400", "300", "1"), UnitSystem::Metric);
    ASSERT_TRUE(plain.task);
    EXPECT_FALSE(plain.task->detail);
    EXPECT_FALSE(plain.task->targetSizeM);
    EXPECT_EQ(plain.task->mfov, 3);

    // In inches and feet the same task: 15.75 in is 400.05 mm, 3.28 ft 0.99974 m, 2 ft/s 0.6096 m/s.
    TaskFieldTexts imperial = TaskTexts("15.75", "11.811", "3.28", "0.2");
    imperial.moving = true;
    imperial.speed = "2";
    const TaskReading feet = ReadTaskFields(imperial, UnitSystem::Imperial);
    ASSERT_TRUE(feet.task);
    // Near 400 neighbouring single-precision numbers lie about 3e-5 apart, so the tolerance must
    // be wider than that.
    EXPECT_NEAR(feet.task->targetWidth, 400.05, 1e-4);
    EXPECT_NEAR(feet.task->targetHeight, 299.9994, 1e-3);
    EXPECT_NEAR(feet.task->distance, 0.999744, 1e-6);
    EXPECT_NEAR(*feet.task->detail, 5.08, 1e-5);
    EXPECT_NEAR(feet.task->speed, 0.6096, 1e-6);
}

// The English reasons are lumaro-calc's words after "--option: "; every number option and field
// holds single precision, so 1e39 is out of range everywhere.
TEST(TaskInput, RefusesEachBadFieldWithItsReasonInBothLanguages)
{
    struct Case
    {
        TaskField field;
        const char* text;
        const char* english;
        // Kept in UTF-8, as the source file is, so the reason has to be converted before it is
        // compared.
        const char* german;
    };
    // Texts that fail as typed are quoted in the reason, but an integer that was read and then
    // found out of its range is not: "2.5" keeps its quotes, 101 has none. Rows at a limit fix
    // whether the limit itself is allowed: a tilt of 90 is refused, as is a depression of 0.
    const Case cases[] = {
        {TaskField::Width, "", "no value given", "kein Wert angegeben"},
        {TaskField::Width, "0", "\"0\" is not above 0", "\"0\" ist nicht größer als 0"},
        {TaskField::Width, "1e39", "\"1e39\" is out of range", "\"1e39\" liegt außerhalb des Wertebereichs"},
        {TaskField::Height, "-3", "\"-3\" is not above 0", "\"-3\" ist nicht größer als 0"},
        {TaskField::Distance, "1,5", "\"1,5\" is not a number", "\"1,5\" ist keine Zahl"},
        {TaskField::Distance, "2 m", "\"2 m\" is not a number", "\"2 m\" ist keine Zahl"},
        {TaskField::Distance, "1e60", "\"1e60\" is out of range", "\"1e60\" liegt außerhalb des Wertebereichs"},
        {TaskField::Detail, "fine", "\"fine\" is not a number", "\"fine\" ist keine Zahl"},
        {TaskField::Detail, "1e39", "\"1e39\" is out of range", "\"1e39\" liegt außerhalb des Wertebereichs"},
        {TaskField::Mfov, "2.5", "\"2.5\" is not an integer", "\"2.5\" ist keine ganze Zahl"},
        {TaskField::Mfov, "0", "0 is not from 1 to 100", "0 liegt nicht zwischen 1 und 100"},
        {TaskField::Mfov, "101", "101 is not from 1 to 100", "101 liegt nicht zwischen 1 und 100"},
        {TaskField::Tilt, "90", "\"90\" is not from 0 to below 90", "\"90\" liegt nicht zwischen 0 und unter 90"},
        {TaskField::Tilt, "-1", "\"-1\" is not from 0 to below 90", "\"-1\" liegt nicht zwischen 0 und unter 90"},
        {TaskField::Speed, "", "no value given", "kein Wert angegeben"},
        {TaskField::Speed, "0", "\"0\" is not above 0", "\"0\" ist nicht größer als 0"},
        {TaskField::Speed, "1e39", "\"1e39\" is out of range", "\"1e39\" liegt außerhalb des Wertebereichs"},
        {TaskField::Averaging, "0", "0 is not at least 1", "0 ist nicht mindestens 1"},
        {TaskField::TargetSize, "nan", "\"nan\" is not a number", "\"nan\" ist keine Zahl"},
        {TaskField::TargetSize, "1e39", "\"1e39\" is out of range", "\"1e39\" liegt außerhalb des Wertebereichs"},
        {TaskField::MountingHeight, "0", "\"0\" is not above 0", "\"0\" ist nicht größer als 0"},
        {TaskField::MountingHeight, "1e39", "\"1e39\" is out of range", "\"1e39\" liegt außerhalb des Wertebereichs"},
        {TaskField::Horizontal, "-1", "\"-1\" is below 0", "\"-1\" ist kleiner als 0"},
        {TaskField::Depression, "0", "\"0\" is not above 0 and at most 90", "\"0\" liegt nicht über 0 bis 90"},
        {TaskField::Depression, "91", "\"91\" is not above 0 and at most 90", "\"91\" liegt nicht über 0 bis 90"},
        {TaskField::WindowDiameter, "0", "\"0\" is not above 0", "\"0\" ist nicht größer als 0"},
        {TaskField::WindowWidth, "x", "\"x\" is not a number", "\"x\" ist keine Zahl"},
        {TaskField::WindowDistance, "-5", "\"-5\" is below 0", "\"-5\" ist kleiner als 0"},
        {TaskField::WindowTransmission, "1.2", "\"1.2\" is not above 0 and at most 1",
         "\"1.2\" liegt nicht über 0 bis 1"},
        {TaskField::AirTemperature, "-300", "\"-300\" is below absolute zero",
         "\"-300\" liegt unter dem absoluten Nullpunkt"},
        {TaskField::Humidity, "120", "\"120\" is not from 0 to 100", "\"120\" liegt nicht zwischen 0 und 100"},
        {TaskField::Across, "1e39", "\"1e39\" is out of range", "\"1e39\" liegt außerhalb des Wertebereichs"},
        {TaskField::Overlap, "-1", "\"-1\" is below 0", "\"-1\" ist kleiner als 0"},
        {TaskField::MaxCameras, "0", "0 is not at least 1", "0 ist nicht mindestens 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Everything but the field under test holds a good value, so a row can give exactly one
        // problem.
        TaskFieldTexts texts = TaskTexts("400", "300", "1");
        // The speed counts only for a moving target; without this the Speed rows would be read as
        // good tasks.
        texts.moving = true;
        texts.speed = "2";
        // Each site field counts where its form or shape is chosen.
        texts.mounting = c.field == TaskField::Horizontal       ? MountingForm::HeightAndHorizontal
                         : c.field == TaskField::MountingHeight ? MountingForm::HeightAndDepression
                         : c.field == TaskField::Depression     ? MountingForm::HeightAndDepression
                                                                : MountingForm::DistanceAndTilt;
        texts.mountingHeight = "1";
        texts.horizontal = "1";
        texts.depression = "30";
        // The shape decides which sizes are read: the width for a rectangular window, the diameter
        // for a round one.
        texts.window = c.field == TaskField::WindowWidth ? WindowShape::Rectangular : WindowShape::Round;
        texts.windowDiameter = "25";
        texts.windowWidth = "25";
        texts.windowHeight = "20";
        // Empty for the other rows, because a width across replaces the target's width: with 6
        // here, the row with an empty Width would give a task instead of a problem. The Across row
        // puts in its own text below.
        texts.across = c.field == TaskField::Overlap || c.field == TaskField::MaxCameras ? "6" : "";
        // Must come after all the good values, or they would overwrite the bad text, as the speed
        // of 2 would the empty one.
        texts.text(c.field) = c.text;
        const TaskReading reading = ReadTaskFields(texts, UnitSystem::Metric);
        EXPECT_FALSE(reading.task);
        // Guards the front() calls below against an empty list. A failure here ends the whole
        // test, so the rows after it are not tried.
        ASSERT_EQ(reading.problems.size(), 1u);
        EXPECT_EQ(reading.problems.front().field, c.field);
        EXPECT_EQ(TaskFieldProblemReason(reading.problems.front(), Language::English), c.english);
        EXPECT_EQ(CodePage::toUtf8(TaskFieldProblemReason(reading.problems.front(), Language::German)), c.german);
    }

    // A value single precision holds in inches but not in millimetres is out of range too.
    EXPECT_TRUE(ReadTaskNumber(TaskField::Width, "3e38", UnitSystem::Imperial).problem);
    // 3e38 mm is still below the single-precision limit of about 3.4e38, but 3e38 in is 3e38 x
    // 25.4 = 7.62e39 mm, which is beyond it.
    EXPECT_FALSE(ReadTaskNumber(TaskField::Width, "3e38", UnitSystem::Metric).problem);
}

// Switching the units converts a typed value to the field's precision there: the task stays.
TEST(TaskInput, ConvertsTypedValuesBetweenUnitSystems)
{
    struct Case
    {
        TaskField field;
        const char* text;
        UnitSystem from;
        const char* converted;
    };
    // 400 mm / 25.4 = 15.74803 in, shown as 15.748; back again that is 399.9992 mm, which rounds
    // to 400 with no trailing zeros. A detail keeps four decimals in inches, 0.0197, since with
    // fewer 0.5 mm might not come back.
    const Case cases[] = {
        {TaskField::Width, "400", UnitSystem::Metric, "15.748"},
        {TaskField::Width, "15.748", UnitSystem::Imperial, "400"},
        {TaskField::Detail, "0.5", UnitSystem::Metric, "0.0197"},
        {TaskField::Detail, "0.0197", UnitSystem::Imperial, "0.5"},
        {TaskField::Distance, "1", UnitSystem::Metric, "3.2808"},
        {TaskField::Distance, "3.2808", UnitSystem::Imperial, "1"},
        {TaskField::Speed, "2", UnitSystem::Metric, "6.562"},
        {TaskField::TargetSize, "1.8", UnitSystem::Metric, "5.9055"},
        // Counts and angles have no units to change; a text that does not read stays as typed.
        {TaskField::Mfov, "3", UnitSystem::Metric, "3"},
        {TaskField::Tilt, "30", UnitSystem::Metric, "30"},
        {TaskField::Width, "4oo", UnitSystem::Metric, "4oo"},
        {TaskField::Width, "", UnitSystem::Metric, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const UnitSystem to = c.from == UnitSystem::Metric ? UnitSystem::Imperial : UnitSystem::Metric;
        EXPECT_EQ(ConvertedTaskFieldText(c.field, c.text, c.from, to), c.converted);
    }
}

// A camera above a floor gives the distance and the tilt; a window, the air and cameras
// across are read in the task's units; a width across stands for the target's width.
TEST(TaskInput, ReadsTheSiteOfTheInstallation)
{
    // Width and distance stay empty on purpose: the width across and the mounting have to supply
    // them.
    TaskFieldTexts texts = TaskTexts("", "300", "");
    texts.mounting = MountingForm::HeightAndDepression;
    texts.mountingHeight = "1";
    texts.depression = "30";
    texts.window = WindowShape::Rectangular;
    texts.windowWidth = "25";
    texts.windowHeight = "20";
    texts.windowDistance = "40";
    texts.windowTransmission = "0.92";
    texts.humidity = "80";
    texts.across = "6";
    texts.overlap = "50";
    texts.maxCameras = "8";
    const TaskReading reading = ReadTaskFields(texts, UnitSystem::Metric);
    ASSERT_TRUE(reading.task) << TaskFieldProblemReason(reading.problems.front(), Language::English);
    const MeasuringTask& task = *reading.task;
    // The line of sight falls 1 m at 30° below the horizontal, so it is 1 / sin 30° = 2 m long.
    // The tilt is counted from the floor's perpendicular, hence 90 - 30 = 60.
    EXPECT_FLOAT_EQ(task.distance, 2);
    EXPECT_NEAR(task.tiltDeg, 60, 1e-9);
    // The width across is typed in metres, the target's width is held in millimetres: 6 x 1000.
    EXPECT_EQ(task.targetWidth, 6000);
    ASSERT_TRUE(task.site.window);
    EXPECT_FALSE(task.site.window->round());
    EXPECT_EQ(task.site.window->width, 25);
    EXPECT_EQ(task.site.window->distance, 40);
    // No single-precision number lies within 1e-12 of 0.92, so this also holds the transmission to
    // double precision.
    EXPECT_NEAR(task.site.window->transmission, 0.92, 1e-12);
    // Typed in percent, held as a fraction: 80 / 100.
    EXPECT_NEAR(task.site.air.humidity, 0.8, 1e-12);
    // No air temperature was typed, so 20 °C is the default.
    EXPECT_EQ(task.site.air.temperatureC, 20);
    ASSERT_TRUE(task.site.across);
    EXPECT_EQ(task.site.across->overlap, 50);
    EXPECT_EQ(task.site.across->maxCameras, 8);
    // The request has to carry the site along, with the width across already in millimetres.
    EXPECT_EQ(PlanRequestFor(task).site.across->width, 6000);

    // In imperial: 3.28084 ft up, 68 °F, a window of 1 in.
    TaskFieldTexts imperial = TaskTexts("15.75", "11.81", "");
    imperial.mounting = MountingForm::HeightAndHorizontal;
    imperial.mountingHeight = "3";
    imperial.horizontal = "4";
    imperial.window = WindowShape::Round;
    imperial.windowDiameter = "1";
    imperial.airTemperature = "68";
    const TaskReading feet = ReadTaskFields(imperial, UnitSystem::Imperial);
    ASSERT_TRUE(feet.task);
    // Height and horizontal distance are the legs of a right triangle: 3 ft and 4 ft give a line
    // of sight of 5 ft, or 1.524 m.
    EXPECT_NEAR(feet.task->distance, 5 * 0.3048, 1e-6);
    EXPECT_NEAR(*feet.task->site.window->diameter, 25.4, 1e-9);
    // (68 - 32) x 5 / 9 = 20; a temperature needs the offset as well as the factor.
    EXPECT_NEAR(feet.task->site.air.temperatureC, 20, 1e-9);
}
