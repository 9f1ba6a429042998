// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "cli/cataloguecommand.h"
#include "cli/commandline.h"
#include "cli/customcommand.h"
#include "cli/findcommand.h"
#include "cli/plancommand.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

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

    if (asksForHelp(arguments)) {
        std::cout << UsageText();
        return 0;
    }
    try {
        return command(arguments, std::cout, std::cerr);
    } catch (const UsageError& error) {
        std::cerr << "lumaro-calc: " << error.what() << "\nTry 'lumaro-calc --help' for the usage.\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "lumaro-calc: " << error.what() << '\n';
        return 1;
    }
}
