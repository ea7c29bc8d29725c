// tessaro-cli convert INPUT against the desktop program: for the same point
// file and settings the command line writes the workbench's result file,
// byte for byte.
#include "cli/convert_command.h"
#include "cli/file_command.h"
#include "core/testing/scripted_prompter.h"
#include "data/testing/regional_sample.h"
#include "data/testing/temp_folder.h"
#include "data/text/windows1253.h"
#include "workbench/model/point_files.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tessaro::cli {
namespace {

using tessaro::testing::RegionalSampleScope;
using tessaro::testing::ScriptedPrompter;
using tessaro::testing::TempFolder;

const std::filesystem::path kFixtures = TESSARO_FIXTURES;

class NoSheets : public SheetLookup {
public:
    bool OriginByArea(const std::string&, std::string&, std::string&) override { return false; }
    void FindSheet(const std::string&, SystType&) override {}
};

SystType System(int kind, real fo, real lo) {
    SystType s;
    s.Kind = static_cast<std::int8_t>(kind);
    s.Fo = fo;
    s.Lo = lo;
    return s;
}

struct Case {
    const char* file;
    const char* settings;  // Settings.ini, UTF-8 here, Windows-1253 on disk
    std::vector<std::string> options;
    bool lidra = false;
    std::optional<SystType> from, to;  // what the options set, for the workbench
};

// What the desktop program writes: open, the systems, convert, export -
// with the user's separators `regional`. The command line reads and writes
// with a decimal point; so does the workbench under "1,500.3" (the user's
// decimal mark shows in the heading and in names that hold a decimal mark).
std::string WorkbenchResult(const Case& c, const SettingsType& settings, const char* regional) {
    RegionalSampleScope scope(regional);
    TempFolder dir;
    ScriptedPrompter prompter;
    NoSheets sheets;
    Workbench wb(prompter);
    WorkbenchFiles files(wb, sheets);
    files.Settings = settings;
    const auto input = kFixtures / c.file;
    EXPECT_TRUE(c.lidra ? files.OpenLidraActExecute(input) : files.OpenActExecute(input));
    if (c.from) wb.Sets().InitialSet = *c.from;
    if (c.to) wb.Sets().FinalSet = *c.to;
    wb.Convert();
    EXPECT_TRUE(files.ToAsciiActExecute(dir / "r.out"));
    return dir.Read("r.out");
}

TEST(CliAgreesWithWorkbench, SameResultFileForTheSameFileAndSettings) {
    const Case cases[] = {
        {"five_lines.txt", "", {}, false, {}, {}},
        {"five_lines.txt", "[ΑΡΧΕΙΟ ΑΠΟΤΕΛ.]\r\nExpDec=,\r\nExpThous=.\r\nOutZ=1\r\nExpSep=;\r\n", {}, false, {}, {}},
        {"five_lines.txt", "[ΑΡΧΕΙΟ ΑΠΟΤΕΛ.]\r\nExpNoDec=1\r\nOutZ=1\r\n", {"--to", "BESSEL"}, false, {},
         System(2, 0, 0)},
        {"names_semicolon.txt", "[ΑΡΧΕΙΟ ΔΕΔ.]\r\nImpSep=;\r\nImpNames=1\r\n[ΑΡΧΕΙΟ ΑΠΟΤΕΛ.]\r\nOutZ=1\r\n",
         {"--from", "UTM", "3", "--to", "UTM", "0"}, false, System(1, 0, 3), System(1, 0, 0)},
        {"points_only.txt", "", {"--from", "UTM 3", "--to", "HATT", "38", "15", "-0", "30"}, false, System(1, 0, 3),
         System(3, 38.25L, -0.5L)},
        {"refused_layouts.txt", "[ΑΡΧΕΙΟ ΑΠΟΤΕΛ.]\r\nOutZ=1\r\n", {"--to", "UTM", "0"}, false, {}, System(1, 0, 0)},
        {"lidra.txt", "[ΑΡΧΕΙΟ ΑΠΟΤΕΛ.]\r\nOutZ=1\r\n", {"--lidra", "--from", "UTM", "3", "--to", "HATT", "38.25", "-0.5"},
         true, System(1, 0, 3), System(3, 38.25L, -0.5L)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.settings);
        TempFolder folder;
        folder.Write("Settings.ini", EncodeWindows1253(c.settings));
        ScriptedPrompter quiet;
        SettingsType settings = DefaultSettings();
        LoadSettings(folder.Path(), settings, quiet);

        std::vector<std::string> args = {"convert", (kFixtures / c.file).string(), "--settings",
                                         folder.Path().string(), "-o", (folder / "cli.out").string(), "--quiet"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        std::istringstream in;
        std::ostringstream out, err;
        const int code = RunCli(args, in, out, err, nullptr);
        EXPECT_TRUE(code == kExitOk || code == kExitSkippedLines) << err.str();

        EXPECT_EQ(folder.Read("cli.out"), WorkbenchResult(c, settings, "1,500.3"));
    }
}

}  // namespace
}  // namespace tessaro::cli
