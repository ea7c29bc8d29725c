// What the batch converter reads from a point file: every encoding of the
// same text gives the same result, a Lidra2 file reads the same whatever
// the initial system, indented lines read as unindented ones, and absurd
// magnitudes are not numbers.
#include "cli/batch/batch_conversion.h"
#include "core/service_region.h"
#include "core/system_kind.h"
#include "data/points/point_file_import.h"
#include "core/testing/scripted_prompter.h"
#include "data/testing/regional_sample.h"
#include "data/testing/temp_folder.h"
#include "data/text/text_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace tessaro::cli {
namespace {

// Runs whole batch conversions on small point files and checks the exit code, the converted text
// and the messages to the user. Convert writes the given bytes to a file, hands it to
// RunBatchConversion with string streams and a scripted prompter, and gathers the outcome here.
// Several tests convert a plain file first and hold a variant against it. The settings belong to
// the fixture, so a change made between two runs affects only the later one. The import test works
// without the fixture and calls ImportPointFile directly.
struct BatchRun {
    int exit = -1;
    std::string result;
    std::vector<std::string> messages;
};

class BatchPointInput : public ::testing::Test {
protected:
    // A member, so that the separators hold for the whole test: comma between thousands, point
    // before decimals, as the coordinates below are written.
    testing::RegionalSampleScope separators{"1,500.3"};
    testing::TempFolder folder;
    SettingsType settings = DefaultSettings();

    // The request is taken by value: input and quiet are set on the copy, and the caller can use
    // the same request for another run.
    BatchRun Convert(const std::string& bytes, BatchRequest request = {}) {
        request.input = folder.Write("points.txt", bytes);
        request.quiet = true;
        testing::ScriptedPrompter prompter;
        std::ostringstream out, err;
        BatchEnvironment env{settings, prompter, out, err, {}, nullptr};
        BatchRun r;
        r.exit = RunBatchConversion(request, env);
        r.result = out.str();
        r.messages = prompter.Texts();
        return r;
    }
};

TEST_F(BatchPointInput, EveryEncodingOfTheSameTextGivesTheSameResult) {
    settings.ImpNames = true;
    // Names with the minutes mark: "Β΄1" is C2 B4 31 in Windows-1253, which
    // is also well-formed UTF-8 (an acute accent and "1").
    const std::string text = "ΣυστA UTM 3\r\nΣυστB UTM 0\r\nΒ΄1 312456.78 4234567.89\r\nΒ΄2 312500.10 4234600.20\r\n";
    const BatchRun reference = Convert(EncodeText(text, TextEncoding::Windows1253));
    ASSERT_EQ(reference.exit, kBatchOk);
    // The literal is split after \xB4 because a hex escape takes every hex digit that follows, and
    // the 1 of the name would become part of it. ASSERT, since the cases below are compared with
    // this result.
    ASSERT_NE(reference.result.find("\r\n\xC2\xB4" "1 415449.870 4242739.399\r\n"), std::string::npos);

    const std::string cp1253Utf8Lookalike = "\xC2\xB4" "1 312456.78 4234567.89\r\n";
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"UTF-16 LE with a byte-order mark", EncodeText(text, TextEncoding::Utf16LE)},
        {"UTF-16 BE with a byte-order mark", EncodeText(text, TextEncoding::Utf16BE)},
        {"UTF-8 with a byte-order mark", EncodeText(text, TextEncoding::Utf8WithBom)},
        {"UTF-8 with Greek letters", text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BatchRun r = Convert(c.bytes);
        EXPECT_EQ(r.exit, kBatchOk);
        EXPECT_EQ(r.result, reference.result);
    }

    // Windows-1253 whose bytes happen to be valid UTF-8 (no Greek letter in
    // that reading): the names stay Β΄1.
    BatchRequest utm;
    // The lookalike file has no system lines, so the request supplies what "UTM 3" and "UTM 0"
    // said above; the same coordinates are expected.
    SystType from, to;
    from.Kind = 1;
    from.Lo = 3;
    to.Kind = 1;
    utm.from = from;
    utm.to = to;
    const BatchRun lookalike = Convert(cp1253Utf8Lookalike, utm);
    EXPECT_EQ(lookalike.exit, kBatchOk);
    EXPECT_NE(lookalike.result.find("\r\n\xC2\xB4" "1 415449.870 4242739.399\r\n"), std::string::npos)
        << lookalike.result;
}

TEST_F(BatchPointInput, ALidraFileReadsTheSameWhateverTheInitialSystem) {
    SystType bessel, utm;
    bessel.Kind = 2;
    utm.Kind = 1;
    BatchRequest lidra;
    lidra.lidra = true;
    lidra.from = bessel;
    lidra.to = utm;
    // Run before ImpNames is switched on, so the P1 expected in the result does not depend on that
    // setting.
    const BatchRun r = Convert("P1~37.9715~23.7257~107.25\r\n", lidra);
    EXPECT_EQ(r.exit, kBatchOk);
    // The own format's reading of the same point.
    settings.ImpNames = true;
    BatchRequest own;
    own.from = bessel;
    own.to = utm;
    const BatchRun reference = Convert("P1 37.9715 23.7257\r\n", own);
    ASSERT_EQ(reference.exit, kBatchOk);
    // The own-format line has no counterpart to 107.25, so equal results also show that this
    // fourth field does not reach the output here.
    EXPECT_EQ(r.result, reference.result);
    EXPECT_NE(r.result.find("P1 200822.347 440582.344"), std::string::npos) << r.result;
}

TEST_F(BatchPointInput, IndentedLinesReadAsTheyLook) {
    // The A is written \x41 because a plain A after \xF4 would be read as one more hex digit.
    const std::string head = "\xD3\xF5\xF3\xF4\x41 UTM 3\r\n\xD3\xF5\xF3\xF4\x42 UTM 0\r\n";
    const BatchRun plain = Convert(head + "312456.78 4234567.89\r\n");
    const BatchRun indented = Convert(head + "   312456.78 4234567.89\r\n\t 312456.78 4234567.89\r\n");
    EXPECT_EQ(indented.exit, kBatchOk);
    const std::string line = plain.result.substr(plain.result.find("\r\n") + 2);
    // Points without names are numbered. The second indented line repeats the first point, so its
    // output is the plain line with the leading 1 replaced by 2.
    EXPECT_EQ(indented.result, plain.result + "2" + line.substr(1));
}

TEST_F(BatchPointInput, AbsurdMagnitudesAreNotNumbers) {
    settings.OutZ = true;
    const std::string head = "\xD3\xF5\xF3\xF4\x41 UTM 3\r\n\xD3\xF5\xF3\xF4\x42 UTM 0\r\n";
    const BatchRun r = Convert(head + "312456.78 4234567.89 1e4000\r\n312456.78 4234567.89 12\r\n");
    EXPECT_EQ(r.exit, kBatchSkipped);
    ASSERT_FALSE(r.messages.empty());
    EXPECT_EQ(r.messages[0], "Error in transofmation of 1e4000 to decimal number!");
    // Written out in full, 1e4000 would take 4001 digits; the limit of 200 shows that no such
    // number was printed.
    EXPECT_LT(r.result.size(), 200u);
}

TEST_F(BatchPointInput, SystemLinesWithoutMeaningAreRefusedByLine) {
    const std::string systA = "\xD3\xF5\xF3\xF4\x41", systB = "\xD3\xF5\xF3\xF4\x42";
    // "HATT 95 200" breaks both limits, 90 for latitude and 180 for longitude, and the latitude is
    // the one reported.
    struct Case {
        std::string line;
        SystemParameterFault fault;
    } cases[] = {
        {systA + " UTM 7", SystemParameterFault::ZoneOffset},
        {systB + " HATT 95 200", SystemParameterFault::Latitude},
        {systB + " HATT -91 0", SystemParameterFault::Latitude},
        {systB + " HATT 38 15 -190 0", SystemParameterFault::Longitude},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // rfind with position 0 tests only the start of the line. The other system gets a valid
        // line, so the faulty one is the sole reason to refuse.
        const std::string other = c.line.rfind(systA, 0) == 0 ? systB + " UTM 0" : systA + " UTM 0";
        const BatchRun r = Convert("$ x\r\n" + other + "\r\n" + c.line + "\r\n312456.78 4234567.89\r\n");
        EXPECT_EQ(r.exit, kBatchFailed);
        EXPECT_EQ(r.messages, std::vector<std::string>{SystemParameterMessage(c.fault, 3)});
        // The valid point after the faulty line must not be converted either.
        EXPECT_EQ(r.result, "");
    }
}

// The workbench's import shares the line: the message names it, and the
// set is marked unknown so that the conversion's pre-check refuses it.
TEST(PointFileImport, ASystemLineWithoutMeaningIsReportedAndRefusedLater) {
    // Keeps the two systems and counts the points; sheet lookup and grid heights do nothing.
    struct Target : PointImportTarget {
        SystType initial, final;
        int points = 0;
        SystType& InitialSet() override { return initial; }
        SystType& FinalSet() override { return final; }
        void ShowPointInGrid(const std::string&, int, int, real, real, real, int) override { ++points; }
        void FindSheet(const std::string&, SystType&) override {}
        void TakeHeightsFromGrid(int) override {}
    } target;
    testing::RegionalSampleScope separators("1,500.3");
    const SettingsType settings = DefaultSettings();
    LineFields fields;
    testing::ScriptedPrompter prompter;
    ImportLineReader reader({"ΣυστA UTM 7", "ΣυστB HATT 38 15 -0 30", "312456.78 4234567.89"}, settings, fields, prompter);
    ImportPointFile(reader, settings, false, fields, target, prompter);
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{SystemParameterMessage(SystemParameterFault::ZoneOffset, 1)});
    EXPECT_EQ(target.initial.Kind, kUnknownSystemKind);
    EXPECT_EQ(target.final.Kind, 3);
    EXPECT_EQ(target.points, 1);
}

TEST_F(BatchPointInput, PointsFarOutsideTheRegionConvertWithOneWarning) {
    BatchRequest request;
    SystType utm0, hatt;
    utm0.Kind = 1;
    hatt.Kind = 3;
    hatt.Fo = 38;
    request.from = utm0;
    request.to = hatt;
    // Lines 2 and 4 lie beyond 100 km from the sheet origin (near Athens).
    const BatchRun r = Convert("200000 440000\r\n200000 900000\r\n210000 450000\r\n600000 440000\r\n", request);
    EXPECT_EQ(r.exit, kBatchOk);
    // The expected warning is built by the program's own functions, so this checks which lines and
    // system are noted, not the wording.
    OutOfRegionCount outside;
    outside.Note(2, OutsideMark(skHatt));
    outside.Note(4, OutsideMark(skHatt));
    EXPECT_EQ(r.messages, std::vector<std::string>{OutOfRegionWarning(outside, "σειρά")});
    EXPECT_NE(r.result.find("\r\n4 "), std::string::npos) << "converted all the same";

    // The counterpart: points 1 and 3 alone give no warning.
    const BatchRun near = Convert("200000 440000\r\n210000 450000\r\n", request);
    EXPECT_TRUE(near.messages.empty());
}

TEST_F(BatchPointInput, TheRegionWarningNamesEverySetOutIntermediatesIncluded) {
    BatchRequest request;
    SystType utm0, hatt;
    utm0.Kind = 1;
    hatt.Kind = 3;
    hatt.Fo = 38;
    request.from = utm0;
    request.to = hatt;
    // Line 2 is inside the UTM zone's region but south of the equator on the
    // way through Bessel, and far from the Hatt sheet at the end.
    const BatchRun r = Convert("200000 440000\r\n200000 -3790000\r\n", request);
    EXPECT_EQ(r.exit, kBatchOk);
    // Spelled out in full here. The point is outside in two systems but counted once, and UTM is
    // not named because the point lies within its region.
    EXPECT_EQ(r.messages, std::vector<std::string>{
                              "Προσοχή: 1 σημείο βρίσκεται πολύ έξω από την περιοχή για την οποία έχουν γίνει οι "
                              "σειρές (το πρώτο στη 2η σειρά), στα συστήματα BESSEL (ενδιάμεσο), HATT.\r"
                              "Μετατράπηκαν, αλλά με μικρότερη ακρίβεια."});
}

}  // namespace
}  // namespace tessaro::cli
