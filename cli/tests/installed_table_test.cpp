// tessaro-cli with the table file and key file the build puts beside it.
#include "cli/convert_command.h"
#include "cli/sheet_table.h"
#include "cli_runner.h"
#include "core/bessel_constants.h"
#include "core/number_format.h"
#include "core/tm3_projection.h"
#include "data/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tessaro::cli {
namespace {

using testing::RunWith;

// The folder is captured by value because the opener runs later, when the caller's string, often a
// temporary, may be gone.
SheetTableOpener InstalledIn(const std::string& folder) {
    return [folder](std::ostream& err) { return OpenInstalledSheetTable(folder, err); };
}

// The point 0 0 is the sheet's own origin, so the expected pair is where that origin falls on the
// grid. Naming the sheet by area or by code 20 must give identical text.
TEST(CliInstalledTable, ConvertsToTheGridThroughTheShippedSheet) {
    const auto byName = RunWith({"convert", "--from", "HATT", "37.75", "-0.25", "--to", "EGSA", "Αθήναι-Πειραιεύς"},
                                "0 0\n", InstalledIn(TESSARO_BIN_DIR));
    EXPECT_EQ(byName.code, kExitOk) << byName.err;
    EXPECT_EQ(byName.out, "1 452996.010 4178032.260\n");
    EXPECT_EQ(byName.err, "");

    const auto byCode = RunWith({"convert", "--from", "HATT", "37.75", "-0.25", "--to", "EGSA", "20"}, "0 0\n",
                                InstalledIn(TESSARO_BIN_DIR));
    EXPECT_EQ(byCode.out, byName.out);
}

// Doubtful figures do not stop the conversion: the run succeeds and the result goes to `out`. The
// warning, with the sheet's name and the figure in question, goes to `err`, where it cannot mix
// with the coordinates.
TEST(CliInstalledTable, WarnsOnStandardErrorForASheetWithDoubtfulFigures) {
    const auto r = RunWith({"convert", "--from", "HATT", "36.75", "-1.25", "--to", "EGSA", "Γύθειον"}, "0 0\n",
                           InstalledIn(TESSARO_BIN_DIR));
    EXPECT_EQ(r.code, kExitOk) << r.err;
    EXPECT_NE(r.out.find("1 "), std::string::npos);
    EXPECT_NE(r.err.find("\"Γύθειον\""), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("0.0209876"), std::string::npos) << r.err;
}

TEST(CliInstalledTable, AnUnknownSheetFailsWithTheTablesMessage) {
    const auto r = RunWith({"convert", "--from", "HATT", "36.75", "-1.25", "--to", "EGSA", "391"}, "0 0\n",
                           InstalledIn(TESSARO_BIN_DIR));
    EXPECT_EQ(r.code, kExitFailed);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("Δεν υπάρχει φύλο χάρτου με κωδικό 391"), std::string::npos) << r.err;
}

// The command line is the one that works with code 20 above, so only the empty folder can cause
// the failure. It has an exit code of its own, and the message gives the full path that was tried.
TEST(CliInstalledTable, WithoutATableFileThereIsNoGrid) {
    tessaro::testing::TempFolder empty;
    const auto r = RunWith({"convert", "--from", "HATT", "37.75", "-0.25", "--to", "EGSA", "20"}, "0 0\n",
                           InstalledIn(empty.Path().string()));
    EXPECT_EQ(r.code, kExitNoTable);
    EXPECT_NE(r.err.find("Δεν βρέθηκε το αρχείο:\n" + (empty.Path() / "Egsa_Enc.Dat").string() + "!"),
              std::string::npos)
        << r.err;
}

// The Athens-Piraeus block: origin 37 45', 0 15' west of Athens, shared by
// four sheets of the shipped table.
TEST(CliSheets, ListsTheSheetsOfThePointsBlockFromEverySystem) {
    const real phi = 37.8L, lambda = bessel::kAthens - 0.1L;  // inside the block, off its origin
    real e = 0, n = 0;
    BesselToUtm(e, n, phi, lambda, 0, 0);
    // These are not all the same point and need only lie in one block: the second is an offset
    // from the sheet's origin and the third is the origin itself. The third also passes the system
    // and its origin as a single argument, where the others use separate words.
    const std::vector<std::vector<std::string>> froms = {
        {"BESSEL", "37.8", FormatNumber(lambda, 9)},
        {"HATT", "37.75", "-0.25", "-8800", "5550"},
        {"HATT 37 45 -0 15", "0", "0"},
        {"UTM", "0", FormatNumber(e, 3), FormatNumber(n, 3)},
    };
    std::string first;
    for (const auto& words : froms) {
        std::vector<std::string> args{"sheets", "--from"};
        args.insert(args.end(), words.begin(), words.end());
        const auto r = RunWith(args, "", InstalledIn(TESSARO_BIN_DIR));
        SCOPED_TRACE(words.front());
        EXPECT_EQ(r.code, kExitOk) << r.err;
        for (const char* line : {"   6  Αγ.Μαρίνα ", "  20  Αθήναι-Πειραιεύς  37o 45΄ / -0o 15΄ ", " 210  Μέγαρα ",
                                 " 212  Μέθανα "})
            EXPECT_NE(r.out.find(line), std::string::npos) << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 5) << r.out;  // a heading and four sheets
        // The first listing becomes the reference, so its own comparison is trivially true. Each
        // later system must then reproduce it byte for byte.
        if (first.empty()) first = r.out;
        EXPECT_EQ(r.out, first);
    }
}

TEST(CliSheets, SaysWhichSheetsHaveDoubtfulFigures) {
    const auto r = RunWith({"sheets", "--from", "HATT", "36.75", "-1.25", "0", "0"}, "", InstalledIn(TESSARO_BIN_DIR));
    EXPECT_EQ(r.code, kExitOk) << r.err;
    const auto gytheion = r.out.find("Γύθειον");
    ASSERT_NE(gytheion, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("doubtful", gytheion), std::string::npos);
    // The search starts at the end of the Γύθειον line, so a sheet listed after it must not be
    // marked doubtful. The check above has already found the mark at or after the name.
    EXPECT_EQ(r.out.find("doubtful", r.out.find('\n', gytheion)), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("sound"), std::string::npos) << r.out;
}

TEST(CliSheets, RefusesWhatItCannotPlace) {
    tessaro::testing::TempFolder empty;
    // The first case is a valid point in a block without a sheet. Latitude 34.3 belongs to the
    // origin 34.25, which is 34o 15΄. Longitude 20.0 is about 3.72 degrees west of Athens and
    // belongs to -3.75, which is -3o 45΄. The last case has a correct command line, so that the
    // empty folder is what makes it fail.
    struct Case {
        std::vector<std::string> args;
        std::string tableFolder;
        int code;
        const char* says;
    } cases[] = {
        {{"sheets", "--from", "BESSEL", "34.3", "20.0"}, TESSARO_BIN_DIR, kExitFailed, "no sheet of the table has its origin at 34o 15΄ / -3o 45΄"},
        {{"sheets", "BESSEL", "38", "23"}, TESSARO_BIN_DIR, kExitUsage, "sheets needs --from SYSTEM X Y"},
        {{"sheets", "--from", "BESSEL", "38"}, TESSARO_BIN_DIR, kExitUsage, "sheets needs --from SYSTEM X Y"},
        {{"sheets", "--from", "BESSEL", "38", "x"}, TESSARO_BIN_DIR, kExitUsage, "X and Y must be numbers"},
        {{"sheets", "--from", "MERCATOR", "38", "23"}, TESSARO_BIN_DIR, kExitUsage, "--from"},
        {{"sheets", "--from", "BESSEL", "38", "23", "--to", "UTM"}, TESSARO_BIN_DIR, kExitUsage, "unknown option"},
        {{"sheets", "--from", "BESSEL", "38", "23"}, empty.Path().string(), kExitNoTable, "needs the coefficient table"},
    };
    for (const Case& c : cases) {
        const auto r = RunWith(c.args, "", InstalledIn(c.tableFolder));
        SCOPED_TRACE(c.says);
        EXPECT_EQ(r.code, c.code) << r.err;
        // A refusal must leave standard output empty, so that a script reading the listing does
        // not take a message for a sheet.
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace tessaro::cli
