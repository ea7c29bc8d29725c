// tessaro-cli with the table file and key file the build puts beside it.
#include "cli/convert_command.h"
#include "cli/sheet_table.h"
#include "cli_runner.h"
#include "data/testing/temp_folder.h"

#include <gtest/gtest.h>

namespace tessaro::cli {
namespace {

using testing::RunWith;

SheetTableOpener InstalledIn(const std::string& folder) {
    return [folder](std::ostream& err) { return OpenInstalledSheetTable(folder, err); };
}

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

TEST(CliInstalledTable, WithoutATableFileThereIsNoGrid) {
    tessaro::testing::TempFolder empty;
    const auto r = RunWith({"convert", "--from", "HATT", "37.75", "-0.25", "--to", "EGSA", "20"}, "0 0\n",
                           InstalledIn(empty.Path().string()));
    EXPECT_EQ(r.code, kExitNoTable);
    EXPECT_NE(r.err.find("Δεν βρέθηκε το αρχείο:\n" + (empty.Path() / "Egsa_Enc.Dat").string() + "!"),
              std::string::npos)
        << r.err;
}

}  // namespace
}  // namespace tessaro::cli
