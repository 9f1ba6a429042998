// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/language.h"
#include "calculation/quantity/unitsystem.h"

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A wrong command line: the message says what is wrong; the program ends with status 2.
class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One option a command accepts: "--name VALUE" (also "--name=VALUE") or a plain flag.
struct OptionSpec
{
    const char* name;
    bool takesValue;
};

// The options of one command, parsed against its list. The last of repeated options counts.
// Every value is checked to be wholly a decimal number of the asked type (ParseWholeFloat and
// its kin): "--s1 1.5m" is not a number, "--s1 1e39" is out of range.
class CommandLine
{
public:
    // Throws UsageError for an unknown option, a missing value or a stray argument.
    CommandLine(const std::vector<std::string>& arguments, const std::vector<OptionSpec>& options);

    bool has(const std::string& name) const;
    std::string text(const std::string& name, const std::string& fallback) const;
    // Throw UsageError when the value is not wholly a number (or an integer) of the type, or
    // out of the type's range.
    float singleValue(const std::string& name, float fallback) const;
    double doubleValue(const std::string& name, double fallback) const;
    std::int32_t integerValue(const std::string& name, std::int32_t fallback) const;

private:
    std::optional<std::string> value(const std::string& name) const;

    std::map<std::string, std::string> values_;
};

// --language en|de of the catalogue commands; English when it is not given.
Language LanguageOption(const CommandLine& options);

// --units metric|imperial of find and plan; metric when it is not given.
UnitSystem UnitsOption(const CommandLine& options);

// The usage text printed by --help.
const char* UsageText();
