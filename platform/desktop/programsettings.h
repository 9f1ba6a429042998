// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QString>
#include <QVariant>

class QSettings;

// What the program remembers between runs (the language, window places, the planner's
// state): an INI file, $XDG_CONFIG_HOME/lumaro/lumaro.conf (~/.config when the variable is
// unset or not absolute). Nothing is written before something changes, so a first start
// behaves as a start without the file. A file that cannot be read or written is said once
// on standard error; the program goes on with the defaults.
class ProgramSettings
{
public:
    static QString filePath();
    // Forgets everything (--reset-settings): the file goes before anything reads it. False,
    // said on standard error, when it stays.
    static bool reset();

    static QVariant value(const QString& key, const QVariant& fallback = QVariant());
    static void setValue(const QString& key, const QVariant& value);
    static void remove(const QString& key);
    // Writes what changed now; a failure is said (once).
    static void sync();

    // For the tests: forgets the open file and that a problem was said, so that the next
    // call opens filePath() anew.
    static void reopen();

private:
    static QSettings& settings();
    static void checkStatus(bool writing);
};
