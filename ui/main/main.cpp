// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/main/cataloguereadahead.h"
#include "ui/main/lumaroapplication.h"
#include "ui/main/mainwindow.h"
#include "ui/main/programarguments.h"

#include "platform/desktop/fontconfigwarmup.h"
#include "platform/runtime/codepage.h"

#include <QDir>
#include <QLibraryInfo>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// Where Qt looks for its platform plugins, before an application object exists.
std::vector<std::string> pluginFolders()
{
    std::vector<std::string> folders{QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()};
    for (const QString& folder :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders.push_back(folder.toStdString());
    if (const QString platforms = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !platforms.isEmpty())
        folders.push_back(QDir(platforms).filePath(QStringLiteral("..")).toStdString());
    return folders;
}

} // namespace

// The catalogue is data.txt in the working directory; the command line may name a planner
// task to open and asks for help, the version or forgotten settings.
int main(int argc, char** argv)
{
    const ProgramArguments arguments =
        ParseProgramArguments(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0)));
    if (arguments.error) {
        std::fprintf(stderr, "lumaro: %s\n%s", arguments.error->c_str(), ProgramUsageText().c_str());
        return 2;
    }
    if (arguments.help) {
        std::fputs(ProgramUsageText().c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (arguments.version) {
        std::printf("%s\n", ProgramVersionText().c_str());
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    // Qt would abort without a display; say so in one line instead.
    if (const auto why = CheckDisplay(pluginFolders())) {
        std::fprintf(stderr, "%s\n", why->c_str());
        return 1;
    }
    // The catalogue is read while Qt starts and the window is built. Not when the start has
    // a message to show first (an unknown code page): the file is read after it, as always.
    std::optional<CatalogueReadAhead> catalogue;
    if (!CodePage::unknownSetting())
        catalogue.emplace(MainWindow::catalogueFileName);
    // So are the desktop's fonts, which the window's first text would otherwise load.
    FontConfigWarmUp fonts;
    // Qt reads its own options (-platform, -display) from the line; ours are taken already.
    int qtArgc = argc > 0 ? 1 : 0;
    LumaroApplication app(qtArgc, argv);
    fonts.wait();
    return app.InitInstance(arguments, catalogue ? &*catalogue : nullptr);
}
