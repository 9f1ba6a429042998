// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/planner/plannertaskfile.h"

#include "calculation/fov/resultlabels.h"
#include "calculation/plannerview/plannertexts.h"
#include "calculation/quantity/quantitytext.h"
#include "ui/planner/plannerdecoding.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The reader demands this exact word and the exact version below, so changing either turns files
// saved before into no planner task. A new optional field needs no new version: the reader passes
// over what is absent and leaves it at its default.
constexpr const char* kFormat = "lumaro-planner-task";
constexpr int kVersion = 1;
// A task file is a few hundred bytes; anything far larger is not one.
constexpr qint64 kLargestFile = 1 << 20;

// Ties a key of the JSON object to the member of TaskFieldTexts that holds its text, by a pointer
// to member. Reader and writer walk the same table, so a text field added here is both read and
// saved.
struct TextKey
{
    const char* key;
    std::string TaskFieldTexts::*text;
};

// The keys are part of the file format. A renamed key is no longer found in older files, and since
// an absent key is passed over, the field would take its default without a message.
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
    {"mountingHeight", &TaskFieldTexts::mountingHeight},
    {"horizontal", &TaskFieldTexts::horizontal},
    {"depression", &TaskFieldTexts::depression},
    {"windowDiameter", &TaskFieldTexts::windowDiameter},
    {"windowWidth", &TaskFieldTexts::windowWidth},
    {"windowHeight", &TaskFieldTexts::windowHeight},
    {"windowDistance", &TaskFieldTexts::windowDistance},
    {"windowTransmission", &TaskFieldTexts::windowTransmission},
    {"airTemperature", &TaskFieldTexts::airTemperature},
    {"humidity", &TaskFieldTexts::humidity},
    {"across", &TaskFieldTexts::across},
    {"overlap", &TaskFieldTexts::overlap},
    {"maxCameras", &TaskFieldTexts::maxCameras},
};

// The task's choices by the words the file gives them; a file without one has the first.
template <typename Value>
struct ChoiceName
{
    const char* name;
    Value value;
};

constexpr ChoiceName<MountingForm> kMountingNames[] = {
    {"distance-tilt", MountingForm::DistanceAndTilt},
    {"height-horizontal", MountingForm::HeightAndHorizontal},
    {"height-depression", MountingForm::HeightAndDepression},
};
constexpr ChoiceName<WindowShape> kWindowNames[] = {
    {"none", WindowShape::None},
    {"round", WindowShape::Round},
    {"rectangular", WindowShape::Rectangular},
};

// A value the table lacks falls back to the first name. A new enumerator therefore needs its own
// entry, or it would be saved under the first one's word and come back as that.
template <typename Value, std::size_t N>
const char* NameOf(const ChoiceName<Value> (&names)[N], Value value)
{
    for (const auto& entry : names)
        if (entry.value == value)
            return entry.name;
    return names[0].name;
}

// False for a value that is not one of the names.
template <typename Value, std::size_t N>
bool ReadChoice(const QJsonObject& fields, const char* key, const ChoiceName<Value> (&names)[N], Value& value)
{
    // An absent key leaves the caller's value as it is, so the default of TaskFieldTexts stands. A
    // JSON null is not absent: it is no string, matches no name and is refused.
    const QJsonValue given = fields.value(QLatin1String(key));
    if (given.isUndefined())
        return true;
    // The comparison is exact, so "round" is taken and "Round" is not.
    for (const auto& entry : names)
        if (given.isString() && given.toString() == QLatin1String(entry.name)) {
            value = entry.value;
            return true;
        }
    return false;
}

// An empty file member marks the failure; the window tests that member and then shows the text.
PlannerTaskFileReading Problem(std::string problem)
{
    return PlannerTaskFileReading{std::nullopt, std::move(problem)};
}

std::string NotAText(const char* key, Language language)
{
    return FillTemplate(PlannerTextOf(PlannerText::FileNotAText, language), {key});
}

// Wraps the errno value in a FileWriteResult, so that a failed read is worded by the same function
// as a failed save.
std::string Unreadable(int error, Language language)
{
    return FillTemplate(PlannerTextOf(PlannerText::FileUnreadable, language),
                        {FileWriteReason(FileWriteResult{error, false}, language)});
}

// What a path names when it is no regular file, in the words of the message.
PlannerText KindOfSpecialFile(mode_t mode)
{
    // Asked once S_ISREG has been ruled out. What is neither a FIFO, a folder nor a socket falls
    // through to the device's words.
    if (S_ISFIFO(mode))
        return PlannerText::FileFifo;
    if (S_ISDIR(mode))
        return PlannerText::FileFolder;
    if (S_ISSOCK(mode))
        return PlannerText::FileSocket;
    return PlannerText::FileDevice;
}

// The file's bytes, or the problem. Opened without blocking: a FIFO would hold the window
// until another program wrote to it, a device such as /dev/zero would never end. Only a
// regular file of a task's size is read.
std::optional<QByteArray> ReadTaskBytes(const QString& path, Language language, std::string& problem)
{
    // O_NONBLOCK lets the open of a FIFO without a writer return at once, O_NOCTTY keeps a
    // terminal's path from becoming the controlling terminal, and O_CLOEXEC keeps the descriptor
    // out of programs started later. The kind and size are then asked of the descriptor, not the
    // path, so the file judged is the file read.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0) {
        problem = Unreadable(errno, language);
        return std::nullopt;
    }
    struct stat status = {};
    QByteArray bytes;
    if (::fstat(descriptor, &status) != 0) {
        // errno is worded here, before the close below can change it.
        problem = Unreadable(errno, language);
    } else if (!S_ISREG(status.st_mode)) {
        problem = FillTemplate(PlannerTextOf(PlannerText::FileSpecial, language),
                               {PlannerTextOf(KindOfSpecialFile(status.st_mode), language)});
    } else if (status.st_size > kLargestFile) {
        problem = PlannerTextOf(PlannerText::FileTooLarge, language);
    } else {
        // One byte more notices a file that grew past the limit meanwhile.
        bytes.resize(static_cast<qsizetype>(status.st_size) + 1);
        qsizetype total = 0;
        // A file of 300 bytes gets a buffer of 301: one read may bring 300, the next asks for the
        // last byte, gets 0 and ends the loop. A read may also bring less than asked, hence the
        // running total.
        while (total < bytes.size()) {
            const ssize_t got =
                ::read(descriptor, bytes.data() + total, static_cast<std::size_t>(bytes.size() - total));
            // A signal came before any byte was read: the same read is tried again at the same
            // offset.
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                problem = Unreadable(errno, language);
                break;
            }
            if (got == 0)
                break;
            total += got;
        }
        // Cuts the buffer to what was read. The spare byte, or the tail left by a file that shrank
        // meanwhile, would otherwise reach the JSON parser as part of the text.
        bytes.resize(total);
        if (problem.empty() && total > kLargestFile)
            problem = PlannerTextOf(PlannerText::FileTooLarge, language);
    }
    ::close(descriptor);
    if (!problem.empty())
        return std::nullopt;
    return bytes;
}

} // namespace

// The checks go from the outside in: bytes, JSON, format and version, the fields, the task as a
// whole, then the compared pairs. The first failure returns its message and drops what was filled
// so far, so a caller gets a complete task or none.
PlannerTaskFileReading ReadPlannerTaskFile(const QString& path, Language language)
{
    std::string problem;
    const std::optional<QByteArray> read = ReadTaskBytes(path, language, problem);
    if (!read)
        return Problem(problem);
    const QByteArray& bytes = *read;

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return Problem(FillTemplate(PlannerTextOf(PlannerText::FileNotJson, language),
                                    {Encoded(error.errorString()), std::to_string(error.offset)}));
    // For a document that is an array this gives an empty object, so the lookups below find
    // nothing and isObject decides. A version given as the text "1" reads as 0 through toInt and
    // is refused.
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
        // The texts are kept as typed, so a bare number such as 400 without quotes is refused
        // rather than converted.
        if (!value.isString())
            return Problem(NotAText(entry.key, language));
        file.texts.*entry.text = Encoded(value.toString());
    }
    const QJsonValue moving = fields.value(QStringLiteral("moving"));
    if (!moving.isUndefined() && !moving.isBool())
        return Problem(PlannerTextOf(PlannerText::FileNotATask, language));
    file.texts.moving = moving.toBool(false);
    if (!ReadChoice(fields, "mounting", kMountingNames, file.texts.mounting)
        || !ReadChoice(fields, "window", kWindowNames, file.texts.window))
        return Problem(PlannerTextOf(PlannerText::FileNotATask, language));
    // The sampling by the name the command line and the JSON give it.
    if (const QJsonValue sampling = fields.value(QStringLiteral("sampling")); !sampling.isUndefined()) {
        const std::optional<SamplingModel> named =
            sampling.isString() ? SamplingModelNamed(sampling.toString().toStdString()) : std::nullopt;
        if (!named)
            return Problem(PlannerTextOf(PlannerText::FileNotATask, language));
        file.texts.sampling = *named;
    }
    // Custom counts are kept as typed; the window says when they do not read.
    const QJsonValue criteria = fields.value(QStringLiteral("criteria"));
    if (!criteria.isUndefined()) {
        if (!criteria.isString())
            return Problem(NotAText("criteria", language));
        file.criteria = Encoded(criteria.toString());
        // Counts that do not read put the data sheet's criteria into the texts, which lets the
        // field check below judge the rest of the task, while the typed text stays in
        // file.criteria.
        file.texts.criteria = RecognitionCriteriaNamed(file.criteria).value_or(RecognitionCriteria::DataSheet());
    }
    // A task saved before the unit systems came is typed in millimetres and metres.
    const QJsonValue units = fields.value(QStringLiteral("units"));
    // Read before the air temperature and the field check, since both depend on file.units. An
    // unknown word is refused rather than taken as metric, which would change the meaning of the
    // numbers.
    if (!units.isUndefined()) {
        const std::optional<UnitSystem> named =
            units.isString() ? UnitSystemNamed(units.toString().toStdString()) : std::nullopt;
        if (!named)
            return Problem(PlannerTextOf(PlannerText::FileNotATask, language));
        file.units = *named;
    }
    // A task saved before the air came has the window's 20 °C, written in the file's own
    // units (68 °F), not 20 read as °F.
    if (fields.value(QStringLiteral("airTemperature")).isUndefined())
        file.texts.airTemperature = TaskFieldText(TaskField::AirTemperature, 20, file.units);
    // The file must hold a task the planner can answer, refused with the field's words.
    const TaskReading reading = ReadTaskFields(file.texts, file.units);
    if (!reading.problems.empty())
        return Problem(TaskFieldProblemText(reading.problems.front(), file.units, language));

    const QJsonValue compared = root.value(QStringLiteral("compared"));
    if (!compared.isUndefined() && !compared.isArray())
        return Problem(PlannerTextOf(PlannerText::FileNotATask, language));
    // A file without the list gives an empty array here, and so a task with no compared pairs.
    const QJsonArray pairs = compared.toArray();
    if (pairs.size() > kMostComparedPairs)
        return Problem(PlannerTextOf(PlannerText::FileTooManyCompared, language));
    // An entry that is no object becomes an empty one, and is refused because its camera is no
    // text. Whether the catalogue has the names is not asked here; the window looks them up when
    // it applies the file.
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

FileWriteResult WritePlannerTaskFile(const QString& path, const PlannerTaskFile& file)
{
    // Blank texts are written too. A field the user emptied thus reads back empty instead of
    // taking its default, such as the air's 20 °C.
    QJsonObject fields;
    for (const TextKey& entry : kTextKeys)
        fields.insert(QLatin1String(entry.key), Decoded(file.texts.*entry.text));
    fields.insert(QStringLiteral("moving"), file.texts.moving);
    // The length is passed along because a string_view need not end in a zero.
    const std::string_view sampling = SamplingModelName(file.texts.sampling);
    fields.insert(QStringLiteral("sampling"), QLatin1String(sampling.data(), static_cast<qsizetype>(sampling.size())));
    // Saves the words as typed, not texts.criteria, which holds the data sheet's set while custom
    // counts do not read.
    fields.insert(QStringLiteral("criteria"), Decoded(file.criteria));
    fields.insert(QStringLiteral("mounting"), QLatin1String(NameOf(kMountingNames, file.texts.mounting)));
    fields.insert(QStringLiteral("window"), QLatin1String(NameOf(kWindowNames, file.texts.window)));
    fields.insert(QStringLiteral("units"), QLatin1String(UnitSystemName(file.units).data(),
                                                         static_cast<qsizetype>(UnitSystemName(file.units).size())));
    QJsonArray pairs;
    for (const auto& [camera, lens] : file.compared)
        pairs.append(QJsonObject{{QStringLiteral("camera"), Decoded(camera)}, {QStringLiteral("lens"), Decoded(lens)}});
    const QJsonObject root{{QStringLiteral("format"), QLatin1String(kFormat)},
                           {QStringLiteral("version"), kVersion},
                           {QStringLiteral("task"), fields},
                           {QStringLiteral("compared"), pairs}};

    // Written whole or not at all: a failed save never leaves half a task behind, nor
    // replaces the task saved before.
    const QByteArray bytes = QJsonDocument(root).toJson();
    return AtomicFileWriter::write(QFile::encodeName(path).toStdString(),
                                   std::string_view(bytes.constData(), bytes.size()));
}
