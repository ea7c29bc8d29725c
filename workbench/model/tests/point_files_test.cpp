/*
 * Runs the import of point files, the saving of jobs and the export of results on fixture files
 * and a temporary folder, and checks the grid, the two system sets, the heights and the messages.
 * WorkbenchFiles drives the workbench and asks the sheet table for origins, while the scripted
 * prompter supplies answers and records what was shown. Recorded messages pile up over the calls
 * of a test, so a test that opens several files clears them or counts on the sum. Heights and
 * points are indexed from 1, in step with the grid rows.
 */
#include "core/number_format.h"
#include "core/system_kind.h"
#include "core/testing/scripted_prompter.h"
#include "data/testing/read_only_folder.h"
#include "data/testing/regional_sample.h"
#include "data/testing/temp_folder.h"
#include "data/text/text_file.h"
#include "data/text/windows1253.h"
#include "workbench/model/point_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace tessaro {
namespace {

using testing::RegionalSampleScope;
using testing::ScriptedPrompter;
using testing::TempFolder;

// Tests append "/" to this text to get the remembered folder, so it is expected without a closing
// slash.
const std::filesystem::path kFixtures = TESSARO_FIXTURES;

// A coefficient table of one sheet, code 123.
class OneSheet : public SheetLookup {
public:
    // Keeps a reference to the prompter, which therefore has to outlive the table.
    explicit OneSheet(Prompter& p) : p_(p) {}
    bool OriginByArea(const std::string&, std::string&, std::string&) override { return false; }
    // Records the text before matching it, so failed lookups are listed in asked too. A hit fills
    // the origin, code and area but leaves Kind to the caller; a miss shows a warning and leaves
    // the set untouched.
    void FindSheet(const std::string& text, SystType& finalSet) override {
        asked.push_back(text);
        if (text == "123") {
            finalSet.Fo = 38.25L;
            finalSet.Lo = -0.5L;
            finalSet.Kod = 123;
            finalSet.Periox = "ΑΘΗΝΑΙ";
        } else {
            p_.ShowMessage("Δεν υπάρχει φύλο χάρτου με κωδικό " + text, IconKind::Warning, ButtonSet::Cancel);
        }
    }
    std::vector<std::string> asked;

private:
    Prompter& p_;
};

class PointFilesTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, not of this list. The separators come
    // first so that they are in force when the workbench is built; the prompter precedes the table
    // and the workbench, and files_ comes last because it uses both of those.
    PointFilesTest() : regional_("1,500.3"), sheets_(prompter_), wb_(prompter_), files_(wb_, sheets_) {
        files_.Settings = DefaultSettings();
        wb_.Session().SetProgramFolder(dir_.Path().string());
    }

    SystType& Initial() { return wb_.Sets().InitialSet; }
    SystType& Final() { return wb_.Sets().FinalSet; }
    std::string Cell(int c, int r) { return std::string(wb_.HG().Cell(c, r)); }

    RegionalSampleScope regional_;
    TempFolder dir_;
    ScriptedPrompter prompter_;
    OneSheet sheets_;
    Workbench wb_;
    WorkbenchFiles files_;
};

// The same example is read from two files, the second with a name that says UTF-8, and must give
// the same result. Both passes use one workbench, so a Count that stays at 2 also shows that an
// import replaces the earlier points instead of adding to them.
TEST_F(PointFilesTest, FiveLineExampleGivesTwoUtmPointsAndAHattTarget) {
    for (const char* name : {"five_lines.txt", "five_lines_utf8.txt"}) {
        SCOPED_TRACE(name);
        prompter_.shown.clear();
        ASSERT_TRUE(files_.OpenActExecute(kFixtures / name));
        // The text after << is evaluated only when the check fails, that is when a message was
        // shown, so Texts()[0] exists whenever it is read.
        EXPECT_TRUE(prompter_.shown.empty()) << prompter_.Texts()[0];
        EXPECT_EQ(Initial().Kind, skUTM);
        EXPECT_EQ(Initial().Lo, 3);
        EXPECT_EQ(Initial().Fo, 0);
        EXPECT_EQ(Initial().Count, 2);
        EXPECT_EQ(Final().Kind, skHatt);
        EXPECT_EQ(Final().Fo, 38.25L);
        EXPECT_EQ(Final().Lo, -0.5L);

        EXPECT_EQ(Cell(0, 1), "1");
        // Coordinates are shown with grouped thousands, three decimals and one closing blank.
        // Numbers shorter than ten characters are padded on the left, as in "     1.000 " further
        // down.
        EXPECT_EQ(Cell(1, 1), "312,456.780 ");
        EXPECT_EQ(Cell(2, 1), "4,234,567.890 ");
        EXPECT_EQ(Cell(1, 2), "312,500.100 ");
        EXPECT_EQ(Cell(2, 2), "4,234,600.200 ");
        // The heights left the grid for the list.
        EXPECT_EQ(Cell(3, 1), "");
        EXPECT_EQ(files_.Heights.size(), 102u);
        // The first point's height is 120.5. The second point's line ends after Y, so its slot
        // reads 0.
        EXPECT_EQ(files_.Heights[1], 120.5L);
        EXPECT_EQ(files_.Heights[2], 0);

        // One heading row and two points.
        EXPECT_EQ(wb_.HG().RowCount(), 3);
        EXPECT_EQ(wb_.Job().Sp1(), 2);
        EXPECT_EQ(wb_.Job().Label4(), std::string("Αρχείο ") + name);
        EXPECT_EQ(wb_.Session().LastLoadPath(), kFixtures.string() + "/");
        // The line is kept as the file has it, with decimal commas, while the cell for the same X
        // shows 312,500.100 under the separators in force.
        EXPECT_EQ(files_.LastImportLine(), "312500,10 4234600,20");
        // Headings of UTM → Bessel → Hatt.
        EXPECT_EQ(wb_.HG().ColCount(), 7);
        EXPECT_EQ(wb_.HG().BandText(1), "UTM\r(λο=3.000)");
        // The angles are split into degrees and minutes: 38.25 gives 38o 15΄. For -0.5 the degrees
        // are zero, so the minus sign has to be written before the 00 or it would be lost.
        EXPECT_EQ(wb_.HG().BandText(3), "HATT\r(φο=38o 15΄  λο=-00o 30΄)");
    }
}

TEST_F(PointFilesTest, SemicolonFileWithNames) {
    files_.Settings.ImpSep = U';';
    files_.Settings.ImpNames = true;
    ASSERT_TRUE(files_.OpenActExecute(kFixtures / "names_semicolon.txt"));
    EXPECT_TRUE(wb_.Job().ImportHasNames());
    EXPECT_EQ(Initial().Count, 2);
    EXPECT_EQ(Cell(0, 1), "P1");
    EXPECT_EQ(Cell(1, 1), "312,456.780 ");
    EXPECT_EQ(Cell(2, 1), "4,234,567.890 ");
    EXPECT_EQ(files_.Heights[1], 120.5L);
    // A name keeps its text whatever the decimal separator in force.
    EXPECT_EQ(Cell(0, 2), "A.1");
    // No initial system in the file: the question, answered No by default.
    EXPECT_EQ(prompter_.Texts(), std::vector<std::string>{kNoSourceSystemQuestion});
    // The unscripted answer is No, so the question is asked but the dialog for choosing a system
    // is not opened.
    EXPECT_EQ(prompter_.systemDialogRequests, 0);

    // Here the comma is the decimal mark and the point groups digits. The name A.1 has a point in
    // it, so it would show if names went through the number conversion.
    RegionalSampleScope comma("1.500,3");
    ASSERT_TRUE(files_.OpenActExecute(kFixtures / "names_semicolon.txt"));
    EXPECT_EQ(Cell(0, 2), "A.1");
}

TEST_F(PointFilesTest, RefusedLayoutsAreReportedAndSkipped) {
    ASSERT_TRUE(files_.OpenActExecute(kFixtures / "refused_layouts.txt"));
    EXPECT_EQ(prompter_.Texts(),
              (std::vector<std::string>{
                  "Λείπουν κάποιες στηλες στη 4η σειρά και θα αγνοηθεί\rΟι υπαρχουσες στήλες είναι οι:"
                  "312456.78 | 4234567.89 | 120.5 | ",
                  "Δεν αναγνωρίζεται ο κωδικός ABC στη σειρά 5",
                  "Η 6η σειρά έχει περισσότερες από 8 στήλες και θα αγνοηθεί",
                  "Λείπουν κάποιες στηλες στη 7η σειρά και θα αγνοηθεί\rΟι υπαρχουσες στήλες είναι οι:12 | ",
                  "Δεν αναγνωρίζεται συστημα \"XYZ\"",
              }));
    // These are notices, not questions: with Ok as the only button there is nothing to decide, and
    // the import goes on to the next line.
    for (const auto& m : prompter_.shown) EXPECT_EQ(m.buttons, ButtonSet::Ok);
    EXPECT_EQ(Initial().Kind, skBessel);
    // The unrecognised XYZ leaves the final set with the unknown kind instead of a system from
    // before.
    EXPECT_EQ(Final().Kind, kUnknownSystemKind);
    EXPECT_EQ(Initial().Count, 3);
    EXPECT_EQ(Cell(1, 1), "38o 15΄");
    EXPECT_EQ(Cell(2, 1), "23o 30΄");
    // Seconds are shown to five decimals when there are some; an angle of whole minutes, as in row
    // 1, is shown without them.
    EXPECT_EQ(Cell(1, 3), "38o 15΄ 20.50000\"");
    EXPECT_EQ(Cell(2, 3), "23o 30΄ 10.25000\"");
    EXPECT_EQ(files_.Heights[2], 100);
}

TEST_F(PointFilesTest, FourNumbersWithoutASystemAreAnglesAndTheSystemIsAskedFor) {
    // Yes to the question about the source system opens the system dialog once. The unscripted No
    // opens none.
    prompter_.script = {Answer::Yes};
    ASSERT_TRUE(files_.OpenActExecute(kFixtures / "four_numbers.txt"));
    // Four numbers are read as two pairs of degrees and minutes, here 38 15 and 23 30, and not as
    // X, Y and further columns.
    EXPECT_EQ(Cell(1, 1), "38o 15΄");
    EXPECT_EQ(Cell(2, 1), "23o 30΄");
    EXPECT_EQ(prompter_.shown.at(0).icon, IconKind::Warning);
    EXPECT_EQ(prompter_.shown.at(0).buttons, ButtonSet::YesNo);
    EXPECT_EQ(prompter_.systemDialogRequests, 1);
}

TEST_F(PointFilesTest, GridTargetLineLooksTheSheetUp) {
    ASSERT_TRUE(files_.OpenActExecute(kFixtures / "egsa_target.txt"));
    EXPECT_EQ(sheets_.asked, std::vector<std::string>{"123"});
    EXPECT_EQ(Final().Kind, skEgsa);
    EXPECT_EQ(Final().Kod, 123);
    EXPECT_EQ(Final().Periox, "ΑΘΗΝΑΙ");
    EXPECT_EQ(Initial().Kind, skHatt);
    EXPECT_EQ(Initial().Count, 1);

    // A sheet not in the table: the table's message, the import goes on.
    ASSERT_TRUE(files_.OpenActExecute(kFixtures / "unknown_sheet.txt"));
    // The messages were not cleared after the first open, so finding this one in front also shows
    // that the successful lookup raised none.
    EXPECT_EQ(prompter_.Texts().front(), "Δεν υπάρχει φύλο χάρτου με κωδικό 999");
    // The kind comes from the line in the file and not from the lookup, so it holds even when the
    // sheet is not found.
    EXPECT_EQ(Final().Kind, skEgsa);
    EXPECT_EQ(Initial().Count, 1);
}

TEST_F(PointFilesTest, GridSourceLineGivesTheInitialSetItsSheet) {
    ASSERT_TRUE(files_.OpenActExecute(kFixtures / "egsa_source.txt"));
    EXPECT_EQ(sheets_.asked, std::vector<std::string>{"123"});
    EXPECT_EQ(Initial().Kind, skEgsa);
    // FindSheet fills whichever set it is handed, whatever its parameter is called. For a source
    // line that has to be the initial set, and the code of the final set has to stay 0.
    EXPECT_EQ(Initial().Kod, 123);
    EXPECT_EQ(Initial().Fo, 38.25L);
    EXPECT_EQ(Initial().Periox, "ΑΘΗΝΑΙ");
    EXPECT_EQ(Initial().Count, 1);
    EXPECT_EQ(Final().Kind, skUTM);
    EXPECT_EQ(Final().Kod, 0) << "the final set keeps no sheet";
}

TEST_F(PointFilesTest, AFileWithOnlySystemLinesHasNoPoints) {
    ASSERT_TRUE(files_.OpenActExecute(kFixtures / "systems_only.txt"));
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_EQ(Initial().Count, 0);
    EXPECT_EQ(Initial().Lo, -3);
    EXPECT_EQ(Final().Kind, skBessel);
    // With no points the grid still has its heading row and one empty row, so RowCount is 2 while
    // the point count is 0.
    EXPECT_EQ(wb_.HG().RowCount(), 2);
    EXPECT_EQ(wb_.Job().Sp1(), 0);
}

TEST_F(PointFilesTest, ABadNumberEndsTheImportKeepingThePointsRead) {
    // The result is false although the first point is kept: false means that the import broke off,
    // not that nothing was read.
    EXPECT_FALSE(files_.OpenActExecute(kFixtures / "bad_number.txt"));
    // Two messages come in this order: the number conversion names the text it could not read,
    // then the import gives the line number and the whole line.
    EXPECT_EQ(prompter_.Texts(), (std::vector<std::string>{"Error in transofmation of 4x to decimal number!",
                                                           "Error In Line: 2\r3 4x"}));
    EXPECT_EQ(prompter_.shown[1].icon, IconKind::None);
    EXPECT_EQ(Initial().Count, 1);
    EXPECT_EQ(Cell(1, 1), "     1.000 ");
    // The grid, the point count, the source line and the headings follow
    // the points that were read: what is on screen is what Convert reads.
    EXPECT_EQ(wb_.HG().RowCount(), 2);
    EXPECT_EQ(wb_.Job().Sp1(), 1);
    EXPECT_EQ(wb_.Job().Label4(), "Αρχείο bad_number.txt");
    EXPECT_TRUE(wb_.HG().Visible());
    EXPECT_EQ(files_.Heights[1], 7);
}

TEST_F(PointFilesTest, StoppingAtAnUnreadableLineKeepsThePointsBefore) {
    // Yes means stop. The open still returns true, because a stop chosen by the user is no
    // failure, unlike a bad number.
    prompter_.script = {Answer::Yes};
    ASSERT_TRUE(files_.OpenActExecute(kFixtures / "stop.txt"));
    EXPECT_EQ(prompter_.shown.at(0).text, "Λάθος στην σειρά:\rbad\aline\r Να σταματήσει η εισαγωγή των δεδομένων;");
    EXPECT_EQ(Initial().Count, 1);
    EXPECT_EQ(files_.Heights[1], 5);

    prompter_.shown.clear();
    // No skips the unreadable line and reads on, so the point after it becomes point 2 with height
    // 6.
    prompter_.script = {Answer::No};
    ASSERT_TRUE(files_.OpenActExecute(kFixtures / "stop.txt"));
    EXPECT_EQ(Initial().Count, 2);
    EXPECT_EQ(files_.Heights[2], 6);
}

TEST_F(PointFilesTest, FilesThatAreNotPointFilesLeaveTheGridAlone) {
    // Gives the grid content that the failed opens below could destroy; with an empty grid the
    // checks on the count, cell and source line would show nothing.
    ASSERT_TRUE(files_.OpenActExecute(kFixtures / "five_lines.txt"));
    struct Case {
        std::filesystem::path path;
        std::string message;
    };
    const Case cases[] = {
        {kFixtures / "empty.txt", "Το αρχείο είναι κενό:\r" + (kFixtures / "empty.txt").string()},
        {kFixtures / "binary.dat", "Το αρχείο δεν είναι αρχείο κειμένου:\r" + (kFixtures / "binary.dat").string()},
        {kFixtures / "missing.txt", "Δεν ήταν δυνατό το άνοιγμα του αρχείου:\r" + (kFixtures / "missing.txt").string() +
                                        "\rNo such file or directory"},
    };
    for (const auto& c : cases) {
        prompter_.shown.clear();
        EXPECT_FALSE(files_.OpenActExecute(c.path));
        EXPECT_FALSE(files_.OpenLidraActExecute(c.path));
        // Each importer reports the failure once and in the same words, hence the same message
        // twice.
        EXPECT_EQ(prompter_.Texts(), (std::vector<std::string>{c.message, c.message}));
        EXPECT_EQ(Initial().Count, 2);
        EXPECT_EQ(Cell(1, 2), "312,500.100 ");
        EXPECT_EQ(wb_.Job().Label4(), "Αρχείο five_lines.txt");
    }
}

TEST_F(PointFilesTest, LidraFileKeepsNamesAndGivesBackTheSeparator) {
    // Lidra lines are split at '~', so the import works with a separator other than the user's. A
    // semicolon differs from both '~' and the default blank, so a setting left changed or reset to
    // the default would show up here.
    files_.Settings.ImpSep = U';';
    ASSERT_TRUE(files_.OpenLidraActExecute(kFixtures / "lidra.txt"));
    EXPECT_EQ(files_.Settings.ImpSep, U';');
    EXPECT_EQ(wb_.Job().Label4(), "Αρχείο Lidra2: lidra.txt");
    EXPECT_EQ(Initial().Count, 5);
    EXPECT_EQ(Initial().Kind, 0);
    const char* names[] = {"P12", "P13", "P 14", "P15", "P16"};
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(Cell(0, r), names[r - 1]);
    EXPECT_EQ(Cell(1, 1), "312,456.780 ");
    EXPECT_EQ(Cell(2, 2), "4,234,600.200 ");
    EXPECT_EQ(Cell(1, 4), "     0.000 ");
    // The heights go where the own format's go, for the export.
    EXPECT_EQ(files_.Heights[1], 120.5L);
    EXPECT_EQ(files_.Heights[2], 0);
    EXPECT_EQ(files_.Heights[3], 3);
    EXPECT_EQ(Cell(3, 1), "");
    // The question always comes.
    EXPECT_EQ(prompter_.Texts(), std::vector<std::string>{kNoSourceSystemQuestion});
    EXPECT_EQ(wb_.Job().Sp1(), 5);
}

TEST_F(PointFilesTest, LidraFileWithABadNumberStillGivesBackTheSeparator) {
    EXPECT_FALSE(files_.OpenLidraActExecute(kFixtures / "lidra_bad.txt"));
    // The blank is the default setting of this fixture. It has to come back on the failing path as
    // well, or the next import would split its lines at the wrong character.
    EXPECT_EQ(files_.Settings.ImpSep, U' ');
    // Unlike the import of the own format, this one shows no second message with the line number.
    EXPECT_EQ(prompter_.Texts(), std::vector<std::string>{"Error in transofmation of x to decimal number!"});
    EXPECT_EQ(Initial().Count, 1);
    EXPECT_EQ(Cell(0, 1), "P1");
}

TEST_F(PointFilesTest, LidraImportStopsWhenTheUserSaysSo) {
    prompter_.script = {Answer::Yes};
    ASSERT_TRUE(files_.OpenLidraActExecute(kFixtures / "lidra_stop.txt"));
    EXPECT_EQ(prompter_.shown.at(0).buttons, ButtonSet::YesNo);
    EXPECT_EQ(Initial().Count, 1);
    EXPECT_EQ(files_.Heights[1], 3);

    prompter_.script = {Answer::No};
    ASSERT_TRUE(files_.OpenLidraActExecute(kFixtures / "lidra_stop.txt"));
    EXPECT_EQ(Initial().Count, 2);
    // P3 stands in row 2: the line that was skipped leaves no empty row behind.
    EXPECT_EQ(Cell(0, 2), "P3");
}

TEST_F(PointFilesTest, AResultFileReadsBackWithNamesOn) {
    files_.Settings.OutZ = true;
    ASSERT_TRUE(files_.OpenActExecute(kFixtures / "five_lines.txt"));
    wb_.Convert();
    ASSERT_EQ(Final().Count, 2);
    // A copy, because opening the result file below changes the workbench's sets while these
    // values are still needed for comparison.
    const SystType converted = Final();
    const auto out = dir_ / "result.out";
    ASSERT_TRUE(files_.ToAsciiActExecute(out));
    EXPECT_EQ(wb_.Session().LastSavePath(), dir_.Path().string() + "/");

    const std::string bytes = dir_.Read("result.out");
    // The leading "$ " marks the heading line. The import below reads two points from the three
    // lines, so this line must not be taken for a point.
    EXPECT_EQ(bytes.substr(0, 2), "$ ");
    const auto lines = SplitLines(DecodeWindows1253(bytes));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "$ Συντεταγμένες στο σύστημα HATT με συν/νες αναφοράς (φο=38o 15΄  λο=-00o 30΄)");
    EXPECT_EQ(lines[1], "1 " + FormatNumber(converted.X[1], 3) + " " + FormatNumber(converted.Y[1], 3) + " 120.500");

    // Each result line starts with the point's number. With names off, that field would be read as
    // the first coordinate and the others would shift by one.
    files_.Settings.ImpNames = true;
    ASSERT_TRUE(files_.OpenActExecute(out));
    EXPECT_EQ(Initial().Count, 2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(Cell(0, i), std::to_string(i));
        // The export and the grid both round to three decimals, so the texts agree exactly
        // although the file lost the further digits.
        EXPECT_EQ(Cell(1, i), FormatN10_3(converted.X[static_cast<std::size_t>(i)]));
        EXPECT_EQ(Cell(2, i), FormatN10_3(converted.Y[static_cast<std::size_t>(i)]));
    }
    EXPECT_EQ(files_.Heights[1], 120.5L);
    EXPECT_EQ(files_.Heights[2], 0);
}

TEST_F(PointFilesTest, AnExportThatCannotBeWrittenIsReported) {
    ASSERT_TRUE(files_.OpenActExecute(kFixtures / "five_lines.txt"));
    wb_.Convert();
    // A successful export first, so that there is a remembered folder for the failed one to leave
    // alone.
    ASSERT_TRUE(files_.ToAsciiActExecute(dir_ / "ok.out"));
    prompter_.shown.clear();
    const auto bad = dir_ / "no-folder" / "r.out";
    EXPECT_FALSE(files_.ToAsciiActExecute(bad));
    EXPECT_EQ(prompter_.Texts(), std::vector<std::string>{"Δεν ήταν δυνατή η εγγραφή του αρχείου:\r" + bad.string() +
                                                          "\rNo such file or directory"});
    EXPECT_EQ(wb_.Session().LastSavePath(), dir_.Path().string() + "/");
    // Only ok.out is there: the failed export leaves no partial file in the folder.
    EXPECT_EQ(dir_.FileCount(), 1u);
}

// The saved job opens again to the same grid and systems, whatever the
// separator, names and kind of coordinates.
TEST_F(PointFilesTest, ASavedJobOpensAgainToTheSameGrid) {
    struct Case {
        const char* name;
        char32_t sep;
        bool names;
        int initialKind;
        std::vector<std::array<std::string, 3>> rows;  // typed name, X, Y
    };
    // The rows cover a name with a blank, a name with '*', missing names, a grouped number, a
    // decimal comma and angles with and without seconds. 38 12 30.5 stands for 38 + 12/60 +
    // 30.5/3600, about 38.20847 degrees; in -0 30 the sign sits on zero degrees and must still
    // make the angle -0.5.
    const std::vector<Case> cases = {
        {"blanks, numbers", U' ', false, skUTM, {{"", "312456.78", "4234567.891"}, {"", "-12,5", "0"}}},
        {"semicolons, names", U';', true, skHatt, {{"Π 1", "1,234.5", "-2345.25"}, {"", "7", "8"}}},
        {"angles with names", U' ', true, skBessel, {{"K*2", "38 12 30.5", "23 45 0"}, {"A", "-0 30", "21 0 1.25"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files_.Settings.ImpSep = c.sep;
        files_.Settings.ImpNames = c.names;
        wb_.New();
        Initial().Kind = static_cast<std::int8_t>(c.initialKind);
        Initial().Fo = 38.25L;
        // Eighteen decimals are more than a double can hold. The exact comparison after reopening
        // therefore needs the file to carry the full precision of real.
        Initial().Lo = c.initialKind == skUTM ? 3 : -0.123456789012345678L;
        Final().Kind = skHatt;
        Final().Fo = 37.5L;
        Final().Lo = 1.75L;
        wb_.SetSp1(static_cast<int>(c.rows.size()) + 1);  // a trailing empty row is not saved
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            for (int col = 0; col < 3; ++col)
                if (!c.rows[i][col].empty()) wb_.EditCell(col, static_cast<int>(i) + 1, c.rows[i][col]);
        // Slot 0 belongs to no point; row 1 gets 12.5 and row 2 none. The heights are set directly
        // because the import keeps them in this list and not in the grid.
        files_.Heights = {0, 12.5L, 0};
        std::vector<std::vector<real>> values;
        for (int r = 1; r <= 2; ++r) {
            real x, y;
            // The cells are read by the same function before saving and after reopening, so
            // numbers are compared and not the way they were typed.
            ReadCoordinateCells(Cell(1, r), Cell(2, r), c.initialKind == skBessel, prompter_, x, y);
            values.push_back({x, y});
        }
        // Taken from the job and not from the typed texts, because one row of the semicolon case
        // is left without a name.
        const std::vector<std::string> names = {wb_.Job().PointName(1), wb_.Job().PointName(2)};
        const SystType initial = Initial(), final = Final();

        const auto path = dir_ / "job.txt";
        ASSERT_TRUE(files_.SaveJob(path));
        EXPECT_FALSE(wb_.Modified());
        EXPECT_EQ(wb_.Job().JobPath(), path.string());

        prompter_.shown.clear();
        ASSERT_TRUE(files_.OpenActExecute(path));
        EXPECT_TRUE(prompter_.shown.empty()) << prompter_.Texts()[0];
        EXPECT_FALSE(wb_.Modified());
        EXPECT_EQ(wb_.Job().Sp1(), 2);
        EXPECT_EQ(Initial().Kind, initial.Kind);
        // No reference meridian comes back for Bessel coordinates: the value set above is dropped
        // and reads as 0.
        EXPECT_EQ(Initial().Lo, initial.Kind == skBessel ? 0 : initial.Lo);
        EXPECT_EQ(Final().Kind, skHatt);
        EXPECT_EQ(Final().Fo, final.Fo);
        EXPECT_EQ(Final().Lo, final.Lo);
        for (int r = 1; r <= 2; ++r) {
            real x, y;
            ReadCoordinateCells(Cell(1, r), Cell(2, r), c.initialKind == skBessel, prompter_, x, y);
            // The grid shows millimetres, angles to 1e-5 seconds.
            const real tolerance = c.initialKind == skBessel ? 1e-9L : 0.0005L;
            // Rounding to three decimals moves a coordinate by 0.0005 at most. For angles 1e-9
            // degrees is 0.0000036 seconds, less than the last digit shown; the typed seconds have
            // two decimals at most and lose nothing.
            EXPECT_NEAR(x, values[r - 1][0], tolerance);
            EXPECT_NEAR(y, values[r - 1][1], tolerance);
            // Blanks and the '*' they become would cut a name at a blank separator.
            if (c.names) {
                // Only the '*' is replaced for good, K*2 coming back as K_2. The blank in "Π 1"
                // survives.
                EXPECT_EQ(Cell(0, r), names[r - 1] == "K*2" ? "K_2" : names[r - 1]);
            }
        }
        EXPECT_EQ(files_.Heights[1], 12.5L);
        EXPECT_EQ(files_.Heights[2], 0);
    }
}

TEST_F(PointFilesTest, AJobThatCannotBeSavedIsReportedAndStaysUnsaved) {
    wb_.New();
    wb_.EditCell(1, 1, "1");
    wb_.EditCell(2, 1, "2");
    const auto bad = dir_ / "no-folder" / "job.txt";
    EXPECT_FALSE(files_.SaveJob(bad));
    EXPECT_EQ(prompter_.Texts(), std::vector<std::string>{"Δεν ήταν δυνατή η εγγραφή του αρχείου:\r" + bad.string() +
                                                          "\rNo such file or directory"});
    // A failed save must leave the job marked as modified and without a path, or the user could
    // close it believing that it is on disk.
    EXPECT_TRUE(wb_.Modified());
    EXPECT_EQ(wb_.Job().JobPath(), "");

    // A coordinate that does not read is named, and nothing is written.
    prompter_.shown.clear();
    wb_.EditCell(1, 1, "12a");
    EXPECT_FALSE(files_.SaveJob(dir_ / "job.txt"));
    EXPECT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(dir_.FileCount(), 0u);
}

TEST_F(PointFilesTest, ADroppedFileIsLidraByItsLayout) {
    const auto write = [&](const char* name, const std::string& text) {
        WriteFileAtomically(dir_ / name, text);
        return dir_ / name;
    };
    // The empty first line is passed over; the fields parted by '~' on the next one decide.
    EXPECT_TRUE(IsLidraFile(write("l.txt", "\r\nP12~312456.78~4234567.89~120.5\r\n")));
    // A '~' somewhere in the file is not enough: here it is part of a name below a system line,
    // and the file counts as the own format.
    EXPECT_FALSE(IsLidraFile(write("o.txt", "ΣυστA UTM 3\r\nP~1 2 3\r\n")));
    EXPECT_FALSE(IsLidraFile(dir_ / "missing.txt"));
}

TEST(RecentFiles, NewestFirstWithoutRepeatsAtMostEight) {
    std::vector<std::string> list;
    // After the ninth entry the oldest, "1", has dropped out and eight are left.
    for (int i = 1; i <= 9; ++i) list = WithRecentFile(list, std::to_string(i));
    EXPECT_EQ(list, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2"}));
    // "5" is already listed, so it moves to the front and nothing is dropped.
    list = WithRecentFile(list, "5");
    EXPECT_EQ(list, (std::vector<std::string>{"5", "9", "8", "7", "6", "4", "3", "2"}));
}

TEST_F(PointFilesTest, PointsTypedAfterNewAreNotExportedWithOldHeights) {
    files_.Settings.OutZ = true;
    // Leaves 120.5 as the height of row 1, the very row that is typed into after New.
    ASSERT_TRUE(files_.OpenActExecute(kFixtures / "five_lines.txt"));
    wb_.New();
    wb_.EditCell(1, 1, "300000");
    wb_.EditCell(2, 1, "4200000");
    Initial().Kind = skUTM;
    Final().Kind = skUTM;
    Final().Lo = 0;
    wb_.SetSp1(1);
    wb_.Convert();
    ASSERT_EQ(Final().Count, 1);
    ASSERT_TRUE(files_.ToAsciiActExecute(dir_ / "typed.out"));
    const auto lines = SplitLines(DecodeWindows1253(dir_.Read("typed.out")));
    ASSERT_EQ(lines.size(), 2u);
    // The last blank starts the height field, so the comparison covers the whole field: 0.000 and
    // not the 120.500 of the earlier file.
    EXPECT_EQ(lines[1].substr(lines[1].rfind(' ')), " 0.000");
}

TEST_F(PointFilesTest, DialogsStartInTheRememberedFolderElseTheProgramFolder) {
    // Nothing has been opened or saved yet, so both dialogs fall back to the program folder, which
    // the fixture sets to the temporary one.
    EXPECT_EQ(files_.LoadDialogFolder(), dir_.Path().string());
    EXPECT_EQ(files_.SaveDialogFolder(), dir_.Path().string());
    ASSERT_TRUE(files_.OpenActExecute(kFixtures / "five_lines.txt"));
    EXPECT_EQ(files_.LoadDialogFolder(), kFixtures.string() + "/");
}

TEST_F(PointFilesTest, DialogsOfAProgramInstalledWhereTheUserCannotWriteStartAtHome) {
    TempFolder home;
    const char* oldHome = std::getenv("HOME");
    // Copied at once, because the pointer from getenv may no longer be valid after setenv changes
    // the variable.
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", home.Path().c_str(), 1);
    {
        testing::ReadOnlyFolder readOnly(dir_.Path());
        // An account such as root can write whatever the permission bits say, and then the
        // fallback to the home folder cannot be brought about.
        if (!readOnly.Made()) GTEST_SKIP() << "no read-only folder can be made here";
        EXPECT_EQ(files_.LoadDialogFolder(), home.Path().string());
        EXPECT_EQ(files_.SaveDialogFolder(), home.Path().string());
        ASSERT_TRUE(files_.OpenActExecute(kFixtures / "five_lines.txt"));
        EXPECT_EQ(files_.LoadDialogFolder(), kFixtures.string() + "/");  // a remembered folder still wins
    }
    if (oldHome) setenv("HOME", savedHome.c_str(), 1); else unsetenv("HOME");
}

}  // namespace
}  // namespace tessaro
