// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/planner/plannertaskfile.h"

#include "calculation/finder/finderformat.h"
#include "calculation/plannerview/plannertexts.h"
#include "ui/planner/plannerdecoding.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

constexpr const char* kFormat = "lumaro-planner-task";
constexpr int kVersion = 1;
// A task file is a few hundred bytes; anything far larger is not one.
constexpr qint64 kLargestFile = 1 << 20;

struct TextKey
{
    const char* key;
    std::string TaskFieldTexts::*text;
};

const TextKey kTextKeys[] = {
    {"width", &TaskFieldTexts::width},
    {"height", &TaskFieldTexts::height},
    {"distance", &TaskFieldTexts::distance},
    {"detail", &TaskFieldTexts::detail},
    {"mfov", &TaskFieldTexts::mfov},
    {"tilt", &TaskFieldTexts::tilt},
    {"speed", &TaskFieldTexts::speed},
    {"averaging", &TaskFieldTexts::averaging},
    {"targetSize", &TaskFieldTexts::targetSize},
};

PlannerTaskFileReading Problem(std::string problem)
{
    return PlannerTaskFileReading{std::nullopt, std::move(problem)};
}

std::string NotAText(const char* key, Language language)
{
    return FinderFormatted(PlannerTextOf(PlannerText::FileNotAText, language), {key});
}

} // namespace

PlannerTaskFileReading ReadPlannerTaskFile(const QString& path, Language language)
{
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        return Problem(
            FinderFormatted(PlannerTextOf(PlannerText::FileUnreadable, language), {Encoded(input.errorString())}));
    const QByteArray bytes = input.read(kLargestFile + 1);
    if (bytes.size() > kLargestFile)
        return Problem(PlannerTextOf(PlannerText::FileNotATask, language));

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return Problem(FinderFormatted(PlannerTextOf(PlannerText::FileNotJson, language),
                                       {Encoded(error.errorString()), std::to_string(error.offset)}));
    const QJsonObject root = document.object();
    const QJsonValue task = root.value(QStringLiteral("task"));
    if (!document.isObject() || root.value(QStringLiteral("format")).toString() != QLatin1String(kFormat)
        || root.value(QStringLiteral("version")).toInt() != kVersion || !task.isObject())
        return Problem(PlannerTextOf(PlannerText::FileNotATask, language));

    PlannerTaskFile file;
    const QJsonObject fields = task.toObject();
    for (const TextKey& entry : kTextKeys) {
        const QJsonValue value = fields.value(QLatin1String(entry.key));
        if (value.isUndefined())
            continue;
        if (!value.isString())
            return Problem(NotAText(entry.key, language));
        file.texts.*entry.text = Encoded(value.toString());
    }
    const QJsonValue moving = fields.value(QStringLiteral("moving"));
    if (!moving.isUndefined() && !moving.isBool())
        return Problem(PlannerTextOf(PlannerText::FileNotATask, language));
    file.texts.moving = moving.toBool(false);
    // The file must hold a task the planner can answer, refused with the field's words.
    const TaskReading reading = ReadTaskFields(file.texts);
    if (!reading.problems.empty())
        return Problem(TaskFieldProblemText(reading.problems.front(), language));

    const QJsonValue compared = root.value(QStringLiteral("compared"));
    if (!compared.isUndefined() && !compared.isArray())
        return Problem(PlannerTextOf(PlannerText::FileNotATask, language));
    const QJsonArray pairs = compared.toArray();
    if (pairs.size() > kMostComparedPairs)
        return Problem(PlannerTextOf(PlannerText::FileTooManyCompared, language));
    for (const QJsonValue& pair : pairs) {
        const QJsonValue camera = pair.toObject().value(QStringLiteral("camera"));
        const QJsonValue lens = pair.toObject().value(QStringLiteral("lens"));
        if (!camera.isString())
            return Problem(NotAText("camera", language));
        if (!lens.isString())
            return Problem(NotAText("lens", language));
        file.compared.emplace_back(Encoded(camera.toString()), Encoded(lens.toString()));
    }
    return PlannerTaskFileReading{std::move(file), std::string()};
}

bool WritePlannerTaskFile(const QString& path, const PlannerTaskFile& file, QString& error)
{
    QJsonObject fields;
    for (const TextKey& entry : kTextKeys)
        fields.insert(QLatin1String(entry.key), Decoded(file.texts.*entry.text));
    fields.insert(QStringLiteral("moving"), file.texts.moving);
    QJsonArray pairs;
    for (const auto& [camera, lens] : file.compared)
        pairs.append(QJsonObject{{QStringLiteral("camera"), Decoded(camera)}, {QStringLiteral("lens"), Decoded(lens)}});
    const QJsonObject root{{QStringLiteral("format"), QLatin1String(kFormat)},
                           {QStringLiteral("version"), kVersion},
                           {QStringLiteral("task"), fields},
                           {QStringLiteral("compared"), pairs}};

    // Written whole or not at all: a failed save never leaves half a task behind.
    QSaveFile output(path);
    if (!output.open(QIODevice::WriteOnly) || output.write(QJsonDocument(root).toJson()) < 0 || !output.commit()) {
        error = output.errorString();
        return false;
    }
    return true;
}
