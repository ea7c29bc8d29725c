// tessaro-cli convert INPUT: options, exit status, messages by line number,
// and the result file.
#include "cli/file_command.h"
#include "cli_runner.h"
#include "data/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tessaro::cli {
namespace {

using testing::RunWith;

// "ΣυστA UTM 3", "ΣυστB UTM 0" in Windows-1253, then points.
const std::string kHead = "\xD3\xF5\xF3\xF4\x41 UTM 3\r\n\xD3\xF5\xF3\xF4\x42 UTM 0\r\n";

// Runs the convert command through RunWith on files in a temporary folder, then checks the exit
// code, both output streams and the result file. GoogleTest builds a new fixture object for each
// test, so the fixed names points.txt and result.out don't collide between tests. Args names
// points.txt whether or not it exists, so a test calls Input before it runs the command.
class CliFile : public ::testing::Test {
protected:
    tessaro::testing::TempFolder folder;
    std::string Input(const std::string& bytes) { return folder.Write("points.txt", bytes).string(); }
    // Only builds the path and creates nothing, so a later exists(Out()) tells whether a run wrote
    // its result.
    std::string Out() const { return (folder / "result.out").string(); }
    // Default settings: an empty Settings.ini folder of our own.
    std::vector<std::string> Args(std::vector<std::string> more) {
        std::vector<std::string> a = {"convert", (folder / "points.txt").string(), "--settings", Settings()};
        // The test's own options go last, so a case such as {"-o"} ends the command line and
        // leaves the option without a value.
        a.insert(a.end(), more.begin(), more.end());
        return a;
    }
    std::string Settings() {
        std::filesystem::create_directories(folder / "settings");
        // Write gives back the path of the file; its parent is the folder that --settings receives
        // here. The file is written empty again on each call.
        return folder.Write("settings/Settings.ini", "").parent_path().string();
    }
};

TEST_F(CliFile, ConvertsTheFileIntoAResultFile) {
    Input(kHead + "312456.78 4234567.89\r\n312500,10 4234600,20\r\n");
    const auto r = RunWith(Args({"-o", Out()}), "");
    EXPECT_EQ(r.code, kExitOk) << r.err;
    // The second point is typed with decimal commas and still comes out with points: empty
    // settings give three decimals, CRLF line ends and points numbered from 1.
    EXPECT_EQ(folder.Read("result.out"),
              "$ \xD3\xF5\xED\xF4\xE5\xF4\xE1\xE3\xEC\xDD\xED\xE5\xF2 \xF3\xF4\xEF \xF3\xFD\xF3\xF4\xE7\xEC\xE1 UTM "
              "\xEC\xE5 \xF3\xF5\xED/\xED\xE5\xF2 \xE1\xED\xE1\xF6\xEF\xF1\xDC\xF2 (\xEB\xEF=0.000)\r\n"
              "1 415449.870 4242739.399\r\n2 415491.544 4242773.841\r\n");
    // The two system lines count as lines read but not as points, hence 4 and 2.
    EXPECT_EQ(r.err, "tessaro-cli: 4 lines read: 2 points, 2 converted\n");
    EXPECT_EQ(r.out, "");

    // --from / --to replace the file's systems; without -o the result goes
    // to standard output.
    const auto same = RunWith(Args({"--from", "UTM", "0", "--to", "UTM 0", "--quiet"}), "");
    EXPECT_EQ(same.code, kExitOk) << same.err;
    // The file says UTM 3 to UTM 0. With both ends replaced by UTM 0 the coordinates come back
    // unchanged, 312456.78 as 312456.780. The system is given once as two arguments and once as
    // one, and both forms must work.
    EXPECT_NE(same.out.find("\r\n1 312456.780 4234567.890\r\n"), std::string::npos);
    EXPECT_EQ(same.err, "");
}

TEST_F(CliFile, ReportsBadLinesAndExitsWithFour) {
    Input(kHead + "312456.78 4234567.89\r\n3124x6 1\r\n312500.10 4234600.20\r\n");
    const auto r = RunWith(Args({"-o", Out()}), "");
    EXPECT_EQ(r.code, kExitSkippedLines);
    // Line numbers count from the top of the file: two system lines and one good point put the bad
    // one at 4.
    EXPECT_NE(r.err.find("Error In Line: 4\n3124x6 1\n"), std::string::npos);
    EXPECT_NE(r.err.find("1 line skipped (1 not a number)"), std::string::npos);
    // The point after the skipped line is numbered 2, not 3: a line left out uses up no number.
    EXPECT_NE(folder.Read("result.out").find("\r\n2 415491.544 4242773.841\r\n"), std::string::npos);

    // The first run left a result file here; unless it is removed, the check below could not show
    // that the strict run wrote nothing.
    std::filesystem::remove(Out());
    const auto strict = RunWith(Args({"-o", Out(), "--strict"}), "");
    EXPECT_EQ(strict.code, kExitFailed);
    EXPECT_FALSE(std::filesystem::exists(Out()));
}

TEST_F(CliFile, RefusesBadOptionsAndMissingThings) {
    Input(kHead + "312456.78 4234567.89\r\n");
    EXPECT_EQ(RunWith(Args({"--threads", "0"}), "").code, kExitUsage);
    EXPECT_EQ(RunWith(Args({"--threads", "two"}), "").code, kExitUsage);
    EXPECT_EQ(RunWith(Args({"--frobnicate"}), "").code, kExitUsage);
    EXPECT_EQ(RunWith(Args({"-o"}), "").code, kExitUsage);
    // The command line is well formed, so the exit code must differ from the usage errors above.
    // No sheet table opener is passed to RunWith here.
    EXPECT_EQ(RunWith(Args({"--to", "EGSA", "6432"}), "").code, kExitNoTable);
    // Spelled out in full because Args always names points.txt, which exists.
    EXPECT_EQ(RunWith({"convert", (folder / "none.txt").string(), "--settings", Settings()}, "").code, kExitFailed);

    const auto help = RunWith({"--help"}, "");
    EXPECT_NE(help.out.find("convert INPUT [-o OUTPUT]"), std::string::npos);
    EXPECT_NE(help.out.find("  4  (point files)"), std::string::npos);
    EXPECT_NE(help.out.find("--strict"), std::string::npos);
}

TEST_F(CliFile, RefusesSettingsThatWouldWriteAnUnreadableResult) {
    Input(kHead + "312456.78 4234567.89\r\n");
    // The fourth entry holds two settings lines, so a single run gets the same mark for ExpDec and
    // ExpThous. The last one gives ExpDec an empty value.
    for (const char* results : {"ExpThous=7", "ExpDec=5", "ExpSep=5", "ExpDec=,\r\nExpThous=,", "ExpDec="}) {
        SCOPED_TRACE(results);
        std::filesystem::create_directories(folder / "bad");
        folder.Write("bad/Settings.ini", std::string("[\xC1\xD1\xD7\xC5\xC9\xCF \xC1\xD0\xCF\xD4\xC5\xCB.]\r\n") +
                                             results + "\r\n");
        const auto r = RunWith({"convert", (folder / "points.txt").string(), "--settings",
                                (folder / "bad").string(), "-o", Out()},
                               "");
        EXPECT_EQ(r.code, kExitFailed) << r.err;
        EXPECT_NE(r.err.find("cannot be used as it is"), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(Out()));
    }
}

// Values out of their key's range are named, with the file, and nothing is
// written: a result with the default in their place is not the one asked for.
TEST_F(CliFile, RefusesSettingsOutOfTheirRangeNamingTheKey) {
    Input(kHead + "312456.78 4234567.89\r\n");
    struct Case {
        // Without the brackets, which the loop adds. The keys belong to two different sections, so
        // each case carries its own.
        const char* section;  // Windows-1253
        const char* line;
    } cases[] = {
        {"\xC1\xD1\xD7\xC5\xC9\xCF \xC1\xD0\xCF\xD4\xC5\xCB.", "ExpNoDec=99"},
        {"\xC1\xD1\xD7\xC5\xC9\xCF \xC1\xD0\xCF\xD4\xC5\xCB.", "ExpNoDec=-1"},
        {"\xC1\xD1\xD7\xC5\xC9\xCF \xC1\xD0\xCF\xD4\xC5\xCB.", "ExpNoDec=abc"},
        {"\xC1\xD1\xD7\xC5\xC9\xCF \xC1\xD0\xCF\xD4\xC5\xCB.", "OutZ=banana"},
        {"\xC1\xD1\xD7\xC5\xC9\xCF \xC4\xC5\xC4.", "ImpNames=2"},
        {"\xC1\xD1\xD7\xC5\xC9\xCF \xC4\xC5\xC4.", "ImpSep=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::filesystem::create_directories(folder / "bad");
        folder.Write("bad/Settings.ini", std::string("[") + c.section + "]\r\n" + c.line + "\r\n");
        const auto r = RunWith({"convert", (folder / "points.txt").string(), "--settings",
                                (folder / "bad").string(), "-o", Out()},
                               "");
        EXPECT_EQ(r.code, kExitFailed) << r.err;
        // The leading line break requires the setting to open a line of its own in the message,
        // written as in the file, for example "ExpNoDec=99: ".
        EXPECT_NE(r.err.find(std::string("\n") + c.line + ": "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find((folder / "bad" / "Settings.ini").string() + " cannot be used as it is"), std::string::npos)
            << r.err;
        // No run in this test may create the result, so nothing has to be removed between rounds.
        EXPECT_FALSE(std::filesystem::exists(Out()));
    }
}

TEST_F(CliFile, ASettingsFileThatCannotBeReadIsSaidSo) {
    Input(kHead + "312456.78 4234567.89\r\n");
    // A folder named Settings.ini exists but cannot be read as a file. This holds for root too,
    // whom permission bits would not stop.
    std::filesystem::create_directories(folder / "odd" / "Settings.ini");
    const auto r = RunWith({"convert", (folder / "points.txt").string(), "--settings", (folder / "odd").string(), "-o",
                            Out()},
                           "");
    EXPECT_EQ(r.code, kExitFailed) << r.err;
    EXPECT_NE(r.err.find("tessaro-cli: cannot read " + (folder / "odd" / "Settings.ini").string() +
                         ": Is a directory; nothing done"),
              std::string::npos)
        << r.err;
    // The Greek words say that the file is corrupted; a failed read must not be reported that way.
    EXPECT_EQ(r.err.find("έχει αλλοιωθεί"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(Out()));
}

// A file that names WGS84 only in its system lines reaches PROJ when its
// first point needs it; the points come out as when WGS84 is named on the
// command line, where PROJ is set up before the run.
TEST_F(CliFile, Wgs84OfASystemLineConvertsAsWgs84OfTheCommandLine) {
    const std::string systA = "\xD3\xF5\xF3\xF4\x41 ", systB = "\xD3\xF5\xF3\xF4\x42 ";
    struct Case {
        const char* from;
        const char* to;
        // Two points per case; on the WGS84 side latitude comes before longitude.
        const char* points;
    } cases[] = {
        {"EGSA", "WGS84", "476000 4205000\r\n384512.5 4491220.25\r\n"},
        {"WGS84", "EGSA", "37.98 23.73\r\n40.6401 22.9444\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        Input(systA + c.from + "\r\n" + systB + c.to + "\r\n" + c.points);
        // Without -o both results go to standard output, where they can be compared whole, heading
        // included.
        const auto lines = RunWith(Args({"--quiet"}), "");
        const auto named = RunWith(Args({"--quiet", "--from", c.from, "--to", c.to}), "");
        // Stops the test here, since a failed reference run would make the comparison below
        // meaningless.
        ASSERT_EQ(named.code, kExitOk) << named.err;
        EXPECT_EQ(lines.code, kExitOk) << lines.err;
        EXPECT_EQ(lines.out, named.out);
        // Two outputs that both lack points would also be equal; a line numbered 2 shows that both
        // points were converted.
        EXPECT_NE(named.out.find("\r\n2 "), std::string::npos) << named.out;
    }
}

}  // namespace
}  // namespace tessaro::cli
