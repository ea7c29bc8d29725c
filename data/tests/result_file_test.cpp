/*
 * Checks the text of a result file from single numbers up to the bytes on disk. Most tests fill a
 * SystType and settings by hand, pass them to ResultFileLines, ResultHeading or ExportNumber, and
 * compare whole lines. Regional separators are switched by scope objects, because the points must
 * follow the export settings whatever the user's own separators are. The last two tests write real
 * files, one for the encoding and one for a failure.
 */
#include "core/system_kind.h"
#include "data/results/result_file.h"
#include "data/testing/regional_sample.h"
#include "data/testing/temp_folder.h"
#include "data/text/text_file.h"
#include "data/text/windows1253.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using testing::RegionalSampleScope;
using testing::TempFolder;

// Points are counted from 1, so after Resize(2) the valid indexes used here are 1 and 2.
SystType TwoUtmPoints() {
    SystType s;
    s.Kind = skUTM;
    s.Lo = 3;
    s.Resize(2);
    s.X[1] = 312456.78L;
    s.Y[1] = 4234567.89L;
    s.X[2] = 312500.10L;
    s.Y[2] = 4234600.20L;
    return s;
}

// Passed as the callback that names a point; the number it returns becomes the first column.
std::string RowNumber(int i) { return std::to_string(i); }

// Heights share the points' numbering from 1, so the first entry is only a filler: point 1 gets
// 120.5 and point 2 gets 0.
const std::vector<real> kHeights = {0, 120.5L, 0};

struct ExportCase {
    const char* regional;  // the user's separators
    char32_t dec;
    char32_t thous;
    std::string sep;
    int decimals;
    bool outZ;
    std::vector<std::string> points;  // the lines after the heading
};

TEST(ResultFile, WritesNumbersWithTheCharactersOfTheSettings) {
    const ExportCase cases[] = {
        {"1,500.3", U'.', 0, " ", 3, false, {"1 312456.780 4234567.890", "2 312500.100 4234600.200"}},
        {"1,500.3", U'.', U',', " ", 3, false, {"1 312,456.780 4,234,567.890", "2 312,500.100 4,234,600.200"}},
        {"1,500.3", U',', U'.', " ", 3, false, {"1 312.456,780 4.234.567,890", "2 312.500,100 4.234.600,200"}},
        // The user's own separators do not show through, whichever they are.
        {"1.500,3", U'.', 0, " ", 3, false, {"1 312456.780 4234567.890", "2 312500.100 4234600.200"}},
        {"1.500,3", U',', U'.', " ", 3, false, {"1 312.456,780 4.234.567,890", "2 312.500,100 4.234.600,200"}},
        {"1.500,3", U'.', U',', " ", 3, false, {"1 312,456.780 4,234,567.890", "2 312,500.100 4,234,600.200"}},
        // A separator text equal to a number character stays itself.
        {"1,500.3", U',', 0, ",", 2, true, {"1,312456,78,4234567,89,120,50", "2,312500,10,4234600,20,0,00"}},
        {"1,500.3", U'.', 0, " ; ", 1, true, {"1 ; 312456.8 ; 4234567.9 ; 120.5", "2 ; 312500.1 ; 4234600.2 ; 0.0"}},
        {"1,500.3", U'.', U' ', "\t", 4, false, {"1\t312 456.7800\t4 234 567.8900", "2\t312 500.1000\t4 234 600.2000"}},
        // No decimals: no decimal character either.
        {"1,500.3", U'.', U',', " ", 0, false, {"1 312,457 4,234,568", "2 312,500 4,234,600"}},
    };
    for (const auto& c : cases) {
        RegionalSampleScope regional(c.regional);
        SettingsType s = DefaultSettings();
        s.ExpDec = c.dec;
        s.ExpThous = c.thous;
        s.ExpSep = c.sep;
        s.ExpNoDec = c.decimals;
        // The format is derived from the number of decimals, so it has to be set again whenever
        // ExpNoDec changes.
        s.ExpFormat = MakeExpFormat(c.decimals);
        s.OutZ = c.outZ;
        const auto lines = ResultFileLines(TwoUtmPoints(), RowNumber, kHeights, s);
        ASSERT_EQ(lines.size(), 3u);
        // The heading is left out of the comparison; its wording has its own test.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), c.points) << c.regional << " " << c.sep;
    }
}

// The part in brackets depends on the kind: the central meridian for UTM, both reference angles
// for HATT, the area and its code for EΓΣA, and nothing for BESSEL or a system not yet set.
TEST(ResultFile, HeadingNamesTheFinalSystem) {
    RegionalSampleScope point("1,500.3");
    SystType utm = TwoUtmPoints();
    EXPECT_EQ(ResultHeading(utm), "$ Συντεταγμένες στο σύστημα UTM με συν/νες αναφοράς (λο=3.000)");
    utm.Lo = -3;
    EXPECT_EQ(ResultHeading(utm), "$ Συντεταγμένες στο σύστημα UTM με συν/νες αναφοράς (λο=-3.000)");

    SystType hatt;
    hatt.Kind = skHatt;
    hatt.Fo = 38.25L;
    // Half a degree west has 0 whole degrees, so the minus must be written separately, as -00o
    // 30΄, or it would be lost.
    hatt.Lo = -0.5L;
    EXPECT_EQ(ResultHeading(hatt), "$ Συντεταγμένες στο σύστημα HATT με συν/νες αναφοράς (φο=38o 15΄  λο=-00o 30΄)");

    SystType grid;
    grid.Kind = skEgsa;
    grid.Periox = "ΑΘΗΝΑΙ-ΠΕΙΡΑΙΕΥΣ";
    grid.Kod = 123;
    EXPECT_EQ(ResultHeading(grid), "$ Συντεταγμένες στο σύστημα EΓΣA με συν/νες αναφοράς (ΑΘΗΝΑΙ-ΠΕΙΡΑΙΕΥΣ[123] )");

    SystType bessel;
    bessel.Kind = skBessel;
    EXPECT_EQ(ResultHeading(bessel), "$ Συντεταγμένες στο σύστημα BESSEL με συν/νες αναφοράς  ");
    EXPECT_EQ(ResultHeading(SystType{}), "$ Συντεταγμένες στο σύστημα  με συν/νες αναφοράς  ");

    // Unlike the points, the heading takes its decimal character from the regional settings, so 3
    // now reads 3,000 although no export setting was touched.
    RegionalSampleScope comma("1.500,3");
    utm.Lo = 3;
    EXPECT_EQ(ResultHeading(utm), "$ Συντεταγμένες στο σύστημα UTM με συν/νες αναφοράς (λο=3,000)");
}

// Angles are split into degrees, minutes and seconds: 0.5125 of a degree is 30.75 minutes, which
// gives 30΄ 45". Seconds that are zero are left out, as for 23.5. The height 1234.56789 keeps all
// its figures instead of being rounded to the export decimals, but its decimal character still
// follows ExpDec.
TEST(ResultFile, BesselPointsAreAngleTextsWithTheHeightInGeneralForm) {
    SystType b;
    b.Kind = skBessel;
    b.Resize(2);
    b.X[1] = 38.5125L;
    b.Y[1] = 23.5L;
    b.X[2] = -0.5L;
    b.Y[2] = 24.25L;
    const std::vector<real> heights = {0, 120.5L, 1234.56789L};
    SettingsType s = DefaultSettings();
    s.OutZ = true;
    for (const char* regional : {"1,500.3", "1.500,3"}) {
        RegionalSampleScope scope(regional);
        s.ExpDec = U',';
        EXPECT_EQ(ResultFileLines(b, RowNumber, heights, s),
                  (std::vector<std::string>{"$ Συντεταγμένες στο σύστημα BESSEL με συν/νες αναφοράς  ",
                                            "1 38o 30΄ 45,00000\" 23o 30΄ 120,5",
                                            "2 -00o 30΄ 24o 15΄ 1234,56789"}))
            << regional;
        s.ExpDec = U'.';
        EXPECT_EQ(ResultFileLines(b, RowNumber, heights, s)[1], "1 38o 30΄ 45.00000\" 23o 30΄ 120.5") << regional;
    }
}

// The list of heights is empty while the height column is on: the column must still be filled, and
// nothing may be read past the end of the list.
TEST(ResultFile, APointWithoutAHeightGetsZero) {
    RegionalSampleScope point("1,500.3");
    SettingsType s = DefaultSettings();
    s.OutZ = true;
    const auto lines = ResultFileLines(TwoUtmPoints(), RowNumber, {}, s);
    EXPECT_EQ(lines[1], "1 312456.780 4234567.890 0.000");
    EXPECT_EQ(lines[2], "2 312500.100 4234600.200 0.000");
}

// The sign is decided after rounding, so -0.0004 at three decimals is 0.000 and not -0.000.
TEST(ResultFile, RoundsToTheDecimalsAndDropsTheSignOfZero) {
    RegionalSampleScope point("1,500.3");
    SettingsType s = DefaultSettings();
    EXPECT_EQ(ExportNumber(-0.0004L, s), "0.000");
    EXPECT_EQ(ExportNumber(-1234567.8916L, s), "-1234567.892");
    EXPECT_EQ(ExportNumber(0.9996L, s), "1.000");
    s.ExpThous = U',';
    // Rounding carries into a new digit here, so grouping has to work on the rounded number:
    // -999999.9999 becomes -1,000,000.000.
    EXPECT_EQ(ExportNumber(-999999.9999L, s), "-1,000,000.000");
    EXPECT_EQ(ExportNumber(999.0L, s), "999.000");
}

TEST(ResultFile, IsWrittenInWindows1253WithCrLf) {
    RegionalSampleScope point("1,500.3");
    TempFolder dir;
    const std::vector<std::string> lines = {"$ Συντεταγμένες στο σύστημα HATT", "Σ1 1.000 2.000"};
    WriteResultFile(dir / "r.out", lines);
    EXPECT_EQ(dir.Read("r.out"), EncodeWindows1253("$ Συντεταγμένες στο σύστημα HATT\r\nΣ1 1.000 2.000\r\n"));
    // Spells out the bytes of Συ, one per letter, so that this check does not lean on the encoder
    // used in the line above.
    EXPECT_EQ(dir.Read("r.out").substr(0, 4), "$ \xD3\xF5");
}

// The parent folder does not exist, so the write must throw FileError; FAIL catches a silent
// return. The message is built from the path and the system's own reason, and the folder must not
// have been created along the way.
TEST(ResultFile, AFileThatCannotBeWrittenLeavesNothing) {
    TempFolder dir;
    const auto path = dir / "missing" / "r.out";
    try {
        WriteResultFile(path, {"x"});
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(CannotWriteMessage(e.Path(), e.Reason()),
                  "Δεν ήταν δυνατή η εγγραφή του αρχείου:\r" + path.string() + "\rNo such file or directory");
    }
    EXPECT_EQ(dir.FileCount(), 0u);
}

}  // namespace
}  // namespace tessaro
