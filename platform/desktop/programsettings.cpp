// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/programsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>
#include <memory>

namespace {

// Holds one QSettings object for the whole program behind openSettings() and makes it when a key
// is first read, set or removed. Calls that touch a key go through settings(), which opens the
// file and checks its status; sync() writes and checks again. Problems end in say(), whose shared
// flag lets one message through until reopen() clears it.
std::unique_ptr<QSettings>& openSettings()
{
    static std::unique_ptr<QSettings> settings;
    return settings;
}

bool& problemSaid()
{
    static bool said = false;
    return said;
}

void say(const QString& text)
{
    if (problemSaid())
        return;
    problemSaid() = true;
    std::fprintf(stderr, "lumaro: %s\n", text.toLocal8Bit().constData());
}

} // namespace

QString ProgramSettings::filePath()
{
    // The base directory rules: a relative value is invalid and ignored.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    // With XDG_CONFIG_HOME at /srv/conf this gives /srv/conf/lumaro/lumaro.conf; with the relative
    // conf it gives .config/lumaro/lumaro.conf in the home folder.
    return base + QStringLiteral("/lumaro/lumaro.conf");
}

bool ProgramSettings::reset()
{
    // QSettings writes pending changes when it is destroyed, so it has to go before the file does,
    // or it would create the file again.
    openSettings().reset();
    const QString path = filePath();
    QFile file(path);
    if (!file.exists() || file.remove())
        return true;
    say(QStringLiteral("the settings file %1 cannot be removed: %2").arg(path, file.errorString()));
    return false;
}

QSettings& ProgramSettings::settings()
{
    std::unique_ptr<QSettings>& settings = openSettings();
    if (!settings) {
        settings = std::make_unique<QSettings>(filePath(), QSettings::IniFormat);
        settings->setFallbacksEnabled(false);
        checkStatus(false);
    }
    return *settings;
}

void ProgramSettings::checkStatus(bool writing)
{
    // The pointer is not tested here: callers make sure that the settings are open.
    const QSettings& open = *openSettings();
    if (open.status() == QSettings::NoError)
        return;
    const QString path = filePath();
    if (open.status() == QSettings::FormatError)
        say(QStringLiteral("the settings file %1 is not a settings file; the defaults are used").arg(path));
    else if (writing)
        say(QStringLiteral("the settings file %1 cannot be written; nothing is remembered").arg(path));
    else
        say(QStringLiteral("the settings file %1 cannot be read; the defaults are used").arg(path));
}

QVariant ProgramSettings::value(const QString& key, const QVariant& fallback)
{
    return settings().value(key, fallback);
}

void ProgramSettings::setValue(const QString& key, const QVariant& value)
{
    QSettings& open = settings();
    // A missing key reads as an invalid QVariant, which equals an invalid value passed in;
    // contains() tells the two apart.
    if (open.value(key) == value && open.contains(key))
        return;
    open.setValue(key, value);
}

void ProgramSettings::remove(const QString& key)
{
    QSettings& open = settings();
    if (open.contains(key))
        open.remove(key);
}

void ProgramSettings::sync()
{
    // Settings that were not opened have no changes to write, and sync() does not open them.
    if (!openSettings())
        return;
    openSettings()->sync();
    checkStatus(true);
}

void ProgramSettings::reopen()
{
    // Destroying the object still writes its pending changes, to the path it was opened with.
    openSettings().reset();
    problemSaid() = false;
}
