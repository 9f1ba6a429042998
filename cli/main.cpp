// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "cli/cataloguecommand.h"
#include "cli/commandline.h"
#include "cli/customcommand.h"
#include "cli/findcommand.h"
#include "cli/plancommand.h"
#include "cli/streamedoutput.h"
#include "platform/runtime/codepage.h"

#include <csignal>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#ifndef LUMARO_VERSION
#define LUMARO_VERSION "0"
#endif

namespace {

using Command = int (*)(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// Subcommands by their first argument; without one the catalogue form runs.
struct Subcommand
{
    const char* name;
    Command run;
};

const Subcommand kSubcommands[] = {
    {"custom", RunCustomCommand},
    {"find", RunFindCommand},
    {"plan", RunPlanCommand},
};

// The catalogue form's --codepage replaces the setting for this run.
bool choosesCodePage(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments)
        if (argument == "--codepage" || argument.rfind("--codepage=", 0) == 0)
            return true;
    return false;
}

bool asksForVersion(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments)
        if (argument == "--version")
            return true;
    return false;
}

bool asksForHelp(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments)
        if (argument == "--help" || argument == "-h")
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // A closed pipe is a write error to report, not a silent end.
    std::signal(SIGPIPE, SIG_IGN);

    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    Command command = RunCatalogueCommand;
    if (!arguments.empty()) {
        for (const Subcommand& subcommand : kSubcommands) {
            if (arguments.front() == subcommand.name) {
                command = subcommand.run;
                arguments.erase(arguments.begin());
                break;
            }
        }
    }

    if (const std::optional<std::string> setting = CodePage::unknownSetting(); setting && !choosesCodePage(arguments))
        std::cerr << "lumaro-calc: " << CodePage::unknownSettingMessage(*setting) << '\n';

    // The output goes out in large pieces as it grows and the rest at the end, so that a
    // failed write is reported and never ends in status 0.
    StreamedOutput output(STDOUT_FILENO);
    std::ostream out(&output);
    int status = 0;
    if (asksForHelp(arguments)) {
        out << UsageText();
    } else if (asksForVersion(arguments)) {
        out << "lumaro-calc " << LUMARO_VERSION << '\n';
    } else {
        try {
            status = command(arguments, out, std::cerr);
        } catch (const UsageError& error) {
            std::cerr << "lumaro-calc: " << error.what() << "\nTry 'lumaro-calc --help' for the usage.\n";
            status = 2;
        } catch (const std::exception& error) {
            std::cerr << "lumaro-calc: " << error.what() << '\n';
            status = 1;
        }
    }
    std::string writeError;
    if (!output.finish(writeError)) {
        std::cerr << "lumaro-calc: cannot write the output: " << writeError << '\n';
        return 1;
    }
    return status;
}
