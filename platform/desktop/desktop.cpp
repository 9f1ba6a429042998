// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/desktop.h"

#include "platform/desktop/qtdesktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// Gives the program its desktop services, title and default save folder. While this pointer is
// set, services() returns its target instead of the built-in desktop; it is not owned, so it must
// stay valid until replaced.
DesktopServices* installed = nullptr;
}

DesktopServices& Desktop::services()
{
    static QtDesktop real;
    return installed ? *installed : real;
}

void Desktop::install(DesktopServices* services)
{
    installed = services;
}

QString Desktop::applicationTitle()
{
    QString path = QCoreApplication::applicationFilePath();
    // Only the last extension is dropped: "a.b.exe" gives "a.b".
    QString name = path.isEmpty() ? QStringLiteral("lumaro") : QFileInfo(path).completeBaseName();
    return name.isEmpty() ? QStringLiteral("lumaro") : name;
}

QString Desktop::documentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The reported folder may not exist, hence the isDir test.
    return folder.isEmpty() || !QFileInfo(folder).isDir() ? QDir::homePath() : folder;
}
