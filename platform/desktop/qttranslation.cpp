// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/qttranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Keeps one translator for the life of the program together with the language it was installed
// for. follow() swaps its content when the language changes, and installed() reads the language
// back.
struct Installed
{
    QTranslator translator;
    QString language;
};

Installed& installedTranslation()
{
    static Installed installed;
    return installed;
}

} // namespace

void QtTranslation::follow(const QString& language)
{
    Installed& current = installedTranslation();
    if (current.language == language)
        return;
    if (!current.language.isEmpty()) {
        // The translator is reused, so it is taken out before load() replaces its content.
        QCoreApplication::removeTranslator(&current.translator);
        current.language.clear();
    }
    if (language.isEmpty() || language == QLatin1String("en"))
        return;
    // The language is recorded only when both steps succeed; after a failure installed() is empty
    // and the next follow() with that language tries again.
    if (current.translator.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(&current.translator))
        current.language = language;
}

QString QtTranslation::installed()
{
    return installedTranslation().language;
}
