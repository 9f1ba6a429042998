// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

// Saves every illustration and the icon as PNG files, to look at them while drawing:
//   lumaro-pictures <folder>
#include "resources/pictures/appicon.h"
#include "resources/pictures/illustration.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

// Writes the pictures and the icon sizes into the folder given as the only argument, creating it
// if needed. Three loops load or render one image at a time and save it under a name built from
// its id or size. A failed save does not stop the run; it is remembered and reported at the end.
// The exit code is 2 for wrong usage, 1 for a folder or file that could not be written, and 0
// otherwise.
int main(int argc, char** argv)
{
    // Created before the arguments are counted, because Qt takes its own options out of argc and
    // argv.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: lumaro-pictures <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "lumaro-pictures: cannot create %s\n", argv[1]);
        return 1;
    }
    bool saved = true;
    for (int id :
         {Illustration::AreaSensor, Illustration::CustomSensor, Illustration::LineCamera, Illustration::SquareSensor}) {
        const QString name = folder.filePath(QStringLiteral("illustration-%1.png").arg(id));
        // The save stands before the && so that it still runs after an earlier one has failed.
        saved = Illustration::load(id).save(name) && saved;
    }
    // The catalogue pictures turned the other way round from their usual one.
    for (int id : {Illustration::AreaSensor, Illustration::LineCamera, Illustration::SquareSensor}) {
        const bool usuallyLandscape = Illustration::usualOrientation(id) == PictureOrientation::Landscape;
        const PictureOrientation turned =
            usuallyLandscape ? PictureOrientation::Portrait : PictureOrientation::Landscape;
        // The line camera is usually upright, so its turned picture becomes
        // illustration-153-landscape.png.
        const QString name =
            folder.filePath(QStringLiteral("illustration-%1-%2.png")
                                .arg(id)
                                .arg(usuallyLandscape ? QStringLiteral("portrait") : QStringLiteral("landscape")));
        saved = Illustration::load(id, turned).save(name) && saved;
    }
    for (int pixels : {16, 24, 32, 48, 64, 128, 256}) {
        const QString name = folder.filePath(QStringLiteral("icon-%1.png").arg(pixels));
        saved = AppIcon::render(pixels).save(name) && saved;
    }
    if (!saved) {
        std::fprintf(stderr, "lumaro-pictures: could not write every file into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
