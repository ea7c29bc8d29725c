// tessaro-cli with TM07 and HTRS07, run as the user runs it: the grids come
// from the program folder (build/bin), the reference from PROJ's cct.
#include "data/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// A status of -1 stays in place when the shell could not be started, so a check for status 0 fails
// rather than passing on empty output.
struct ProgramRun {
    int status = -1;
    std::string out;  // standard output and error together
};

// The braces make `2>&1` cover the whole command, so messages from every stage of a pipeline land
// in `out`. The command runs in the test's own current folder, so file arguments need full paths.
ProgramRun Shell(const std::string& command) {
    ProgramRun r;
    std::FILE* p = popen(("{ " + command + "; } 2>&1").c_str(), "r");
    if (p == nullptr) return r;
    char buffer[4096];
    // Reading to the end of the output before `pclose` matters: a child that fills the pipe would
    // otherwise block or be cut off by a closed pipe.
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, p)) > 0) r.out.append(buffer, got);
    const int status = pclose(p);
    // A shell ended by a signal gives 128 plus its number, so SIGTERM (15) reads as 143 and cannot
    // be taken for success.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return r;
}

// The input is the format string of the shell's `printf`, so callers write `\\n` in C++ and
// `printf` turns it into a newline. A percent sign or a single quote in it would not arrive as
// written. `args` is left unquoted so that the shell splits it into words. The status is that of
// the last command of the pipe, the converter.
ProgramRun Cli(const std::string& input, const std::string& args, const std::string& cli = TESSARO_CLI) {
    return Shell("printf '" + input + "' | '" + cli + "' " + args);
}

// "1 X Y\n2 X Y\n..." -> the numbers of line `line` (from 0).
std::pair<double, double> Values(const std::string& out, int line) {
    // A line past the end of newline-terminated output leaves `text` empty. The extraction then
    // fails and the result stays 0 0, which is far from any coordinate compared here. The leading
    // point number is read into `n` and dropped.
    std::istringstream s(out);
    std::string text;
    for (int i = 0; i <= line; ++i) std::getline(s, text);
    std::istringstream l(text);
    int n;
    std::pair<double, double> v{0, 0};
    l >> n >> v.first >> v.second;
    return v;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The steps go from the projected grid to latitude and longitude, to geocentric X Y Z, through the
// seven-parameter shift, and back again. The two projections differ only in `y_0`: a northing of
// 2529618.096 with -2000000 is 4529618.096 with 0. The convention must stay with the rotations,
// since the other one reads their signs the opposite way.
const std::string kHelmertPipeline =
    "+proj=pipeline +step +inv +proj=tmerc +lat_0=0 +lon_0=24 +k=0.9996 +x_0=500000 +y_0=-2000000 +ellps=GRS80 "
    "+step +proj=cart +ellps=GRS80 +step +proj=helmert +x=203.437 +y=-73.461 +z=-243.594 +rx=-0.170 +ry=-0.060 "
    "+rz=-0.151 +s=-0.294 +convention=coordinate_frame +step +inv +proj=cart +ellps=GRS80 "
    "+step +proj=tmerc +lat_0=0 +lon_0=24 +k=0.9996 +x_0=500000 +y_0=0 +ellps=GRS80";

// PROJ supplies the seven-parameter part alone, and the grids' correction of -0.122 and -0.184 is
// added by hand. The tolerance of 0.0006 is just over half a millimetre, the most that rounding to
// three decimals can hide. As this point should come out at 566296.536 4529332.305, `cct` has to
// give about 566296.658 4529332.489.
TEST(HeposCli, PublishedCheckPointMatchesProjPlusThePublishedCorrection) {
    const ProgramRun proj = Shell("echo '566446.108 2529618.096 0 0' | cct -d 6 " + kHelmertPipeline);
    ASSERT_EQ(proj.status, 0) << proj.out;
    double px, py;
    std::istringstream(proj.out) >> px >> py;

    const ProgramRun r = Cli("566446.108 2529618.096\\n", "convert --from TM07 --to EGSA --decimals 6");
    ASSERT_EQ(r.status, 0) << r.out;
    const auto [x, y] = Values(r.out, 0);
    EXPECT_NEAR(x, px - 0.122, 0.0006);
    EXPECT_NEAR(y, py - 0.184, 0.0006);

    // And back, also without a sheet on the grid's side.
    char line[80];
    // Six decimals lose at most 0.0000005 here and as much again in the printed answer, so the
    // 2e-6 allowed below covers both roundings. Fewer decimals would make the return trip fail on
    // rounding alone.
    std::snprintf(line, sizeof line, "%.6f %.6f\\n", x, y);
    const ProgramRun back = Cli(line, "convert --from EGSA --to TM07 --decimals 6");
    ASSERT_EQ(back.status, 0) << back.out;
    EXPECT_NEAR(Values(back.out, 0).first, 566446.108, 2e-6);
    EXPECT_NEAR(Values(back.out, 0).second, 2529618.096, 2e-6);
}

// Height matters because the shift between the systems is made in space and then seen on the
// ground. Here it is about 149.6 m west and 285.8 m south. Raised by 1000 m, the point sees it
// smaller by 1000 in some 6.37 million, which is 0.024 m less west and 0.045 m less south. Both
// differences are therefore positive.
TEST(HeposCli, ThirdValueIsTheHeight) {
    const ProgramRun r =
        Cli("566446.108 2529618.096\\n566446.108 2529618.096 1000\\n", "convert --from TM07 --to EGSA --decimals 4");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NEAR(Values(r.out, 1).first - Values(r.out, 0).first, 0.024, 0.0015);
    EXPECT_NEAR(Values(r.out, 1).second - Values(r.out, 0).second, 0.045, 0.0015);
    // Elsewhere a third value is still an error.
    EXPECT_EQ(Cli("1 2 3\\n", "convert --from UTM 0 --to BESSEL").status, 1);
}

// The first half checks the projection alone, with no grid or sheet. The second goes to the old
// system through a named sheet and returns to HTRS07, and is still compared with the latitude and
// longitude from `cs2cs`, not with the program's own first answer.
TEST(HeposCli, Htrs07AndTheHattSheetAndBack) {
    const ProgramRun geo = Cli("475760.110 2203615.730\\n", "convert --from TM07 --to HTRS07 --angles decimal --decimals 12");
    ASSERT_EQ(geo.status, 0) << geo.out;
    const ProgramRun proj = Shell(
        "echo '475760.110 2203615.730' | cs2cs -f %.12f +proj=tmerc +lat_0=0 +lon_0=24 +k=0.9996 +x_0=500000 "
        "+y_0=-2000000 +ellps=GRS80 +to +proj=latlong +ellps=GRS80");
    // `cs2cs` prints longitude first while the program prints latitude first, so the comparisons
    // below are crossed. The 1e-10 degree allowed is about a hundredth of a millimetre.
    double lon, lat;
    std::istringstream(proj.out) >> lon >> lat;
    EXPECT_NEAR(Values(geo.out, 0).first, lat, 1e-10);
    EXPECT_NEAR(Values(geo.out, 0).second, lon, 1e-10);

    const ProgramRun hatt =
        Cli("475760.110 2203615.730\\n", "convert --from TM07 Αθήναι-Πειραιεύς --to HATT 37 45 -0 15 --decimals 6");
    ASSERT_EQ(hatt.status, 0) << hatt.out;
    char line[80];
    std::snprintf(line, sizeof line, "%.6f %.6f\\n", Values(hatt.out, 0).first, Values(hatt.out, 0).second);
    const ProgramRun back = Cli(line, "convert --from HATT 37 45 -0 15 --to HTRS07 Αθήναι-Πειραιεύς --angles decimal --decimals 12");
    ASSERT_EQ(back.status, 0) << back.out;
    // 1e-8 degree is about a millimetre.
    EXPECT_NEAR(Values(back.out, 0).first, lat, 1e-8);
    EXPECT_NEAR(Values(back.out, 0).second, lon, 1e-8);
}

// Status 2 is expected where a sheet has to be named, and 1 for a point without a result and for
// HTRS07 to itself. The third case does give a HATT origin, but several sheets can share one, so
// the origin does not settle which sheet is meant.
TEST(HeposCli, RefusalsAndPointsWithoutAResult) {
    const struct {
        const char* what;
        const char* input;
        const char* args;
        int status;
        const char* message;
    } cases[] = {
        {"outside the grids", "30000 2529618\\n", "convert --from TM07 --to EGSA", 1,
         "point 1 has no result in the target system (outside the HEPOS correction grids)"},
        {"the old systems need a sheet", "1 2\\n", "convert --from TM07 --to UTM 0", 2,
         "TM07 reaches UTM, BESSEL and HATT through the grid of a map sheet"},
        {"so does the grid beside them", "1 2\\n", "convert --from EGSA --to HATT 37 45 -0 15", 2,
         "EGSA takes a sheet code or an area name"},
        {"HTRS07 to itself", "1 2\\n", "convert --from HTRS07 --to HTRS07", 1, "HTRS07"},
    };
    for (const auto& c : cases) {
        const ProgramRun r = Cli(c.input, c.args);
        EXPECT_EQ(r.status, c.status) << c.what << ": " << r.out;
        EXPECT_TRUE(Contains(r.out, c.message)) << c.what << ": " << r.out;
    }
}

TEST(HeposCli, PointFileWithHeightsAndItsSystemLines) {
    tessaro::testing::TempFolder folder;
    // ΣυστA TM07 / ΣυστB EGSA in Windows-1253, points X Y H.
    const fs::path file = folder.Write(
        "rtk.txt", "\xD3\xF5\xF3\xF4\x41 TM07\r\n\xD3\xF5\xF3\xF4\x42 EGSA 20\r\n566446.108 2529618.096 0\r\n"
                   "566446.108 2529618.096 1000\r\n");
    const ProgramRun r = Shell("'" TESSARO_CLI "' convert '" + file.string() + "' --quiet");
    ASSERT_EQ(r.status, 0) << r.out;
    // The file names sheet 20 on its EGSA line and this command names none, yet the points must
    // agree: between these two systems the sheet does not change the result.
    const ProgramRun s = Cli("566446.108 2529618.096 0\\n566446.108 2529618.096 1000\\n",
                             "convert --from TM07 --to EGSA");
    // The result file (after its heading) holds the same points as the
    // plain conversion with heights.
    EXPECT_TRUE(Contains(r.out, "1 566296.536 4529332.305")) << r.out;
    EXPECT_TRUE(Contains(s.out, "1 566296.536 4529332.305")) << s.out;
    // Adding 3 steps over the newline, the number 2 and the space. The 22 characters after that
    // are one coordinate pair: 10 for X, a space and 11 for Y. Stopping there keeps the line
    // ending out of the comparison.
    EXPECT_TRUE(Contains(r.out, "2 " + s.out.substr(s.out.find("\n2 ") + 3, 22))) << r.out << s.out;
}

// The HEPOS steps read their grids and nothing else: a file split among
// threads gives the bytes of the one-thread run (several blocks of parts,
// heights varying, so every part's interpolation and height term count).
TEST(HeposCli, PointFileOnEveryThreadGivesTheBytesOfOne) {
    tessaro::testing::TempFolder folder;
    std::string points = "\xD3\xF5\xF3\xF4\x41 TM07\r\n\xD3\xF5\xF3\xF4\x42 EGSA 20\r\n";
    char line[80];
    // The points form 200 columns by 200 rows, from 556000.125 to 575362.825 in X and from
    // 2519000.5 to 2539238.8 in Y. They have to stay inside the correction grids. Heights repeat
    // every 900 points, out of step with the rows.
    for (int i = 0; i < 40000; ++i) {
        std::snprintf(line, sizeof line, "%.3f %.3f %d\r\n", 556000.125 + (i % 200) * 97.3, 2519000.5 + (i / 200) * 101.7,
                      i % 900);
        points += line;
    }
    const fs::path file = folder.Write("rtk.txt", points);
    const std::string one = (folder / "one.txt").string(), every = (folder / "every.txt").string();
    const std::string cli = "'" TESSARO_CLI "' convert '" + file.string() + "' --quiet -o ";
    const ProgramRun oneRun = Shell(cli + "'" + one + "' --threads 1");
    ASSERT_EQ(oneRun.status, 0) << oneRun.out;
    const ProgramRun everyRun = Shell(cli + "'" + every + "' --threads 256");
    ASSERT_EQ(everyRun.status, 0) << everyRun.out;
    auto bytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string a = bytes(one), b = bytes(every);
    // Two empty files would also be equal, so the count comes first: more than 40000 line ends
    // means a heading as well as every point.
    EXPECT_GT(std::count(a.begin(), a.end(), '\n'), 40000);
    EXPECT_TRUE(a == b) << "the results differ";
}

// The program is copied along with its data because it reads the grids from its own folder.
// Damaging the copy leaves the build's grids whole for the other tests.
TEST(HeposCli, DamagedGridIsToldOnceAndItsPointsHaveNoResult) {
    tessaro::testing::TempFolder folder;
    for (const char* name : {"tessaro-cli", "Egsa_Enc.Dat", "Egsa_Enc.Key", "Egsa_Enc.Sum", "Settings.ini",
                             "Hepos_East.grd", "Hepos_North.grd"}) {
        fs::copy_file(fs::path(TESSARO_BIN_DIR) / name, folder / name);
    }
    {
        // Opening for both reading and writing keeps the contents, so `put` replaces one byte and
        // the length stays the same. Only a check of the contents can notice that. The inner block
        // closes the stream, which puts the change on disk before the program runs.
        std::fstream f(folder / "Hepos_North.grd", std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(1000);
        f.put('9');
    }
    const std::string cli = (folder / "tessaro-cli").string();
    const ProgramRun r = Cli("566446.108 2529618.096\\n", "convert --from TM07 --to EGSA", cli);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_TRUE(Contains(r.out, "SHA-256")) << r.out;
    EXPECT_TRUE(Contains(r.out, "Hepos_North.grd")) << r.out;
    EXPECT_TRUE(Contains(r.out, "has no result")) << r.out;
    // TM07 <-> HTRS07 does not need the grids.
    EXPECT_EQ(Cli("566446.108 2529618.096\\n", "convert --from TM07 --to HTRS07", cli).status, 0);
}

}  // namespace

// Standard input converts a block of points while the next is read: what the
// input says after a block must still come after that block's own message,
// and nothing of the result may be written when either fails.
TEST(HeposCli, MessagesKeepTheirOrderAcrossBlocksOfStandardInput) {
    const std::string good = "566446.108 2529618.096\n";
    std::string many;
    // At 23 bytes a line this is about 1.6 MB, too long for the command line that `Cli` builds.
    // The input therefore goes through a file, with real newlines instead of `\\n`.
    for (int i = 0; i < 70000; ++i) many += good;
    struct Case {
        const char* name;
        std::string input;
        const char* told;
        const char* untold;
    };
    const Case cases[] = {
        {"a point without a result, then a bad number in the next block", "30000 2529618\n" + many + "x y\n",
         "point 1 has no result", "line 70002"},
        {"a bad number in the second block", many + "x y\n", "line 70001", "has no result"},
        {"a line of four values in the second block", many + "1 2 3 4\n", "line 70001: expected", "has no result"},
        {"a point without a result in the second block", many + "30000 2529618\n" + good,
         "point 70001 has no result", "line 7000"},
        {"a point without a result, then a bad number close after it", good + "30000 2529618\n" + good + "x y\n",
         "point 2 has no result", "line 4"},
    };
    tessaro::testing::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path in = folder.Write("in.txt", c.input);
        const ProgramRun r = Shell("'" + std::string(TESSARO_CLI) + "' convert --from TM07 --to EGSA < '" + in.string() + "'");
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(Contains(r.out, c.told)) << r.out.substr(0, 300);
        EXPECT_FALSE(Contains(r.out, c.untold)) << r.out.substr(0, 300);
        // A result line starts with its point number, so the first one would begin with "1 "
        // either at the very start or after a newline. Messages such as "point 1 has" do not
        // match.
        EXPECT_FALSE(Contains(r.out, "\n1 ") || r.out.rfind("1 ", 0) == 0) << "a result was written";
    }
}
