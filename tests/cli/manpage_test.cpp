// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

// lumaro-calc --help and the lumaro-calc(1) page must not drift apart: both are parsed into
// forms and their options and compared, form by form, and every option the help names must
// be one the program takes.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using OptionSet = std::set<std::string>;
// Form name ("" for the form without one, the catalogue form) to its options.
using FormOptions = std::map<std::string, OptionSet>;

const std::string kProgram = LUMARO_BINARY_DIR "/lumaro-calc";
const std::string kPage = LUMARO_SOURCE_DIR "/packaging/man/lumaro-calc.1.scd";

std::string RunCalc(const std::string& arguments)
{
    std::string output;
    if (std::FILE* pipe = ::popen((kProgram + " " + arguments + " 2>&1 </dev/null").c_str(), "r")) {
        char buffer[4096];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, got);
        ::pclose(pipe);
    }
    return output;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// The long options a piece of synopsis names, in order. "--s1 M] ... [--s5" names the
// numbered options between the two as well.
OptionSet OptionsIn(const std::string& text)
{
    static const std::regex option("--([a-z][a-z-]*?)([0-9]*)(?=[^a-z0-9-]|$)");
    OptionSet options;
    std::string lastPrefix;
    int lastNumber = -1;
    std::size_t lastEnd = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        const std::string prefix = match[1];
        const int number = match[2].length() > 0 ? std::stoi(match[2]) : -1;
        const bool ellipsis = text.substr(lastEnd, static_cast<std::size_t>(match.position(0)) - lastEnd).find("...")
                              != std::string::npos;
        if (ellipsis && prefix == lastPrefix && lastNumber >= 0 && number > lastNumber)
            for (int between = lastNumber + 1; between < number; ++between)
                options.insert("--" + prefix + std::to_string(between));
        options.insert(match[0]);
        lastPrefix = prefix;
        lastNumber = number;
        lastEnd = static_cast<std::size_t>(match.position(0) + match.length(0));
    }
    return options;
}

// "lumaro-calc find --width MM" gives "find"; "lumaro-calc [--catalogue FILE]" gives "".
std::string FormOf(const std::string& synopsis)
{
    static const std::regex form("^\\s*lumaro-calc(\\s+([a-z][a-z-]*))?(\\s|$)");
    std::smatch match;
    return std::regex_search(synopsis, match, form) ? match[2].str() : std::string();
}

// The usage block of --help: each form starts a line with "lumaro-calc", continued on
// further indented lines, up to the first empty line.
FormOptions HelpForms(const std::string& help)
{
    FormOptions forms;
    bool inUsage = false;
    std::string form;
    for (const std::string& line : Lines(help)) {
        if (line == "Usage:") {
            inUsage = true;
            continue;
        }
        if (!inUsage)
            continue;
        if (line.empty())
            break;
        if (line.find_first_not_of(' ') == line.find("lumaro-calc")) {
            form = FormOf(line);
            forms[form];
        }
        OptionSet options = OptionsIn(line);
        forms[form].insert(options.begin(), options.end());
    }
    return forms;
}

struct PageForms
{
    FormOptions synopsis;  // the SYNOPSIS paragraphs
    FormOptions described; // the "## lumaro-calc FORM" subsections of OPTIONS
    OptionSet everyForm;   // the other OPTIONS subsections: options of every form
};

// The scdoc source: *bold* and _underlined_ marks are dropped before parsing; an option is
// described by a line that starts with it, its text indented below.
PageForms ParsePage(const std::string& source)
{
    PageForms page;
    std::string section;
    std::string subsection;
    for (std::string line : Lines(source)) {
        std::erase(line, '*');
        if (line.starts_with("# ")) {
            section = line.substr(2);
            subsection.clear();
            continue;
        }
        if (line.starts_with("## ")) {
            subsection = line.substr(3);
            continue;
        }
        if (section == "SYNOPSIS" && line.starts_with("lumaro-calc")) {
            OptionSet options = OptionsIn(line);
            page.synopsis[FormOf(line)].insert(options.begin(), options.end());
        } else if (section == "OPTIONS" && line.starts_with("-")) {
            OptionSet options = OptionsIn(line);
            if (subsection.starts_with("lumaro-calc"))
                page.described[FormOf(subsection)].insert(options.begin(), options.end());
            else
                page.everyForm.insert(options.begin(), options.end());
        }
    }
    return page;
}

std::string ReadPage()
{
    std::ifstream file(kPage);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::set<std::string> FormNames(const FormOptions& forms)
{
    std::set<std::string> names;
    for (const auto& [name, options] : forms)
        names.insert(name);
    return names;
}

OptionSet Without(OptionSet options, const OptionSet& removed)
{
    for (const std::string& option : removed)
        options.erase(option);
    return options;
}

class LumaroCalcManPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        help = HelpForms(RunCalc("--help"));
        const std::string source = ReadPage();
        ASSERT_FALSE(source.empty()) << kPage;
        page = ParsePage(source);
        // The catalogue form and at least one named form, or the parsing went wrong.
        ASSERT_TRUE(help.contains("")) << "no usage block in lumaro-calc --help";
        ASSERT_GE(help.size(), 2u);
    }

    FormOptions help;
    PageForms page;
};

TEST_F(LumaroCalcManPage, DescribesTheFormsAndOptionsOfTheHelp)
{
    EXPECT_EQ(FormNames(page.described), FormNames(help));
    for (const auto& [form, options] : help)
        EXPECT_EQ(page.described[form], options) << "form \"" << form << "\": help versus the page's OPTIONS";
}

TEST_F(LumaroCalcManPage, SynopsisNamesTheOptionsOfTheHelp)
{
    EXPECT_EQ(FormNames(page.synopsis), FormNames(help));
    for (const auto& [form, options] : help)
        EXPECT_EQ(Without(page.synopsis[form], page.everyForm), options)
            << "form \"" << form << "\": help versus the page's SYNOPSIS";
    EXPECT_TRUE(page.everyForm.contains("--help"));
}

// An option the help names but the program refuses as unknown would be documented twice
// and work nowhere. Each is given alone, so a value option only meets "needs a value".
TEST_F(LumaroCalcManPage, ProgramTakesEveryOptionOfTheHelp)
{
    for (const auto& [form, options] : help) {
        for (const std::string& option : options) {
            const std::string output = RunCalc((form.empty() ? "" : form + " ") + option);
            EXPECT_EQ(output.find("unknown option"), std::string::npos) << form << " " << option << ": " << output;
        }
    }
}

// The parser itself, on the two shapes the help and the page use.
TEST(ManPageParsing, FormsOptionsAndNumberedRanges)
{
    EXPECT_EQ(FormOf("  lumaro-calc [--camera N]"), "");
    EXPECT_EQ(FormOf("lumaro-calc custom [--mode 0|1]"), "custom");
    EXPECT_EQ(OptionsIn("[--s1 M] ... [--s4 M] [--pitch-h UM] [--json]"),
              (OptionSet{"--s1", "--s2", "--s3", "--s4", "--pitch-h", "--json"}));
    EXPECT_EQ(OptionsIn("--s1 M, --s2 M [--moving --speed V]"), (OptionSet{"--s1", "--s2", "--moving", "--speed"}));
}

} // namespace
