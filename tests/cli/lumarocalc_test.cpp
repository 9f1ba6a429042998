// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "support/temporaryfolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pty.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

// Starts the built lumaro-calc as a child process and compares its exit status, standard output
// and standard error with expected text. RunCalc covers the usual case and passes on to
// RunCalcWith, which spawns the program, waits for it and returns a ProcessRun with what it left
// behind. The program looks for data.txt in its working directory, by default the sample folder,
// so the expected figures hold for that catalogue and change with it. Cases that need other data
// write a small catalogue into a temporary folder and run there. The statuses expected are 0 for a
// result or the help, 1 for a catalogue that cannot be read or output that cannot be written, and
// 2 for refused arguments.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// What is known of one finished run. The two texts hold the raw bytes, so comparisons see each
// tab, trailing blank and UTF-8 sequence.
struct ProcessRun
{
    // Stays -1 when the program could not be started, could not be waited for or was ended by a
    // signal. No exit status is negative, so an expected 0, 1 or 2 cannot match such a run by
    // accident.
    int status = -1;
    // Stays empty when the setup supplied its own descriptor: the caller then has the output at
    // the other end of it.
    std::string out;
    std::string err;
};

// Reads in binary, so that the bytes reach the comparisons unchanged. A file that cannot be opened
// gives an empty string and no error, which is why tests look at the status too and do not
// conclude from empty text that a run went well.
std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Where a run's standard output goes and what it adds to the environment.
struct RunSetup
{
    // Also the folder in which the program looks for data.txt. The macro must expand to a string
    // literal, as it is joined to "/sample" at compile time.
    fs::path workingDirectory = LUMARO_SOURCE_DIR "/sample";
    int standardOutput = -1;              // a descriptor to give the program; -1: captured into ProcessRun::out
    std::vector<std::string> environment; // NAME=VALUE entries added to this process's
};

// Runs the built lumaro-calc with the arguments as the setup says.
ProcessRun RunCalcWith(const std::vector<std::string>& arguments, const RunSetup& setup)
{
    // Holds the captured output of this one run. It is declared first and stays in scope until
    // both files have been read into strings.
    TemporaryFolder capture("lumaro-calc-test");
    const std::string outPath = (capture.path() / "out").string();
    const std::string errPath = (capture.path() / "err").string();
    // posix_spawn takes this as a path and does not search PATH. The program is executed after the
    // file actions, one of which changes the directory, so a relative path would be looked up from
    // the child's working directory.
    const std::string program = LUMARO_BINARY_DIR "/lumaro-calc";

    // The array holds pointers into program and into the caller's arguments, not copies, so those
    // strings must stay unchanged until the spawn has returned. The const_cast serves the char*
    // const[] signature of posix_spawn, which does not write to the strings. The first entry is
    // the program's own name, argv[0].
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // posix_spawn gets no count: the null pointer ends the list, here as well as in envp below.
    argv.push_back(nullptr);
    // The child gets a list of its own: the inherited entries first, then those of the setup. This
    // process's environment is left untouched, so a setting made for one run does not reach the
    // next.
    std::vector<char*> envp;
    for (char** entry = environ; *entry; ++entry)
        envp.push_back(*entry);
    for (const std::string& entry : setup.environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

    // The child carries out the file actions in the order they are added, before the program
    // starts. The capture files are therefore opened before the directory changes, and a relative
    // path to them would still refer to this process's folder.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate made as descriptor 1 does not inherit close-on-exec. A caller can so open its
    // descriptor with O_CLOEXEC: the original closes when the program starts and standard output
    // alone keeps it open.
    if (setup.standardOutput >= 0)
        posix_spawn_file_actions_adddup2(&actions, setup.standardOutput, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Standard error is captured in each run, also when standard output goes elsewhere, so a test
    // can check the message about a failed write.
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addchdir_np(&actions, setup.workingDirectory.c_str());
    ProcessRun run;
    pid_t pid = 0;
    // posix_spawn returns an error number, with 0 for success, and does not report through errno.
    // On failure there is no child to wait for and the status stays -1.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        // Waiting comes before the files are read, as they are complete only once the program has
        // ended. Since the output goes to files and not to pipes, the program cannot block on a
        // full pipe while this process waits here. The exit code is valid only after a normal
        // exit, hence the WIFEXITED test.
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            run.status = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    // With a descriptor from the setup no "out" file was created, so there is nothing to read.
    if (setup.standardOutput < 0)
        run.out = ReadFile(outPath);
    run.err = ReadFile(errPath);
    return run;
}

// Runs the built lumaro-calc with the arguments, in the given working directory.
ProcessRun RunCalc(const std::vector<std::string>& arguments,
                   const fs::path& workingDirectory = LUMARO_SOURCE_DIR "/sample")
{
    // standardOutput keeps its -1, so both streams are captured.
    RunSetup setup;
    setup.workingDirectory = workingDirectory;
    return RunCalcWith(arguments, setup);
}

// Looks for the part literally, blanks and tabs included. An empty part is found in any text, so
// an expectation built from an empty string would check nothing.
bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

// Camera 0 of the sample: 384 x 288 pixels of 0.017 mm, lens 0: 15 mm, no lens factor.
// Sensor 6.528 x 4.896 mm; HFOV 2 atan(3.264 / 15) = 0.42854 rad = 24.55 deg (factor 180 / 3.1415);
// at 1 m the area is 2000 x 0.2176 = 435.2 mm wide and 326.4 mm high, a pixel 1.13 mm;
// three pixel angles of 0.00113 rad give 3.4 mm.
TEST(LumaroCalc, StationaryClipboardTextOfTheSampleCatalogue)
{
    const ProcessRun run = RunCalc({});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The whole text is compared, including the blanks and the tab at the line ends; \xC2\xB0 is
    // the degree sign in UTF-8. Rounding comes last: a pixel angle of 0.0649 deg is shown as 0.06,
    // but three of them are 0.195 and appear as 0.19, not as 3 x 0.06 = 0.18.
    EXPECT_EQ(run.out, "Camera \tLumaro TA-384\t\n"
                       "Optics \t* LW 24\xC2\xB0\t\n"
                       "Target \tStationary \t\n"
                       "\n"
                       "Horizontal Field of View \t24.55 \xC2\xB0        \t\n"
                       "Vertical Field of View \t18.54 \xC2\xB0        \t\n"
                       "Instantaneous Horizontal FOV \t0.06 \xC2\xB0        \t\n"
                       "Instantaneous Vertical FOV \t0.06 \xC2\xB0        \t\n"
                       "Horizontal FOV of Resolution \t0.19 \xC2\xB0        \t\n"
                       "Vertical FOV of Resolution \t0.19 \xC2\xB0        \t\n"
                       "\n"
                       "Distance \t1.00 m    \t2.00 m    \t3.00 m    \t\n"
                       "Target Width B \t435.2 mm    \t870.4 mm    \t1305.6 mm    \t\n"
                       "Target Height H \t326.4 mm    \t652.8 mm    \t979.2 mm    \t\n"
                       "Pixel Width b \t1.1 mm    \t2.3 mm    \t3.4 mm    \t\n"
                       "Pixel Height h \t1.1 mm    \t2.3 mm    \t3.4 mm    \t\n"
                       "Minimum Target Width \t3.4 mm    \t6.8 mm    \t10.2 mm    \t\n"
                       "Minimum Target Height \t3.4 mm    \t6.8 mm    \t10.2 mm    \t\n");
}

// Camera 6: a vertical line of 512 pixels of 0.025 mm at 2000 Hz, lens 9: 6.4 mm.
// Averaging 4 gives 0.002 s and 500 Hz; the blur is 2 x 0.002 x 2 m/s = 8 mm. The target
// height at 1 m is 2000 x 6.4 / 6.4 = 2000 mm; the minimum width 2000 x tan(3 atan(0.0125 / 6.4))
// = 11.72 mm, moving 19.7 mm.
TEST(LumaroCalc, MovingLineCamera)
{
    // Without --lens the first entry of the camera's own lens list is used, here lens 9.
    const ProcessRun run = RunCalc({"--camera", "6", "--moving", "--speed", "2", "--averaging", "4"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(Contains(run.out, "Target \tMoving with 2.0 m/s \t\n"
                                  "Frequency \t 500.0 Hz (2000.0 Hz at 4 Averaging Rate)   \t\n\n"));
    EXPECT_TRUE(Contains(run.out, "Vertical Field of View \t90.00 \xC2\xB0        \t\n"));
    EXPECT_TRUE(Contains(run.out, "Target Height H \t2000.0 mm    \t4000.0 mm    \t6000.0 mm    \t\n"));
    // The blur enters the width alone, 11.72 + 8 = 19.72 mm, because the target moves across the
    // vertical line. The height keeps its stationary 11.7 mm although it too carries the
    // "(moving)" label.
    EXPECT_TRUE(Contains(run.out, "Minimum Target Width (moving)\t19.7 mm    \t"));
    EXPECT_TRUE(Contains(run.out, "Minimum Target Height (moving)\t11.7 mm    \t"));

    // No measuring frequency comes from fewer than one reading: refused as the window refuses it.
    const ProcessRun noAveraging = RunCalc({"--camera", "6", "--moving", "--speed", "2", "--averaging", "0"});
    EXPECT_EQ(noAveraging.status, 2);
    EXPECT_EQ(noAveraging.err, "The averaging count must be at least 1 !\n");
    EXPECT_EQ(noAveraging.out, "");
}

// Corrections and warnings do not make a run fail: it ends with 0, the messages go to standard
// error and the table stays free of them on standard output.
TEST(LumaroCalc, MessagesGoToStandardErrorInOrder)
{
    const ProcessRun corrected = RunCalc({"--s1", "0.2", "--s3", "0.1", "--language", "de"});
    ASSERT_EQ(corrected.status, 0);
    // S1 and S3 both lie below the lens's 0.3 m. Each correction gives its own line, so the same
    // sentence is expected twice and must not be merged into one.
    EXPECT_EQ(corrected.err, "Die minimale Objektentfernung betr\xC3\xA4gt 0.3 m !\n"
                             "Die minimale Objektentfernung betr\xC3\xA4gt 0.3 m !\n");
    // The corrected distances stay in their columns and are not sorted: 0.30, 2.00, 0.30. The
    // figures follow the corrected value, 435.2 mm x 0.3 = 130.6 mm.
    EXPECT_TRUE(Contains(corrected.out, "Messabstand \t0.30 m    \t2.00 m    \t0.30 m    \t\n"
                                        "Messfeldbreite B \t130.6 mm    \t870.4 mm    \t130.6 mm    \t\n"
                                        "Messfeldh\xC3\xB6he H \t"));

    // Camera 0 is an area camera, yet this form accepts a speed with a warning, whereas "plan"
    // refuses the same combination with status 2. The two different messages also fix the order:
    // speed before distance.
    const ProcessRun warned = RunCalc({"--moving", "--speed", "1", "--s2", "0.1"});
    ASSERT_EQ(warned.status, 0);
    EXPECT_EQ(warned.err, "Input of speed is suitable for line camera only !\n"
                          "Object distance range begins at  0.3 m !\n");
    // The motion is calculated in spite of the warning. Averaging was not given and counts as 1,
    // so 60 Hz / 1 = 60 Hz.
    EXPECT_TRUE(Contains(warned.out, "Frequency \t 60.0 Hz (60.0 Hz at 1 Averaging Rate)   \t\n"));
}

TEST(LumaroCalc, CloseUpAndCodePages)
{
    // Lens entry 5 of camera 0: magnification 0.5 at 0.2 m, 6.528 mm / 0.5 = 13.06 mm.
    const ProcessRun closeUp = RunCalc({"--lens", "5"});
    ASSERT_EQ(closeUp.status, 0);
    EXPECT_TRUE(Contains(closeUp.out, "Horizontal Field of View \t       \t\n"));
    EXPECT_TRUE(Contains(closeUp.out, "Distance \t200.0 mm    \t\t\t\nTarget Width B \t13.06 mm    \t\t\t\n"));

    const ProcessRun japanese = RunCalc({"--codepage", "932"});
    ASSERT_EQ(japanese.status, 0);
    EXPECT_TRUE(Contains(japanese.out, "Optics \t* LW 24\xC2\xB0\t\n"));
    EXPECT_TRUE(Contains(japanese.out, "\t24.55 \xC2\xB0        \t\n"));

    // A UTF-8 program cannot show the sample's Windows-1252 degree signs: the catalogue is
    // refused at the first, rather than read with the names' bytes dropped.
    const ProcessRun utf8 = RunCalc({"--codepage", "65001", "--json"});
    EXPECT_EQ(utf8.status, 1);
    EXPECT_TRUE(utf8.out.empty()) << utf8.out;
    EXPECT_TRUE(Contains(utf8.err, "lumaro-calc: data.txt:27: not valid UTF-8 (byte 0xB0)\n")) << utf8.err;

    // Johab has no degree sign: the lens name loses its 0xB0, the angle keeps its blanks.
    const ProcessRun johab = RunCalc({"--codepage", "1361"});
    ASSERT_EQ(johab.status, 0);
    EXPECT_TRUE(Contains(johab.out, "Optics \t* LW 24\t\n"));
    EXPECT_TRUE(Contains(johab.out, "\t24.55         \t\n"));
}

TEST(LumaroCalc, JsonRecord)
{
    const ProcessRun run =
        RunCalc({"--camera", "6", "--moving", "--speed", "2", "--averaging", "4", "--s1", "0.1", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Contains(run.out, "\"degrees\": 90.00265"));
    EXPECT_TRUE(Contains(run.out, "\"measuringFrequency\": 500"));
    EXPECT_TRUE(Contains(run.out, "\"corrections\": [\n    {\n      \"index\": 1,\n      \"minDistance\": 0.2"));
    EXPECT_TRUE(Contains(run.out, "\"messages\": [\n    \"Object distance range begins at  0.2 m !\"\n  ]"));
    EXPECT_EQ(run.out.back(), '\n');

    // A line camera of no maximum frequency would give no finite measuring time: the catalogue
    // is refused, and nothing is printed.
    TemporaryFolder files("lumaro-calc-test");
    files.write("data.txt", "1 1\nLine\n1 256 0.025 0.025 0 0 0\n1\n1\nLens\n0 0 1 15 8 14 0 0.3 0 0 0\n");
    const ProcessRun infinite = RunCalc({"--moving", "--speed", "2", "--json"}, files.path());
    EXPECT_EQ(infinite.status, 1);
    EXPECT_TRUE(infinite.out.empty()) << infinite.out;
    EXPECT_TRUE(Contains(infinite.err, "data.txt:3: camera 1 \"Line\": maxFrequency must be greater than 0, found 0\n"))
        << infinite.err;
}

// The "custom" form calculates from values given as options, with defaults for those left out.
TEST(LumaroCalc, CustomForm)
{
    const ProcessRun run = RunCalc({"custom"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The figures belong together: B is 0.533 m and H 0.400 m at 1 m, so the angles are 2
    // atan(0.267) = 29.9 deg and 2 atan(0.2) = 22.6 deg. The diagonal is 0.667 m, 2 atan(0.333) =
    // 36.9 deg. Labels, padding and tabs are compared byte for byte.
    EXPECT_EQ(run.out, "Horizontal FOV\t 29.9 deg\n"
                       "Vertical FOV\t 22.6 deg\n"
                       "Diagonal FOV\t 36.9 deg\n"
                       "Instantenous HFOV \t1.4 mrad\n"
                       "Instantenous VFOV\t1.4 mrad\n"
                       "\n"
                       "Distance\t   1.00 m\t   2.00 m\t   3.00 m\t   4.00 m\t   5.00 m\t\n"
                       "Spotwidth B\t    0.53 m\t    1.07 m\t    1.60 m\t    2.13 m\t    2.67 m\t\n"
                       "Spotheight H\t    0.40 m\t    0.80 m\t    1.20 m\t    1.60 m\t    2.00 m\t\n"
                       "Pixelwidth b\t       1 mm\t       3 mm\t       4 mm\t       6 mm\t       7 mm\t\n"
                       "Pixelheight h\t       1 mm\t       3 mm\t       4 mm\t       6 mm\t       7 mm\t\n");

    // A customized lens is worked out for a single distance, so the table has one column where the
    // standard form has five.
    const ProcessRun longer = RunCalc({"custom", "--customized", "--mode", "0"});
    ASSERT_EQ(longer.status, 0);
    EXPECT_TRUE(Contains(longer.out, "\nDistance\t  10.00 m\t\nSpotwidth B\t    1.00 m\t\n"));

    // What the calculator refuses, lumaro-calc refuses with the same message; what the
    // chosen lens does not use is not looked at.
    const std::pair<std::vector<std::string>, const char*> refused[] = {
        {{"--focal-length", "0"}, "Focal Length must be greater than 0.\n"},
        {{"--pixels-v", "-288"}, "Pixel Number vertical must be greater than 0.\n"},
        {{"--pitch-h", "0"}, "Horizontal Pitch must be greater than 0.\n"},
        {{"--s4", "0"}, "Distance S4 must be greater than 0.\n"},
        {{"--customized", "--mode", "0", "--longer-dimension", "-1"},
         "Longer Targetdimension must be greater than 0.\n"},
        {{"--customized", "--mode", "3", "--dfov", "180"},
         "Diagonal FOV must be greater than 0 and less than 180 deg.\n"},
    };
    // The message must be the whole of standard error, line feed included and without a
    // "lumaro-calc:" prefix. The form's name has to come first in the arguments, so the options of
    // the case are appended to it.
    for (const auto& [extra, message] : refused) {
        std::vector<std::string> arguments{"custom"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const ProcessRun run = RunCalc(arguments);
        EXPECT_EQ(run.status, 2) << message;
        EXPECT_EQ(run.err, message);
        EXPECT_EQ(run.out, "") << message;
    }
    // Mode 1 uses neither the focal length nor the diagonal angle, so zeros there pass. The same
    // focal length is refused in the standard form, and mode 3 does check the diagonal angle: the
    // chosen mode decides which inputs are validated.
    const ProcessRun unused = RunCalc({"custom", "--customized", "--mode", "1", "--focal-length", "0", "--dfov", "0"});
    EXPECT_EQ(unused.status, 0) << unused.err;
}

// Errors in the arguments end with 2, name the option and the text as typed, and leave standard
// output empty, so that a script reading it does not take a message for a result.
TEST(LumaroCalc, UsageErrorsExitWithTwoAndSayWhy)
{
    struct Case
    {
        std::vector<std::string> arguments;
        // A part of standard error, not the whole of it, so text around the reason may change
        // without touching this table.
        const char* message;
    };
    // The range cases sit outside the limits of the number types. 1e39 is above the largest float,
    // about 3.4e38, and 1e-50 below the smallest, about 1.4e-45, so it is refused and not taken as
    // 0. 1e400 exceeds a double too, and -2147483649 is one below the smallest 32-bit integer. The
    // last case shows that options belong to a form: --codepage is known to the catalogue form but
    // not to "custom".
    const Case cases[] = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--s1", "abc"}, "--s1: \"abc\" is not a number"},
        {{"--s1", "1.5m"}, "--s1: \"1.5m\" is not a number"},
        {{"--s1", ""}, "--s1: \"\" is not a number"},
        {{"--speed", "inf"}, "--speed: \"inf\" is not a number"},
        {{"--averaging", "1.5"}, "--averaging: \"1.5\" is not an integer"},
        {{"--s2"}, "--s2 needs a value"},
        {{"stray"}, "unexpected argument \"stray\""},
        {{"--language", "fr"}, "--language: \"fr\" is not one of en, de"},
        {{"--codepage", "12345"}, "--codepage: \"12345\" is not a code page"},
        {{"--camera", "8"}, "--camera 8 is outside the catalogue (cameras 0 to 7)"},
        {{"--camera", "-1"}, "(cameras 0 to 7)"},
        {{"--camera", "6", "--lens", "2"}, "--lens 2 is outside the lens list of camera 6 (entries 0 to 1)"},
        {{"custom", "--mode", "4"}, "--mode: 4 is not one of 0, 1, 2, 3"},
        {{"custom", "--pixels-h", "99999999999"}, "--pixels-h: \"99999999999\" is out of range"},
        // Hexadecimal and non-finite forms are no numbers; what the type cannot hold is out of range.
        {{"--s1", "0x10"}, "--s1: \"0x10\" is not a number"},
        {{"--s1", "nan"}, "--s1: \"nan\" is not a number"},
        {{"--s1", "1e39"}, "--s1: \"1e39\" is out of range"},
        {{"--speed", "-1e39"}, "--speed: \"-1e39\" is out of range"},
        {{"--s2", "1e-50"}, "--s2: \"1e-50\" is out of range"},
        {{"--camera", "99999999999"}, "--camera: \"99999999999\" is out of range"},
        {{"--averaging", "-2147483649"}, "--averaging: \"-2147483649\" is out of range"},
        {{"custom", "--pitch-h", "1e400"}, "--pitch-h: \"1e400\" is out of range"},
        {{"custom", "--hfov", "0x1p5"}, "--hfov: \"0x1p5\" is not a number"},
        {{"custom", "--codepage", "932"}, "unknown option \"--codepage\""},
    };
    for (const Case& c : cases) {
        const ProcessRun run = RunCalc(c.arguments);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_TRUE(Contains(run.err, c.message)) << run.err;
        EXPECT_EQ(run.out, "") << c.message;
    }

    // Help that was asked for is a result: it goes to standard output with status 0, unlike the
    // errors above.
    const ProcessRun help = RunCalc({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(Contains(help.out, "lumaro-calc custom [--pixels-h N]"));
}

// A relative path gets the full path on a second line, as the user may not know the
// working folder; an absolute one says it already.
TEST(LumaroCalc, UnreadableCataloguesExitWithOne)
{
    // One folder stays without a data.txt, the other gets a catalogue with a decimal comma in it.
    TemporaryFolder empty("lumaro-calc-test");
    TemporaryFolder files("lumaro-calc-test");
    // The comma stands in the third line of the file, after the counts and the camera name, hence
    // ":3:" in the message. The message counts cameras from 1, while --camera counts from 0. The
    // returned path serves below as the absolute argument.
    const fs::path malformed =
        files.write("bad.txt", "1 1\nCam\n384 288 0,017 0.017 0 0 60\n1\n1\nLens\n0 0 1 15 8 14 0 0.3 0 0 0\n");
    // The temporary folder may be reached through a symbolic link, while the full path printed by
    // the program has the links resolved. Comparing with the canonical form keeps the test
    // independent of where temporary folders lie.
    const std::string emptyFolder = fs::canonical(empty.path()).string();
    const std::string filesFolder = fs::canonical(files.path()).string();
    const std::string badNumber = ":3: camera 1 \"Cam\": expected a number for pixelSizeH, found \"0,017\"\n";
    struct Case
    {
        std::vector<std::string> arguments;
        fs::path workingDirectory;
        // The complete standard error: these cases also check that the second line is present for
        // a relative path and absent for an absolute one.
        std::string err;
    };
    // The full path is tidied: "./bad.txt" becomes the folder followed by "/bad.txt", without the
    // dot, whereas the first line repeats the path as it was typed. The "find" form reads the same
    // default catalogue and fails with the same two lines.
    const Case cases[] = {
        {{},
         empty.path(),
         "lumaro-calc: data.txt: cannot open the file: No such file or directory\n"
         "lumaro-calc: full path: "
             + emptyFolder + "/data.txt\n"},
        {{"find", "--width", "400", "--height", "300", "--distance", "1"},
         empty.path(),
         "lumaro-calc: data.txt: cannot open the file: No such file or directory\n"
         "lumaro-calc: full path: "
             + emptyFolder + "/data.txt\n"},
        {{"--catalogue", "./bad.txt"},
         files.path(),
         "lumaro-calc: ./bad.txt" + badNumber + "lumaro-calc: full path: " + filesFolder + "/bad.txt\n"},
        {{"--catalogue", malformed.string()}, files.path(), "lumaro-calc: " + malformed.string() + badNumber},
    };
    for (const Case& c : cases) {
        const ProcessRun run = RunCalc(c.arguments, c.workingDirectory);
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
}

// A camera may offer no lens at all. The catalogue is still valid, so choosing such a camera is
// refused with 2 like a bad argument, not with the 1 of an unreadable file.
TEST(LumaroCalc, CameraWithoutAnOfferedLens)
{
    TemporaryFolder files("lumaro-calc-test");
    // The first line announces two cameras and one lens. The 0 after the first camera's numbers is
    // the length of its lens list; the second camera has a list of one.
    const fs::path catalogue =
        files.write("data.txt", "2 1\nNo lens\n384 288 0.017 0.017 0 0 60\n0\nOne lens\n384 288 0.017 0.017 0 0 60\n1\n"
                                "1\nLens\n0 0 1 15 8 14 0 0.3 0 0 0\n");
    const ProcessRun none = RunCalc({"--camera", "0"}, files.path());
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.err, "No lens is offered for this camera.\n");
    EXPECT_EQ(none.out, "");

    // A camera without lenses does not keep the others from being used. The star before "Lens" is
    // added by the program, as the name in the catalogue has none.
    const ProcessRun one = RunCalc({"--camera", "1", "--language", "de"}, files.path());
    EXPECT_EQ(one.status, 0) << one.err;
    EXPECT_TRUE(Contains(one.out, "Kamera \tOne lens\t\nObjektiv \t* Lens\t\n"));
}

// TA-640 behind LW 24 deg (15 mm): 640 pixels of 0.012 mm give 512 mm at 1 m, 0.8 mm a pixel,
// 500 across 400 mm; the 3 x 3 spot 3 x 1000 x 0.012 / 15 = 2.4 mm reaches 5 mm at 2.083 m,
// the area covers 400 x 300 mm from 400 / 0.512 = 781.25 mm (shown 0.782, rounded inwards):
// 21.9 % of the distance is left to the near end, shown rounded down. LW 45 deg has the
// field factor 0.04: f' = 7.8 mm, a spot of 4.62 mm and 1 - 4.62 / 5 = 7.7 % to spare. TS-256
// and TP-240 (25 µm) behind LW 24 deg meet the 5 mm detail exactly, TP-240's 400 mm area
// the width too: tight fits at the distance itself.
TEST(LumaroCalcFind, RanksTheSampleCatalogue)
{
    const ProcessRun run = RunCalc({"find", "--width", "400", "--height", "300", "--distance", "1", "--detail", "5"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(
        run.out,
        "Target 400 x 300 mm at 1 m, detail 5 mm, stationary\n"
        "1. Lumaro TA-640 | * LW 24\xC2\xB0 | normal | area 512.0 x 384.0 mm | pixel 0.800 x 0.800 mm | "
        "smallest target 2.40 x 2.40 mm | 500 x 375 pixels on target | distance to spot 417:1 (3 x 3 pixels), 1250:1 "
        "per pixel | fits at 0.782 to 2.08 m | margin 21 % (near end)\n"
        "2. Lumaro TA-384 | * LW 24\xC2\xB0 | normal | area 435.2 x 326.4 mm | pixel 1.13 x 1.13 mm | "
        "smallest target 3.40 x 3.40 mm | 352 x 264 pixels on target | distance to spot 294:1 (3 x 3 pixels), 882:1 "
        "per pixel | fits at 0.920 to 1.47 m | margin 8 % (near end)\n"
        "3. Lumaro TA-640 | LW 45\xC2\xB0 | normal | area 984.6 x 738.5 mm | pixel 1.54 x 1.54 mm | "
        "smallest target 4.62 x 4.62 mm | 260 x 195 pixels on target | distance to spot 217:1 (3 x 3 pixels), 650:1 "
        "per pixel | fits at 0.407 to 1.08 m | margin 7 % (spot)\n"
        "4. Lumaro TS-256 | * LW 24\xC2\xB0 | normal | area 426.7 x 426.7 mm | pixel 1.67 x 1.67 mm | "
        "smallest target 5.00 x 5.00 mm | 240 x 180 pixels on target | distance to spot 200:1 (3 x 3 pixels), 600:1 "
        "per pixel | fits at 0.938 to 1.00 m | tight: margin 0 % (spot)\n"
        "5. Lumaro TP-240 | * LW 24\xC2\xB0 | normal | area 400.0 x 533.3 mm | pixel 1.67 x 1.67 mm | "
        "smallest target 5.00 x 5.00 mm | 240 x 180 pixels on target | distance to spot 200:1 (3 x 3 pixels), 600:1 "
        "per pixel | fits at 1.00 to 1.00 m | tight: margin 0 % (spot)\n"
        "Lumaro TA-160 | no fitting lens: detail too coarse | nearest * LW 24\xC2\xB0: spot 10.0 mm > detail 5.00 mm "
        "(+100 %); fits with a detail of 10.0 mm\n"
        "Lumaro TM-320 MW | no fitting lens: area too small | nearest * MW 22\xC2\xB0: area width 384.0 mm < target "
        "400.0 mm (-4.0 %); fits at 1.05 m\n"
        "Lumaro TL-512V | no fitting lens: area too small, detail too coarse | nearest * LW line 90\xC2\xB0: area "
        "width 3.91 mm < target 400.0 mm (-99 %), spot 11.7 mm > detail 5.00 mm (+134 %)\n"
        "Lumaro TL-256H | no fitting lens: area too small, detail too coarse | nearest * LW line 90\xC2\xB0: area "
        "height 7.81 mm < target 300.0 mm (-97 %), spot 23.4 mm > detail 5.00 mm (+369 %)\n");
}

// The vertical line TL-512V behind LW line 45 deg (15.5 mm), turned so that its 825.8 mm line
// lies across the 600 mm width. At 2000 scans a second and 2 m/s a scan falls every 1 mm; 4
// of them averaged span 3 x 1 + 1.61 = 4.61 mm along the motion, and the spot is 3 pixels
// along the line (4.84 mm) by one across: the 30 mm detail holds to 30 / 4.84 = 6.2 m.
// The ratios are the optics' own: f / p = 15.5 / 0.025 = 620 per pixel, 207 for 3 pixels.
TEST(LumaroCalcFind, MovingTargetInGermanAndAsJson)
{
    const std::vector<std::string> task{"find",     "--width", "600",      "--height", "20", "--distance",  "1",
                                        "--detail", "30",      "--moving", "--speed",  "2",  "--averaging", "4"};
    std::vector<std::string> german = task;
    german.insert(german.end(), {"--language", "de"});
    const ProcessRun run = RunCalc(german);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Contains(
        run.out, "Messobjekt 600 x 20 mm bei 1 m, Detail 30 mm, bewegt mit 2 m/s, 4 Akkumulation(en)\n"
                 "1. Lumaro TL-512V | LW line 45\xC2\xB0 | gedreht | Messfeld 1.61 x 825.8 mm | "
                 "Pixel 1.61 x 1.61 mm | kleinstes Messfeld (bewegt) 4.61 x 4.84 mm | "
                 "372 x 12 Pixel auf dem Messobjekt | Abstandsverh\xC3\xA4ltnis 207:1 (1 x 3 Pixel), 620:1 pro Pixel | "
                 "passt bei 0.727 bis 6.20 m | Reserve 27 % (nahes Ende)\n"))
        << run.out;

    std::vector<std::string> json = task;
    json.push_back("--json");
    const ProcessRun record = RunCalc(json);
    ASSERT_EQ(record.status, 0) << record.err;
    EXPECT_TRUE(Contains(record.out, "\"rank\": 1,\n      \"camera\": 6,\n      \"cameraName\": \"Lumaro TL-512V\",\n"
                                     "      \"lens\": 10,\n      \"lensText\": \"LW line 45\xC2\xB0\",\n"
                                     "      \"fit\": 2,\n      \"orientation\": \"rotated\",\n      \"moving\": true,"))
        << record.out;
    EXPECT_TRUE(Contains(record.out, "\"pixelsAcrossWidth\": 372,"));
    EXPECT_TRUE(Contains(record.out, "\"reasons\": [\n        \"areaTooSmall\",\n        \"detailTooCoarse\",\n"
                                     "        \"offWorkingDistance\"\n      ],"));

    // Without a detail the spot bounds the distance: TA-640 behind LW 24 deg has 2.4000010 mm a
    // metre, which reach the 300 mm height at 124.99995 m. Its f / p is 15 / 0.012, a hair
    // below 1250 as 0.012 is held in single precision.
    const ProcessRun open = RunCalc({"find", "--width", "400", "--height", "300", "--distance", "1", "--json"});
    ASSERT_EQ(open.status, 0);
    EXPECT_TRUE(Contains(open.out, "\"detail\": null,"));
    EXPECT_TRUE(Contains(open.out, "\"mfov\": 3,"));
    EXPECT_TRUE(Contains(open.out, "\"distanceToSpotPixel\": 1249.99998"));
    EXPECT_TRUE(Contains(open.out, "\"farthestDistance\": 124.9999"));
}

TEST(LumaroCalcFind, BadArgumentsExitWithTwoAndSayWhy)
{
    const std::vector<std::string> task{"find", "--width", "400", "--height", "300", "--distance", "1"};
    struct Case
    {
        std::vector<std::string> extra;
        const char* message;
    };
    const Case cases[] = {
        {{"--width", "0"}, "--width: \"0\" is not above 0"},
        {{"--distance", "-1"}, "--distance: \"-1\" is not above 0"},
        {{"--detail", "fine"}, "--detail: \"fine\" is not a number"},
        {{"--moving"}, "--moving needs --speed"},
        {{"--moving", "--speed", "0"}, "--speed: \"0\" is not above 0"},
        {{"--speed", "2"}, "--speed describes a moving target: give --moving too"},
        {{"--averaging", "2"}, "--averaging describes a moving target: give --moving too"},
        {{"--sampling", "snapshot"}, "--sampling describes a moving target: give --moving too"},
        {{"--moving", "--speed", "2", "--sampling", "burst"}, "--sampling: \"burst\" is not one of averaged, snapshot"},
        {{"--tilt", "90"}, "--tilt: \"90\" is not from 0 to below 90"},
        {{"--moving", "--speed", "2", "--averaging", "0"}, "--averaging: 0 is not at least 1"},
        {{"--language", "fr"}, "--language: \"fr\" is not one of en, de"},
        {{"--camera", "1"}, "unknown option \"--camera\""},
        {{"--mfov", "0"}, "--mfov: 0 is not from 1 to 100"},
        {{"--mfov", "101"}, "--mfov: 101 is not from 1 to 100"},
        {{"--mfov", "2.5"}, "--mfov: \"2.5\" is not an integer"},
        {{"--distance", "1e39"}, "--distance: \"1e39\" is out of range"},
        {{"--width", "1e400"}, "--width: \"1e400\" is out of range"},
        {{"--mfov", "99999999999"}, "--mfov: \"99999999999\" is out of range"},
        {{"--detail", "0x5"}, "--detail: \"0x5\" is not a number"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = task;
        arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
        const ProcessRun run = RunCalc(arguments);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_TRUE(Contains(run.err, c.message)) << run.err;
        EXPECT_EQ(run.out, "") << c.message;
    }
    const ProcessRun missing = RunCalc({"find", "--width", "400", "--distance", "1"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(Contains(missing.err, "find needs --height")) << missing.err;

    TemporaryFolder empty("lumaro-calc-test");
    const ProcessRun noCatalogue = RunCalc(task, empty.path());
    EXPECT_EQ(noCatalogue.status, 1);
    EXPECT_TRUE(Contains(noCatalogue.err, "data.txt: cannot open the file")) << noCatalogue.err;
}

// --mfov 5: TA-640 behind LW 24 deg has a 5 x 5 pixel spot of 5 x 1000 x 0.012 / 15 = 4.0 mm
// at 1 m, within the 5 mm detail up to 1.25 m; 1250 / 5 = 250.
// TA-384's 5.67 mm and every other spot are too coarse.
TEST(LumaroCalcFind, SpotOfNPixelsAndASpotLargerThanTheTarget)
{
    const ProcessRun five =
        RunCalc({"find", "--width", "400", "--height", "300", "--distance", "1", "--detail", "5", "--mfov", "5"});
    ASSERT_EQ(five.status, 0) << five.err;
    EXPECT_TRUE(Contains(five.out,
                         "Target 400 x 300 mm at 1 m, detail 5 mm, stationary\n"
                         "1. Lumaro TA-640 | * LW 24\xC2\xB0 | normal | area 512.0 x 384.0 mm | "
                         "pixel 0.800 x 0.800 mm | smallest target 4.00 x 4.00 mm | 500 x 375 pixels on target | "
                         "distance to spot 250:1 (5 x 5 pixels), 1250:1 per pixel | fits at 0.782 to 1.25 m | "
                         "margin 20 % (spot)\n"
                         "Lumaro TA-384 | no fitting lens: area too small, detail too coarse, "
                         "not at the close-up working distance | nearest * LW 24\xC2\xB0: spot 5.67 mm > detail "
                         "5.00 mm (+13 %); fits with a detail of 5.67 mm\n"))
        << five.out;

    // A 1 mm target at 1000 m lies inside every area, but under no spot.
    const ProcessRun far = RunCalc({"find", "--width", "1", "--height", "1", "--distance", "1000", "--json"});
    ASSERT_EQ(far.status, 0) << far.err;
    EXPECT_TRUE(Contains(far.out, "\"matches\": [],"));
    EXPECT_TRUE(Contains(far.out, "\"cameraName\": \"Lumaro TA-640\",\n      \"reasons\": [\n"
                                  "        \"spotTooLarge\"\n      ],"))
        << far.out;
}

// At 1.5 m with a 5 mm detail and 65 degrees of tilt, TA-640 behind LW 24 deg has a 3.6 mm
// spot facing the target, 8.52 mm tilted at the centre and 24.4 mm at the target's far end:
// it does not fit, and no pair of the sample does.
TEST(LumaroCalcFind, TiltIsJudgedAtTheTargetsFarEnd)
{
    const ProcessRun run =
        RunCalc({"find", "--width", "400", "--height", "300", "--distance", "1.5", "--detail", "5", "--tilt", "65"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
              "Target 400 x 300 mm at 1.5 m, detail 5 mm, stationary, tilted by 65\xC2\xB0");
    EXPECT_FALSE(Contains(run.out, "\n1. ")) << run.out;
    const ProcessRun plan = RunCalc({"plan", "--camera", "1", "--distances", "1.5", "--tilt", "65"});
    EXPECT_TRUE(Contains(plan.out, "Tilted: spot height                        8.52 mm\n")) << plan.out;
}

// Camera 0 of the sample behind LW 24 deg (15 mm, F1, 8 to 14 µm) at 1, 2 and 3 m: a pixel
// subtends 2 atan(0.017 / 30) = 1.133 mrad, f / p = 882, the 3 x 3 spot a third of it. The
// Airy disc 2.44 x 11 µm = 26.8 µm is 1.58 pitches of 17 µm and sets the blur limit:
// H = 15^2 / 0.02684 + 15 = 8398 mm, sharp at 1 m from 1000 x 8383 / 9368 = 895 mm to
// 1000 x 8383 / 7398 = 1133 mm; the disc covers 26.84 x 1000 / 15 = 1.79 mm at 1 m. At 1 m the
// thin lens images f / D = 1.5 % less: 435.2 x 0.985 = 428.7 mm. The air at 20 °C and 50 %
// lets 1.9 e^(9.14e-5 sqrt D) - 0.9 e^(6.899e-3 sqrt D) through: 0.994 at 1 m.
TEST(LumaroCalcPlan, DefaultsOfTheSampleCatalogue)
{
    const ProcessRun run = RunCalc({"plan"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "Camera                            Lumaro TA-384\n"
                       "Lens                              * LW 24\xC2\xB0\n"
                       "Measurement spot                  3 x 3 pixels\n"
                       "Tilt                              0\xC2\xB0\n"
                       "Target                            stationary\n"
                       "Pixel angle (IFOV) horizontal     1.133 mrad\n"
                       "Pixel angle (IFOV) vertical       1.133 mrad\n"
                       "Distance to spot, 1 pixel         882:1\n"
                       "Distance to spot, 3 x 3 pixels    294:1\n"
                       "Hyperfocal distance               8.40 m\n"
                       "Blur limit (circle of confusion)  26.8 \xC2\xB5m\n"
                       "Diffraction spot (Airy disc)      26.8 \xC2\xB5m\n"
                       "Diffraction spot / pixel size     1.58\n"
                       "Air                               two-term approximation for 7.5 to 14 \xC2\xB5m\n"
                       "Air temperature                   20.0 \xC2\xB0"
                       "C\n"
                       "Relative humidity                 50 %\n"
                       "\n"
                       "Distance                          1.00 m    2.00 m     3.00 m\n"
                       "Area width B                    435.2 mm  870.4 mm  1305.6 mm\n"
                       "Area height H                   326.4 mm  652.8 mm   979.2 mm\n"
                       "Pixel width b                    1.13 mm   2.27 mm    3.40 mm\n"
                       "Pixel height h                   1.13 mm   2.27 mm    3.40 mm\n"
                       "Spot width (3 x 3 pixels)        3.40 mm   6.80 mm   10.20 mm\n"
                       "Spot height (3 x 3 pixels)       3.40 mm   6.80 mm   10.20 mm\n"
                       "Sharp from                       0.895 m    1.62 m     2.21 m\n"
                       "Sharp to                          1.13 m    2.62 m     4.66 m\n"
                       "Diffraction spot on the target   1.79 mm   3.58 mm    5.37 mm\n"
                       "Air transmission                   0.994     0.991      0.989\n"
                       "\n"
                       "Notes\n"
                       "- At 1.00 m the lens images 1.5 % less than shown: thin-lens field 428.7 x 321.5 mm.\n"
                       "- Diffraction-limited: the Airy disc (26.8 \xC2\xB5m) is larger than a pixel (17.0 \xC2\xB5m); "
                       "depth of field is set against the disc, and the pair resolves details from 1.79 mm (1.00 m), "
                       "3.58 mm (2.00 m), 5.37 mm (3.00 m) on, not from one pixel.\n");
}

// The vertical line TL-512V behind LW line 90 deg (6.4 mm) at 2000 Hz: 4 averaged scans give
// 500 values a second, 2 m/s a scan every 1 mm; a pixel is 3.91 mm wide at 1 m, 0.586 mm at
// 0.15 m (below the lens's 0.2 m). One value spans 3 x 1 + 3.91 = 6.91 mm; at 0.15 m it
// spans 3.59 mm and the scans leave gaps of 1 - 0.586 = 0.414 mm, so the smallest target is
// 4.00 mm. Its 45 degree half angle and a 65 degree tilt put the far edge beyond the horizon.
TEST(LumaroCalcPlan, MovingLineTiltedInGerman)
{
    const ProcessRun run =
        RunCalc({"plan", "--camera", "6", "--moving", "--speed", "2", "--averaging", "4", "--distances", "1,0.15",
                 "--mfov", "2", "--tilt", "65", "--target-size", "1.7", "--language", "de"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Contains(run.out, "Messfleck                               1 x 2 Pixel\n"
                                  "Neigung                                 65\xC2\xB0\n"
                                  "Messobjekt                              bewegt mit 2 m/s, 4 Akkumulation(en)\n"
                                  "Gr\xC3\xB6\xC3\x9F"
                                  "e des Messobjekts                   1.7 m\n"
                                  "Modell der Bewegung                     gemittelte Zeilen: 4 aufeinanderfolgende "
                                  "Zeilen mit 2000.0 Hz je Wert\n"
                                  "Messfrequenz                            500.0 Hz\n"))
        << run.out;
    EXPECT_TRUE(Contains(run.out, "Kleinstes Messfeld, Breite (bewegt)        6.91 mm    4.00 mm\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, "Geneigt: Mitte bis ferner Rand              --- mm     --- mm\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, "Ein Messwert \xC3\xBC"
                                  "berstreicht                  6.91 mm    3.59 mm\n"))
        << run.out;
    EXPECT_TRUE(
        Contains(run.out, "\nHinweise\n- 0.150 m liegt unter dem minimalen Messabstand des Objektivs von 0.200 m"))
        << run.out;
    EXPECT_TRUE(Contains(run.out, "- Bei 65\xC2\xB0 Neigung liegt der ferne Rand des Messfelds hinter dem Horizont"));
    EXPECT_TRUE(Contains(run.out, "L\xC3\xBC"
                                  "cken von 0.414 mm, selbst bei der h\xC3\xB6"
                                  "chsten Zeilenfrequenz der Kamera (ohne L\xC3\xBC"
                                  "cken ab 3413.3 Hz).\n"))
        << run.out;
}

TEST(LumaroCalcPlan, JsonRecord)
{
    const ProcessRun run = RunCalc({"plan", "--camera", "6", "--lens", "1", "--distances", "2", "--moving", "--speed",
                                    "1", "--target-size", "0.5", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Contains(run.out, "{\n  \"camera\": 6,\n  \"cameraName\": \"Lumaro TL-512V\",\n  \"lens\": 1,\n"
                                  "  \"lensNumber\": 10,\n  \"lensText\": \"LW line 45\xC2\xB0\",\n  \"fit\": 2,\n"
                                  "  \"closeUp\": false,\n  \"mfov\": 3,\n  \"tiltDeg\": 0,\n"))
        << run.out;
    // f / p = 15.5 / 0.025 = 620 (0.025 in single precision); the 26.84 µm Airy disc passes the
    // pitch and sets the blur limit: H = 15.5^2 / 0.02684 + 15.5 = 8966.7 mm.
    EXPECT_TRUE(Contains(run.out, "\"distanceToSpotPixel\": 619.99")) << run.out;
    EXPECT_TRUE(Contains(run.out, "\"hyperfocalM\": 8.96669")) << run.out;
    EXPECT_TRUE(Contains(run.out, "\"blurLimitUm\": 26.84,")) << run.out;
    EXPECT_TRUE(Contains(run.out, "\"moving\": {\n    \"speed\": 1,\n    \"averaging\": 1,\n"
                                  "    \"model\": \"averaged\",\n    \"measuringFrequency\": 2000\n  },"))
        << run.out;
    EXPECT_TRUE(Contains(run.out, "\"criteria\": \"datasheet\",")) << run.out;
    // 0.5 m / (1.5 x 0.025 / 15.5) = 206.7 m.
    EXPECT_TRUE(Contains(run.out, "\"detectionM\": 206.66")) << run.out;
    EXPECT_TRUE(Contains(run.out, "\"columns\": [\n    {\n      \"distanceM\": 2,\n"
                                  "      \"belowMinimumDistance\": false,\n"))
        << run.out;
    // Sharp from 2000 x 8951.2 / (8966.7 + 2000 - 31) = 1637.1 mm.
    EXPECT_TRUE(Contains(run.out, "\"depthOfField\": {\n        \"nearM\": 1.63706"));
    // A pixel is 2000 x 0.025 / 15.5 = 3.2258 mm wide at 2 m: 500 / 3.2258 = 155 of them.
    EXPECT_TRUE(Contains(run.out, "\"pixelsOnTarget\": 154.9999"));
    EXPECT_TRUE(Contains(run.out, "\"notes\": [\n    \"Diffraction-limited: "));

    // A close-up lens: one column at its working distance, null for every angle-based figure.
    const ProcessRun closeUp = RunCalc({"plan", "--lens", "5", "--distances", "1,2", "--json"});
    ASSERT_EQ(closeUp.status, 0) << closeUp.err;
    for (const char* missing :
         {"\"ifovHMrad\": null,", "\"distanceToSpotMfov\": null,", "\"hyperfocalM\": null,", "\"airyToPitch\": null,",
          "\"moving\": null,", "\"recognition\": null,", "\"depthOfField\": null,", "\"pixelsOnTarget\": null,"})
        EXPECT_TRUE(Contains(closeUp.out, missing)) << missing;
    EXPECT_TRUE(Contains(closeUp.out, "\"closeUp\": true,"));
    EXPECT_TRUE(Contains(closeUp.out, "\"distanceM\": 0.2000000029"));
    EXPECT_TRUE(Contains(closeUp.out, "\"notes\": [\n    \"A close-up lens works at its working distance of 0.200 m "
                                      "only: the distances given are ignored.\"\n  ]"))
        << closeUp.out;
}

TEST(LumaroCalcPlan, BadArgumentsExitWithTwoAndSayWhy)
{
    struct Case
    {
        std::vector<std::string> extra;
        const char* message;
    };
    const std::string fiftyOne = [] {
        std::string list = "1";
        for (int i = 0; i < 50; ++i)
            list += ",1";
        return list;
    }();
    const Case cases[] = {
        {{"--distances", "1,,2"}, "--distances: no value given"},
        {{"--distances", "1,2m"}, "--distances: \"2m\" is not a number"},
        {{"--distances", "1,2,"}, "--distances: no value given"},
        {{"--distances", "0"}, "--distances: \"0\" is not above 0"},
        {{"--distances", "-1"}, "--distances: \"-1\" is not above 0"},
        {{"--distances", "1,1e39"}, "--distances: \"1e39\" is out of range"},
        {{"--distances", "0x1"}, "--distances: \"0x1\" is not a number"},
        {{"--tilt", "1e400"}, "--tilt: \"1e400\" is out of range"},
        {{"--distances", fiftyOne}, "--distances: more than 50 values"},
        {{"--mfov", "0"}, "--mfov: 0 is not from 1 to 100"},
        {{"--mfov", "101"}, "--mfov: 101 is not from 1 to 100"},
        {{"--tilt", "90"}, "--tilt: \"90\" is not from 0 to below 90"},
        {{"--tilt", "-1"}, "--tilt: \"-1\" is not from 0 to below 90"},
        {{"--tilt", "steep"}, "--tilt: \"steep\" is not a number"},
        {{"--camera", "6", "--moving"}, "--moving needs --speed"},
        {{"--camera", "6", "--moving", "--speed", "0"}, "--speed: \"0\" is not above 0"},
        {{"--camera", "6", "--moving", "--speed", "1", "--averaging", "0"}, "--averaging: 0 is not at least 1"},
        {{"--speed", "1"}, "--speed describes a moving target: give --moving too"},
        {{"--sampling", "snapshot"}, "--sampling describes a moving target: give --moving too"},
        {{"--detail", "5"}, "--detail sets the averaging a moving target allows: give --moving too"},
        {{"--camera", "6", "--moving", "--speed", "1", "--sampling", "x"},
         "--sampling: \"x\" is not one of averaged, snapshot"},
        {{"--criteria", "johnson"}, "--criteria sets the ranges of a target size: give --target-size too"},
        {{"--target-size", "1", "--criteria", "3,2,1"},
         "--criteria: \"3,2,1\" is not datasheet, johnson or three rising pixel counts D,R,I (as 1,4,7)"},
        {{"--distances", "0.015"},
         "--distances: 0.0150 m: the distance must be larger than the focal length of 15.0 mm"},
        {{"--distances", "0.04", "--units", "imperial"},
         "--distances: 0.0400 ft: the distance must be larger than the focal length of 0.591 in"},
        {{"--target-size", "0"}, "--target-size: \"0\" is not above 0"},
        {{"--camera", "8"}, "--camera 8 is outside the catalogue (cameras 0 to 7)"},
        {{"--camera", "6", "--lens", "2"}, "--lens 2 is outside the lens list of camera 6 (entries 0 to 1)"},
        {{"--language", "fr"}, "--language: \"fr\" is not one of en, de"},
        {{"--s1", "1"}, "unknown option \"--s1\""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"plan"};
        arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
        const ProcessRun run = RunCalc(arguments);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_TRUE(Contains(run.err, c.message)) << run.err;
        EXPECT_EQ(run.out, "") << c.message;
    }

    // Exactly 50 distances are fine.
    const ProcessRun fifty = RunCalc({"plan", "--distances", fiftyOne.substr(2), "--json"});
    EXPECT_EQ(fifty.status, 0) << fifty.err;

    TemporaryFolder empty("lumaro-calc-test");
    const ProcessRun noCatalogue = RunCalc({"plan"}, empty.path());
    EXPECT_EQ(noCatalogue.status, 1);
    EXPECT_TRUE(Contains(noCatalogue.err, "data.txt: cannot open the file")) << noCatalogue.err;

    TemporaryFolder files("lumaro-calc-test");
    const fs::path lensless = files.write("data.txt", "1 1\nNo lens\n384 288 0.017 0.017 0 0 60\n0\n"
                                                      "1\nLens\n0 0 1 15 8 14 0 0.3 0 0 0\n");
    const ProcessRun none = RunCalc({"plan"}, files.path());
    EXPECT_EQ(none.status, 2);
    EXPECT_TRUE(Contains(none.err, "camera 0 offers no lens")) << none.err;

    // A spot needs as many pixels as the sensor has along its shorter side, a line camera's
    // along its line.
    TemporaryFolder small("lumaro-calc-test");
    small.write("data.txt", "2 1\nSmall\n40 30 0.017 0.017 0 0 60\n1\nLine\n1 64 0.017 0.017 0 0 60\n1\n"
                            "1\nLens\n0 0 1 15 8 14 0 0.3 0 0 0\n");
    EXPECT_EQ(RunCalc({"plan", "--mfov", "30"}, small.path()).status, 0);
    const ProcessRun tooMany = RunCalc({"plan", "--mfov", "31"}, small.path());
    EXPECT_EQ(tooMany.status, 2);
    EXPECT_TRUE(Contains(tooMany.err, "--mfov: 31 is more than the 30 pixels of camera 0's shorter side"))
        << tooMany.err;
    EXPECT_EQ(RunCalc({"plan", "--camera", "1", "--mfov", "64"}, small.path()).status, 0);
    EXPECT_TRUE(Contains(RunCalc({"plan", "--camera", "1", "--mfov", "65"}, small.path()).err,
                         "--mfov: 65 is more than the 64 pixels of camera 1's line"));

    const ProcessRun help = RunCalc({"plan", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(
        Contains(help.out, "lumaro-calc plan [--catalogue FILE] [--camera N] [--lens N] [--distances M[,M...]]"));
    EXPECT_TRUE(Contains(help.out, "[--detail MM] [--mfov N]"));
}

// One range rule for every number of find and plan: sizes, distances, speeds and the detail
// hold single precision, counts 32 bits; beyond, the same words and status 2 everywhere.
TEST(LumaroCalcTask, EveryNumberOptionHasTheSameRange)
{
    struct Case
    {
        std::vector<std::string> arguments;
        const char* option;
        const char* value;
    };
    const std::vector<std::string> find{"find", "--width", "400", "--height", "300", "--distance", "1"};
    const std::vector<std::string> moving{"--moving", "--speed", "1"};
    const Case cases[] = {
        {find, "width", "1e39"},
        {find, "height", "1e39"},
        {find, "distance", "1e39"},
        {find, "detail", "1e39"},
        {find, "mfov", "99999999999"},
        {{"plan"}, "distances", "1e39"},
        {{"plan"}, "mfov", "99999999999"},
        {{"plan"}, "target-size", "1e39"},
        {{"plan"}, "tilt", "1e400"},
        {{"plan", "--depression", "30"}, "height", "1e39"},
        {{"plan", "--height", "1"}, "horizontal", "1e39"},
        {{"plan"}, "window-diameter", "1e39"},
        {{"plan", "--window-diameter", "25"}, "window-distance", "1e39"},
        {{"plan"}, "across", "1e39"},
        {{"plan", "--across", "6"}, "overlap", "1e39"},
        {{"plan"}, "air-temperature", "1e400"},
        {{"find", "--width", "400", "--height", "300", "--depression", "30"}, "mounting-height", "1e39"},
        {{"find", "--across", "6", "--height", "300", "--distance", "1"}, "max-cameras", "99999999999"},
    };
    for (const Case& c : cases) {
        for (const bool inImperial : {false, true}) {
            SCOPED_TRACE(std::string(c.option) + (inImperial ? " in imperial" : ""));
            std::vector<std::string> arguments = c.arguments;
            arguments.insert(arguments.end(), {std::string("--") + c.option, c.value});
            if (inImperial)
                arguments.insert(arguments.end(), {"--units", "imperial"});
            const ProcessRun run = RunCalc(arguments);
            EXPECT_EQ(run.status, 2);
            EXPECT_TRUE(Contains(run.err, std::string("--") + c.option + ": \"" + c.value + "\" is out of range"))
                << run.err;
        }
    }
    // The speed and the averaging of a moving target in both forms, each after --moving.
    for (const std::vector<std::string>& form : {find, std::vector<std::string>{"plan"}}) {
        std::vector<std::string> speed = form;
        speed.insert(speed.end(), {"--moving", "--speed", "1e39"});
        EXPECT_TRUE(Contains(RunCalc(speed).err, "--speed: \"1e39\" is out of range"));
        std::vector<std::string> averaging = form;
        averaging.insert(averaging.end(), moving.begin(), moving.end());
        averaging.insert(averaging.end(), {"--averaging", "99999999999"});
        EXPECT_TRUE(Contains(RunCalc(averaging).err, "--averaging: \"99999999999\" is out of range"));
    }
    // 3e38 in is a float, but no millimetre count a float holds.
    EXPECT_TRUE(
        Contains(RunCalc({"find", "--width", "3e38", "--height", "1", "--distance", "1", "--units", "imperial"}).err,
                 "--width: \"3e38\" is out of range"));
}

// Every form reports a failed write of its output and ends with 1, never 0: a full disk as
// a closed pipe.
// The site: a camera 1 m above a floor looking 30 degrees down is the plan of 2 m at 60
// degrees, line for line; the window, the air and cameras across are refused where they
// make no sense, in the words of the planner's fields.
TEST(LumaroCalcPlan, TheSiteOfTheInstallation)
{
    const ProcessRun placed = RunCalc({"plan", "--height", "1", "--depression", "30"});
    ASSERT_EQ(placed.status, 0) << placed.err;
    EXPECT_EQ(placed.out, RunCalc({"plan", "--distances", "2", "--tilt", "60"}).out);
    EXPECT_TRUE(Contains(placed.out, "Mounting height above the surface           1.00 m\n")) << placed.out;

    const ProcessRun window = RunCalc(
        {"plan", "--window-size", "30x25", "--window-distance", "40", "--window-transmission", "0.92", "--json"});
    ASSERT_EQ(window.status, 0) << window.err;
    // TA-384 behind LW 24 deg: 15 mm pupil, 15 + 80 x 3.264 / 15 = 32.4 mm wide on the window.
    EXPECT_TRUE(Contains(window.out, "\"aperture\": \"rectangular\",")) << window.out;
    EXPECT_TRUE(Contains(window.out, "\"beamWidth\": 32.40")) << window.out;
    EXPECT_TRUE(Contains(window.out, "Set the camera's window transmission to 0.92.")) << window.out;

    struct Case
    {
        std::vector<std::string> extra;
        const char* message;
    };
    const Case cases[] = {
        {{"--horizontal", "2"}, "--horizontal places the camera above a floor: give --height too"},
        {{"--height", "1"}, "--height places the camera above a floor: give --horizontal or --depression too"},
        {{"--height", "1", "--horizontal", "1", "--depression", "30"},
         "--horizontal and --depression describe the same: give one of them"},
        {{"--height", "1", "--depression", "30", "--distances", "2"},
         "--height places the camera and so gives the distances: give --distances or --height"},
        {{"--height", "1", "--depression", "0"}, "--depression: \"0\" is not above 0 and at most 90"},
        {{"--window-distance", "40"},
         "--window-distance describes a window: give --window-diameter or --window-size too"},
        {{"--window-size", "25"}, "--window-size: \"25\" is not a width and a height as WxH (25x20)"},
        {{"--window-diameter", "25", "--window-size", "25x20"},
         "--window-diameter and --window-size describe the same: give one of them"},
        {{"--window-diameter", "25", "--window-transmission", "1.2"},
         "--window-transmission: \"1.2\" is not above 0 and at most 1"},
        {{"--humidity", "120"}, "--humidity: \"120\" is not from 0 to 100"},
        {{"--air-temperature", "-300"}, "--air-temperature: \"-300\" is below absolute zero"},
        {{"--overlap", "10"}, "--overlap is the overlap of several cameras across: give --across too"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"plan"};
        arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
        const ProcessRun run = RunCalc(arguments);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_TRUE(Contains(run.err, c.message)) << run.err;
    }
}

// find takes the same site, and ranks several cameras across by their number first.
TEST(LumaroCalcFind, TheSiteOfTheInstallation)
{
    const ProcessRun across = RunCalc(
        {"find", "--across", "6", "--height", "300", "--distance", "2", "--detail", "10", "--max-cameras", "5"});
    ASSERT_EQ(across.status, 0) << across.err;
    EXPECT_TRUE(Contains(across.out, "Target 6000 x 300 mm at 2 m, detail 10 mm, stationary, with cameras side by "
                                     "side (at most 5)\n1. Lumaro TA-640 | LW 45\xC2\xB0 |"))
        << across.out;
    EXPECT_TRUE(Contains(across.out, "| 4 cameras across, 1343.6 mm apart, overlapping by 625.6 mm\n")) << across.out;
    EXPECT_TRUE(Contains(across.out, "Lumaro TS-256 | no fitting lens: detail too coarse, too many cameras across | "
                                     "nearest * LW 24\xC2\xB0: 8 cameras across > 5\n"))
        << across.out;

    struct Case
    {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"find", "--width", "400", "--across", "6", "--height", "300", "--distance", "1"},
         "--across is the target's whole width across the view: give --width or --across"},
        {{"find", "--width", "400", "--height", "300", "--distance", "1", "--max-cameras", "3"},
         "--max-cameras limits several cameras across: give --across too"},
        {{"find", "--width", "400", "--height", "300", "--distance", "1", "--mounting-height", "1", "--depression",
          "30"},
         "--mounting-height places the camera and so gives the distance: give --distance or --mounting-height"},
        {{"find", "--width", "400", "--height", "300", "--mounting-height", "1"},
         "--mounting-height places the camera above a floor: give --horizontal or --depression too"},
    };
    for (const Case& c : cases) {
        const ProcessRun run = RunCalc(c.arguments);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_TRUE(Contains(run.err, c.message)) << run.err;
    }
    const ProcessRun placed = RunCalc({"find", "--width", "400", "--height", "300", "--mounting-height", "1",
                                       "--depression", "30", "--detail", "20"});
    EXPECT_EQ(placed.out, RunCalc({"find", "--width", "400", "--height", "300", "--distance", "2", "--tilt", "60",
                                   "--detail", "20"})
                              .out);
}

// No option is ignored without a word: the project's own forms refuse one their other
// options make meaningless; the forms that mirror a window keep taking every field and
// their output, and custom notes on standard error what its lens description does not read.
TEST(LumaroCalcOptions, NoOptionIsIgnoredSilently)
{
    struct Case
    {
        std::vector<std::string> arguments;
        int status;
        const char* err; // the whole of standard error
    };
    const Case cases[] = {
        {{"find", "--width", "400", "--height", "300", "--distance", "1", "--speed", "2"},
         2,
         "lumaro-calc: --speed describes a moving target: give --moving too\n"},
        {{"plan", "--averaging", "2"}, 2, "lumaro-calc: --averaging describes a moving target: give --moving too\n"},
        {{"plan", "--criteria", "johnson"},
         2,
         "lumaro-calc: --criteria sets the ranges of a target size: give --target-size too\n"},
        {{"plan", "--detail", "5"},
         2,
         "lumaro-calc: --detail sets the averaging a moving target allows: give --moving too\n"},
        // The results window reads its speed whether or not the target moves.
        {{"--speed", "2"}, 0, ""},
        {{"custom", "--customized", "--mode", "1", "--hfov", "40", "--vfov", "30"},
         0,
         "lumaro-calc: note: --vfov is not used with --mode 1, which takes --hfov\n"},
        {{"custom", "--mode", "2", "--dfov", "50"},
         0,
         "lumaro-calc: note: --mode is not used with the standard lens, which takes --focal-length\n"
         "lumaro-calc: note: --dfov is not used with the standard lens, which takes --focal-length\n"},
        {{"custom", "--customized", "--focal-length", "9", "--s1", "2", "--s2", "3"},
         0,
         "lumaro-calc: note: --focal-length is not used with --mode 0, which takes --target-distance, "
         "--longer-dimension and --s2\n"
         "lumaro-calc: note: --s1 is not used with --mode 0, which takes --target-distance, --longer-dimension and "
         "--s2\n"},
        {{"custom", "--customized", "--mode", "3", "--dfov", "50", "--s5", "9"}, 0, ""},
        {{"custom", "--focal-length", "9"}, 0, ""},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& argument : c.arguments)
            line += argument + " ";
        SCOPED_TRACE(line);
        const ProcessRun run = RunCalc(c.arguments);
        EXPECT_EQ(run.status, c.status);
        const std::string err = c.status == 2 ? run.err.substr(0, run.err.find('\n') + 1) : run.err;
        EXPECT_EQ(err, c.err);
        EXPECT_EQ(run.out.empty(), c.status == 2);
    }
    // The note leaves the output as it was.
    EXPECT_EQ(RunCalc({"custom", "--customized", "--mode", "1", "--hfov", "40", "--vfov", "30"}).out,
              RunCalc({"custom", "--customized", "--mode", "1", "--hfov", "40"}).out);
}

// Every form reports a failed write of its output and ends with 1, never 0: a full disk as
// a closed pipe.
TEST(LumaroCalcOutput, WriteErrorsEndWithOneInEveryForm)
{
    // The empty list is the catalogue form without options. --json and --help are included because
    // they print other text that must be checked for write errors as well.
    const std::vector<std::vector<std::string>> forms{
        {},       {"custom"}, {"find", "--width", "400", "--height", "300", "--distance", "1"},
        {"plan"}, {"--json"}, {"--help"},
    };
    for (const std::vector<std::string>& form : forms) {
        // front() must not be called on an empty vector, so the form without arguments gets a name
        // of its own.
        const std::string label = form.empty() ? "catalogue" : form.front();
        // Writing to /dev/full fails with ENOSPC, which stands in for a full disk without needing
        // one.
        const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
        ASSERT_GE(full, 0);
        RunSetup setup;
        setup.standardOutput = full;
        const ProcessRun onFull = RunCalcWith(form, setup);
        close(full);
        EXPECT_EQ(onFull.status, 1) << label;
        EXPECT_EQ(onFull.err, "lumaro-calc: cannot write the output: No space left on device\n") << label;

        int ends[2];
        ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
        // The reading end is closed before the program starts, so its output meets a pipe without
        // a reader. O_CLOEXEC keeps the original descriptors out of the child, leaving it just the
        // duplicate on standard output.
        close(ends[0]);
        setup.standardOutput = ends[1];
        const ProcessRun onClosedPipe = RunCalcWith(form, setup);
        close(ends[1]);
        // Writing to such a pipe raises SIGPIPE, whose default action ends the process, and the
        // status here would then be -1. A status of 1 with a message shows that the program got
        // the write error and reported it.
        EXPECT_EQ(onClosedPipe.status, 1) << label;
        EXPECT_EQ(onClosedPipe.err, "lumaro-calc: cannot write the output: Broken pipe\n") << label;
    }
}

// Control bytes of a name would act on a terminal; piped or redirected output stays the
// bytes of the results.
TEST(LumaroCalcOutput, ControlBytesOfNamesAreEscapedOnlyOnATerminal)
{
    TemporaryFolder files("lumaro-calc-test");
    // The camera name holds sequences a terminal obeys: ESC ] 0 ; sets the window title up to the
    // BEL, and ESC [ 2 J clears the screen. DEL and U+009B, written as C2 9B, cover the control
    // characters beyond the first 32. The lens name holds a tab as the harmless counterpart.
    files.write("data.txt", "1 1\nCam\x1b]0;owned\x07\x1b[2J\x7f\xC2\x9B\n384 288 0.017 0.017 0 0 60\n1\n1\n"
                            "LW\tTab\n0 0 1 15 8 14 0 0.3 0 0 0\n");
    // A UTF-8 program keeps U+009B (a C1 control) of the UTF-8 file.
    const std::vector<std::string> arguments{"--codepage", "65001"};
    // Standard output is a file in this run, so the name must come through byte for byte.
    const ProcessRun piped = RunCalc(arguments, files.path());
    ASSERT_EQ(piped.status, 0) << piped.err;
    EXPECT_TRUE(Contains(piped.out, "Camera \tCam\x1b]0;owned\x07\x1b[2J\x7f\xC2\x9B\t\n")) << piped.out;

    // The program gets the slave side as its standard output and takes it for a terminal; what it
    // writes is read from the master side.
    int master = -1;
    int slave = -1;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    termios raw{};
    ASSERT_EQ(tcgetattr(slave, &raw), 0);
    cfmakeraw(&raw); // no line-end translation: the bytes as written
    ASSERT_EQ(tcsetattr(slave, TCSANOW, &raw), 0);
    RunSetup terminal;
    terminal.workingDirectory = files.path();
    terminal.standardOutput = slave;
    // The output (about a kilobyte) fits the terminal's buffer, so it is read afterwards.
    const ProcessRun shown = RunCalcWith(arguments, terminal);
    // The program has ended, so this is the last open slave descriptor. While it stays open,
    // reading the master would block once the buffer is empty; after closing it, the read delivers
    // what is left and then reports an error or the end.
    close(slave);
    std::string screen;
    char buffer[4096];
    ssize_t got = 0;
    // Ends on 0 as well as on -1: Linux reports a terminal without a slave as an EIO error, not as
    // the end of a file.
    while ((got = read(master, buffer, sizeof buffer)) > 0)
        screen.append(buffer, static_cast<std::size_t>(got));
    close(master);
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_TRUE(Contains(screen, "Camera \tCam\\x1b]0;owned\\x07\\x1b[2J\\x7f\\u009b\t\n")) << screen;
    // The tab is left alone: it also separates the columns of the output.
    EXPECT_TRUE(Contains(screen, "Optics \t* LW\tTab\t\n")) << screen;
    // Searches the whole screen, so an escape byte from elsewhere in the output would be found
    // too.
    EXPECT_EQ(screen.find('\x1b'), std::string::npos);
}

// An unknown LUMARO_CODEPAGE is said once, and the run is the one of code page 1252.
TEST(LumaroCalcOutput, UnknownCodePageSettingIsReportedOnceAnd1252Used)
{
    // The reference for the runs below: no setting is added, and the fallback must give exactly
    // this output.
    const ProcessRun usual = RunCalc({});
    // A word, a number that is no code page, and a valid number with a letter behind it: the
    // setting has to be a number as a whole, so 65001x is not read as 65001.
    for (const char* setting : {"bogus", "99999", "65001x"}) {
        RunSetup setup;
        setup.environment = {std::string("LUMARO_CODEPAGE=") + setting};
        const ProcessRun run = RunCalcWith({}, setup);
        EXPECT_EQ(run.status, 0) << setting;
        // The exact comparison also proves "once", as a repeated line would make the text differ.
        EXPECT_EQ(run.err, std::string("lumaro-calc: LUMARO_CODEPAGE=\"") + setting
                               + "\" is not a code page this system knows; code page 1252 is used.\n");
        EXPECT_EQ(run.out, usual.out) << setting;
    }
    // A known setting, an empty one and --codepage say nothing.
    for (const auto& [environment, arguments] :
         {std::pair<std::string, std::vector<std::string>>{"LUMARO_CODEPAGE=932", {}},
          {"LUMARO_CODEPAGE=", {}},
          {"LUMARO_CODEPAGE=bogus", {"--codepage", "1252"}}}) {
        RunSetup setup;
        // An empty value counts as no setting. In the last case the code page given as an option
        // decides, and the unusable setting is passed over in silence.
        setup.environment = {environment};
        const ProcessRun run = RunCalcWith(arguments, setup);
        EXPECT_EQ(run.status, 0) << environment;
        EXPECT_EQ(run.err, "") << environment;
    }
}
