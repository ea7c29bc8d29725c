/*
 * Runs the whole convert command on text in memory and checks its exit code, its output and its
 * messages together. Expected values are either plain numbers known beforehand or come from
 * calling the core's projections directly, so what is tested is how the command reads, chains and
 * prints, not how accurate the projections are. Tests that reach the grid pass a table of one
 * sheet whose polynomial is a plain shift, which lets results be checked by adding or subtracting.
 * The last test compares lines of a long run with runs of a single point.
 */
#include "cli/convert_command.h"
#include "cli/exchange_formats.h"
#include "cli_runner.h"
#include "core/bessel_constants.h"
#include "core/hatt_projection.h"
#include "core/service_region.h"
#include "core/system_kind.h"
#include "core/tm3_projection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace tessaro::cli {
namespace {

using testing::RunWith;

// A coefficient table of one sheet (code 6432, "ΘΗΒΑ") whose polynomial
// shifts Hatt coordinates by (400000, 4200000).
class OneSheetTable : public CliSheetTable, public SheetCoefficientSource {
public:
    // Fills in the sheet's Hatt origin, 38.25 N and half a degree west of Athens, which the chain
    // uses on its way to or from the grid. The text of the box for an unknown sheet is what the
    // failure cases look for.
    bool FindSheet(const std::string& text, SystType& finalSet, Prompter& prompter) override {
        if (text != "6432" && text != "ΘΗΒΑ") {
            prompter.ShowMessage("no sheet " + text, IconKind::Warning, ButtonSet::Cancel);
            return false;
        }
        finalSet.Fo = 38.25L;
        finalSet.Lo = -0.5L;
        finalSet.Kod = 6432;
        finalSet.Periox = "ΘΗΒΑ";
        return true;
    }
    // The table is its own coefficient source, so the reference is good for as long as the table
    // lives.
    SheetCoefficientSource& Coefficients() override { return *this; }
    bool LocateSheetByCode(std::int32_t code, SheetCoefficients& out) override {
        if (code != 6432) return false;
        out = SheetCoefficients{};
        // The terms used are the constant and the factors of x and y: the first row gives 400000 +
        // x, the second 4200000 + y.
        out.a = {400000, 1, 0, 0, 0, 0};
        out.b = {4200000, 0, 1, 0, 0, 0};
        return true;
    }
};

// Each call makes a new table, so runs share no state.
SheetTableOpener OneSheet() {
    return [](std::ostream&) { return std::make_unique<OneSheetTable>(); };
}

TEST(CliConvert, HelpDocumentsUsageAndExitCodes) {
    const auto r = RunWith({"--help"}, "");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("tessaro-cli convert --from SYSTEM --to SYSTEM"), std::string::npos);
    EXPECT_NE(r.out.find("Exit status"), std::string::npos);
    EXPECT_EQ(RunWith({}, "").code, kExitUsage);
    EXPECT_EQ(RunWith({"frobnicate"}, "").code, kExitUsage);
    // The usage lines offer --format only where the build takes it.
    const std::string usage = r.out.substr(0, r.out.find("\n\n"));
    // Looks just at the text before the first blank line and compares it with what the build
    // reports, so the test holds with and without the exchange formats.
    EXPECT_EQ(usage.find("[--format") != std::string::npos, HasExchangeFormats()) << usage;
}

TEST(CliConvert, OriginOfTheZoneAndBack) {
    // 34 N on the Athens meridian is the origin of zone 0. The runs here also cover a system given
    // as separate words and as one argument, "UTM 0".
    const auto r = RunWith({"convert", "--from", "BESSEL", "--to", "UTM", "0"}, "34 23.71633889\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "1 200000.000 0.000\n");

    const auto back = RunWith({"convert", "--from", "UTM 0", "--to", "BESSEL"}, "200000 0\n");
    // 0.71633889 degrees are 42.9803334 minutes, and 0.9803334 minutes are 58.82000 seconds.
    EXPECT_EQ(back.out, "1 34o 00΄ 23o 42΄ 58.82000\"\n");
    const auto dec = RunWith(
        {"convert", "--from", "UTM", "0", "--to", "BESSEL", "--angles", "decimal", "--decimals", "8"},
        "200000 0\n");
    EXPECT_EQ(dec.out, "1 34.00000000 23.71633889\n");
}

TEST(CliConvert, WritesWhatTheChainComputes) {
    // Either decimal mark, comments and blank lines in the input.
    const std::string input = "$ two points\n312456.78 4234567.89\n\n312500,10\t4234600,20\r\n";
    const auto r = RunWith(
        {"convert", "--from", "UTM", "3", "--to", "HATT", "38", "15", "-0", "30", "--decimals", "4"},
        input);
    ASSERT_EQ(r.code, 0) << r.err;
    // The same steps as the command's chain, in the same `real` type and printed with the same
    // four decimals, so the texts can be compared exactly. The origin 38 15 -0 30 is 38.25, -0.5,
    // which also proves that the minus of "-0" is kept.
    real phi, lambda, x1, y1, x2, y2;
    UtmToBessel(phi, lambda, 312456.78L, 4234567.89L, 0, 3);
    BesselToHatt(x1, y1, phi, lambda, 38.25L, -0.5L);
    UtmToBessel(phi, lambda, 312500.10L, 4234600.20L, 0, 3);
    BesselToHatt(x2, y2, phi, lambda, 38.25L, -0.5L);
    char expected[200];
    std::snprintf(expected, sizeof expected, "1 %.4Lf %.4Lf\n2 %.4Lf %.4Lf\n", x1, y1, x2, y2);
    EXPECT_EQ(r.out, expected);
    // These points lie near 72 N, thousands of kilometres from the sheet:
    // converted, with the warning.
    OutOfRegionCount outside;
    outside.Note(2, OutsideMark(skHatt));
    outside.Note(4, OutsideMark(skHatt));
    std::string warning = OutOfRegionWarning(outside, "σειρά");
    // StreamPrompter turns carriage returns into new lines and ends the box with one more, so the
    // expected text gets the same.
    std::replace(warning.begin(), warning.end(), '\r', '\n');
    EXPECT_EQ(r.err, warning + "\n");
    // 440 km north of 34 N is close to 38 N, near the sheet's origin, so nothing is told on
    // standard error.
    const auto near = RunWith({"convert", "--from", "UTM", "0", "--to", "HATT", "38", "00", "-0", "00"},
                              "200000 440000\n");
    EXPECT_EQ(near.code, 0);
    EXPECT_EQ(near.err, "");
}

TEST(CliConvert, TheRegionWarningCoversTheSetsTheChainPassesThrough) {
    // UTM -> grid passes through the Hatt system of the sheet (origin 38.25 N,
    // 0.5 W of Athens); line 2 lies 300 km north of that origin, well inside
    // the UTM zone: only the intermediate Hatt set is out, and it is named.
    const auto r = RunWith({"convert", "--from", "UTM", "0", "--to", "EGSA", "ΘΗΒΑ"},
                           "156000 472000\n156000 772000\n", OneSheet());
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err,
              "Προσοχή: 1 σημείο βρίσκεται πολύ έξω από την περιοχή για την οποία έχουν γίνει οι σειρές "
              "(το πρώτο στη 2η σειρά), στο σύστημα HATT (ενδιάμεσο).\nΜετατράπηκαν, αλλά με μικρότερη ακρίβεια.\n");
    EXPECT_NE(r.out.find("\n2 "), std::string::npos) << "converted all the same";
}

TEST(CliConvert, GridAsTheInitialSystemGoesBackThroughItsSheet) {
    // The sheet shifts Hatt by (400000, 4200000); its origin is 38.25, -0.5.
    const auto hatt = RunWith({"convert", "--from", "EGSA", "ΘΗΒΑ", "--to", "HATT", "38", "15", "-0", "30"},
                              "412345.5 4176543.25\n", OneSheet());
    ASSERT_EQ(hatt.code, 0) << hatt.err;
    // 412345.5 - 400000 = 12345.5 and 4176543.25 - 4200000 = -23456.75. The target has the sheet's
    // own origin, so the Hatt values come out unchanged.
    EXPECT_EQ(hatt.out, "1 12345.500 -23456.750\n");

    const auto bessel = RunWith({"convert", "--from", "EGSA 6432", "--to", "BESSEL", "--angles", "decimal",
                                 "--decimals", "9"},
                                "400000 4200000\n", OneSheet());
    ASSERT_EQ(bessel.code, 0) << bessel.err;
    // The grid point (400000, 4200000) is Hatt (0, 0), the sheet's origin itself: longitude
    // 23.71633889 - 0.5 = 23.21633889.
    EXPECT_EQ(bessel.out, "1 38.250000000 23.216338890\n");

    // Another origin: through Bessel, as the chain computes it.
    const auto other = RunWith({"convert", "--from", "EGSA", "6432", "--to", "HATT", "38", "0"},
                               "400000 4200000\n", OneSheet());
    ASSERT_EQ(other.code, 0) << other.err;
    real x, y;
    // The point's longitude counts from Greenwich, hence kAthens - 0.5, while the origin's counts
    // from Athens, hence 0.
    BesselToHatt(x, y, 38.25L, bessel::kAthens - 0.5L, 38, 0);
    char expected[100];
    std::snprintf(expected, sizeof expected, "1 %.3Lf %.3Lf\n", x, y);
    EXPECT_EQ(other.out, expected);
}

TEST(CliConvert, FailuresWriteNothing) {
    // `errPart` need only occur somewhere in the messages; where it spans two lines it also fixes
    // their order, the number's own message before the command's line.
    struct Case {
        std::vector<std::string> args;
        std::string input;
        int code;
        std::string errPart;
    };
    // A command line that does not read ends with kExitUsage; one that reads but cannot be carried
    // out, for its systems, its sheet or its points, ends with kExitFailed. Several inputs have a
    // good first line, to show that its result is held back when the second fails.
    const Case cases[] = {
        {{"convert", "--from", "BESSEL", "--to", "BESSEL"}, "38 23\n", kExitFailed,
         "H Μετατροπή απο το σύστημα Bessel πάλι σε Bessel\nδεν έχει νόημα\n"},
        {{"convert", "--from", "EGSA", "6432", "--to", "EGSA", "6432"}, "1 2\n", kExitFailed,
         "Η μετατροπή απο ΕΓΣΑ πάλι σε ΕΓΣΑ\nδεν έχει νόημα\n"},
        {{"convert", "--from", "EGSA", "9999", "--to", "BESSEL"}, "1 2\n", kExitFailed, "no sheet 9999"},
        {{"convert", "--from", "UTM", "0", "--to", "BESSEL"}, "200000 1\n200000 1,2.3.4\n",
         kExitFailed, "Error in transofmation of 1,2.3.4 to decimal number!\ntessaro-cli: line 2"},
        {{"convert", "--from", "UTM", "0", "--to", "BESSEL"}, "200000 1\n200000\n", kExitFailed,
         "line 2: expected two values"},
        {{"convert", "--from", "UTM", "0", "--to", "BESSEL"}, "200000 1e30\n", kExitFailed,
         "Error in transofmation of 1e30 to decimal number!\ntessaro-cli: line 1"},
        {{"convert", "--from", "UTM", "0", "--to", "EGSA", "9999"}, "1 2\n", kExitFailed,
         "no sheet 9999"},
        {{"convert", "--from", "UTM", "--to", "BESSEL"}, "", kExitUsage, "--from: UTM takes"},
        {{"convert", "--from", "UTM", "0"}, "", kExitUsage, "needs --from SYSTEM and --to SYSTEM"},
        {{"convert", "--from", "UTM", "0", "--to", "BESSEL", "--decimals", "x"}, "", kExitUsage,
         "--decimals"},
        {{"convert", "--from", "UTM", "0", "--to", "BESSEL", "--angles", "rad"}, "", kExitUsage,
         "--angles"},
        {{"convert", "--from", "UTM", "0", "--to", "BESSEL", "--fast"}, "", kExitUsage,
         "unknown option"},
    };
    for (const Case& c : cases) {
        // Every case gets the table, so a grid case fails for the reason it tests and not with
        // kExitNoTable.
        const auto r = RunWith(c.args, c.input, OneSheet());
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_EQ(r.out, "") << r.err;
        EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
    }
}

TEST(CliConvert, GridThroughTheSheetTable) {
    const auto r = RunWith({"convert", "--from", "HATT", "38.25", "-0.5", "--to", "EGSA", "ΘΗΒΑ"},
                           "1000.5 -2000.25\n");
    // Without a third argument RunWith passes a null opener, and a chain to the grid then ends
    // with a code of its own.
    ASSERT_EQ(r.code, kExitNoTable) << "no table given";

    const auto g = RunWith({"convert", "--from", "HATT", "38.25", "-0.5", "--to", "EGSA", "ΘΗΒΑ"},
                           "1000.5 -2000.25\n", OneSheet());
    EXPECT_EQ(g.code, 0) << g.err;
    // 1000.5 + 400000 = 401000.5 and -2000.25 + 4200000 = 4197999.75.
    EXPECT_EQ(g.out, "1 401000.500 4197999.750\n");
}

TEST(CliConvert, NoPointsStillChecksTheSystems) {
    // Empty input is a success, yet the pair Bessel to Bessel is still refused, so the systems
    // have to be checked even when no point arrives.
    EXPECT_EQ(RunWith({"convert", "--from", "UTM", "0", "--to", "BESSEL"}, "").code, kExitOk);
    EXPECT_EQ(RunWith({"convert", "--from", "BESSEL", "--to", "BESSEL"}, "").code, kExitFailed);
}

}  // namespace
}  // namespace tessaro::cli

namespace tessaro::cli {
namespace {

// More points than one block on several threads: the numbering and the order
// run on across blocks and parts, and a failure after the first blocks still
// leaves standard output empty.
TEST(CliConvert, StreamsBlocksInOrderAndALateFailureWritesNothing) {
    const std::vector<std::string> args = {"convert", "--from", "UTM", "0", "--to", "BESSEL", "--angles", "decimal",
                                           "--decimals", "12"};
    const int count = 150000;
    // Eastings run from 150000 to 249900 in steps of 100 m and start again every 1000 points,
    // while northings grow by 10 m a point, so no two points are equal and a swapped line would
    // show. Point 65537 is 203700 655370.
    auto point = [](int i) { return std::to_string(150000 + i % 1000 * 100) + " " + std::to_string(10 * i) + "\n"; };
    std::string input;
    for (int i = 1; i <= count; ++i) input += point(i);

    const auto all = RunWith(args, input);
    ASSERT_EQ(all.code, 0) << all.err;
    std::vector<std::string> lines;
    // Takes a line only when its newline is found, so an unfinished last line would be missing
    // from the count.
    for (std::size_t from = 0, end; (end = all.out.find('\n', from)) != std::string::npos; from = end + 1) {
        lines.push_back(all.out.substr(from, end - from));
    }
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(count));
    // The first and last points, and points on both sides of 65536 and of 131072, where a slip in
    // order or numbering between blocks would show.
    for (int i : {1, 4096, 65536, 65537, 131072, 131073, count}) {
        const auto one = RunWith(args, point(i));
        ASSERT_EQ(one.code, 0);
        // A run of one point numbers it 1. Leaving out that digit and the final newline, two
        // characters in all, keeps the values, and the point's own number goes in front.
        EXPECT_EQ(lines[static_cast<std::size_t>(i - 1)], std::to_string(i) + one.out.substr(1, one.out.size() - 2))
            << "point " << i;
    }

    struct Late {
        std::string tail;
        std::string errPart;
    };
    for (const Late& late : {Late{"1 2 3\n", "line 150001: expected two values"},
                             Late{"200000 1e30\n", "Error in transofmation of 1e30 to decimal number!\ntessaro-cli: line 150001"}}) {
        const auto r = RunWith(args, input + late.tail);
        EXPECT_EQ(r.code, kExitFailed);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(late.errPart), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace tessaro::cli
