// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

// Writes the application icon into a hicolor icon theme folder at the sizes given:
//   lumaro-icon-export <theme folder> <pixels>...
// gives <theme folder>/<pixels>x<pixels>/apps/lumaro.png for each size.
#include "resources/pictures/appicon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: lumaro-icon-export <theme folder> <pixels>...\n");
        return 2;
    }
    const QDir theme(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        char* end = nullptr;
        const long pixels = std::strtol(argv[i], &end, 10);
        if (end == argv[i] || *end != '\0' || pixels < 1 || pixels > 1024) {
            std::fprintf(stderr, "lumaro-icon-export: \"%s\" is not an icon size\n", argv[i]);
            return 2;
        }
        const QString apps = QStringLiteral("%1x%1/apps").arg(pixels);
        if (!theme.mkpath(apps)) {
            std::fprintf(stderr, "lumaro-icon-export: cannot create %s/%s\n", argv[1], qPrintable(apps));
            return 1;
        }
        const QImage image = AppIcon::render(static_cast<int>(pixels));
        const QString file = theme.filePath(apps + QStringLiteral("/lumaro.png"));
        if (image.width() != pixels || !image.save(file, "PNG")) {
            std::fprintf(stderr, "lumaro-icon-export: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
