// The streamed batch conversion against the workbench's way (whole file into
// the sets, the chain, the result file): the same bytes; bad lines reported
// by line number while the rest goes on; --strict; one thread or several.
#include "cli/batch/batch_conversion.h"
#include "cli/batch/point_file_stream.h"
#include "core/conversion_chain.h"
#include "core/service_region.h"
#include "core/system_kind.h"
#include "core/testing/scripted_prompter.h"
#include "data/points/point_file_import.h"
#include "data/results/result_file.h"
#include "data/testing/regional_sample.h"
#include "data/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace tessaro::cli {
namespace {

// Collects what the own-format reader would put into the grid.
class Collector : public PointImportTarget {
public:
    SystType initial, final;
    std::vector<std::string> names;
    std::vector<real> heights{0};
    SystType& InitialSet() override { return initial; }
    SystType& FinalSet() override { return final; }
    void ShowPointInGrid(const std::string& name, int row, int, real x, real y, real h, int) override {
        initial.Resize(row);
        initial.X[static_cast<std::size_t>(row)] = x;
        initial.Y[static_cast<std::size_t>(row)] = y;
        names.push_back(name);
        heights.push_back(h);
    }
    void FindSheet(const std::string&, SystType&) override {}
    void TakeHeightsFromGrid(int) override {}
};

// The workbench's result for a file whose lines all read.
// A Lidra2 file gets its systems from `from` and `to`.
std::string WorkbenchResult(const std::string& fileBytes, const SettingsType& given, const SystType* from = nullptr,
                            const SystType* to = nullptr) {
    testing::ScriptedPrompter prompter;
    LineFields fields;
    SettingsType settings = given;
    if (from != nullptr) settings.ImpSep = kLidraSeparator;
    ImportLineReader reader(SplitLines(DecodeText(fileBytes).text), settings, fields, prompter);
    Collector grid;
    if (from != nullptr) {
        grid.initial = *from;
        grid.final = *to;
    }
    const ImportOutcome outcome = from != nullptr ? ImportLidraFile(reader, fields, grid, prompter)
                                                  : ImportPointFile(reader, settings, settings.ImpNames, fields, grid, prompter);
    settings = given;
    ConversionState state;
    state.ShowIntermediate = false;
    state.InitialSet = grid.initial;
    state.FinalSet = grid.final;
    state.PrepareSets(outcome.points);
    state.InitialSet.Count = outcome.points;
    for (int i = 1; i <= outcome.points; ++i) {
        state.InitialSet.X[static_cast<std::size_t>(i)] = grid.initial.X[static_cast<std::size_t>(i)];
        state.InitialSet.Y[static_cast<std::size_t>(i)] = grid.initial.Y[static_cast<std::size_t>(i)];
    }
    Converter converter(state, prompter);
    converter.ConvertChain(state.InitialSet, state.FinalSet);
    state.FinalSet.Count = outcome.points;
    const auto name = [&](int i) {
        return settings.ImpNames || from != nullptr ? grid.names[static_cast<std::size_t>(i - 1)] : std::to_string(i);
    };
    std::string bytes;
    for (const std::string& line : ResultFileLines(state.FinalSet, name, grid.heights, settings))
        bytes += EncodeText(line, TextEncoding::Windows1253) + "\r\n";
    return bytes;
}

struct Outcome {
    int exit = -1;
    std::string result;  // the output file, or the output stream
    std::vector<std::string> messages;
    std::string err;
};

class BatchConversion : public ::testing::Test {
protected:
    testing::RegionalSampleScope separators{"1,500.3"};
    testing::TempFolder folder;
    SettingsType settings = DefaultSettings();

    int datumShiftAsked = 0;  // how often the run asked for the datum shift

    Outcome Convert(const std::string& fileBytes, BatchRequest request) {
        request.input = folder.Write("points.txt", fileBytes);
        testing::ScriptedPrompter prompter;
        std::ostringstream out, err;
        BatchEnvironment env{settings, prompter, out, err, {}, nullptr};
        env.datumShift = [this]() -> const GridDatumShift* {
            ++datumShiftAsked;
            return nullptr;  // as in a build without PROJ
        };
        Outcome run;
        run.exit = RunBatchConversion(request, env);
        run.messages = prompter.Texts();
        run.err = err.str();
        if (request.output) {
            run.result = std::filesystem::exists(*request.output) ? folder.Read(request.output->filename().string()) : "";
        } else {
            run.result = out.str();
        }
        return run;
    }
    BatchRequest ToFile() {
        BatchRequest r;
        r.output = folder / "result.out";
        return r;
    }
};

// Windows-1253 bytes of the keywords ΣυστA / ΣυστB.
const std::string kSystA = "\xD3\xF5\xF3\xF4\x41";
const std::string kSystB = "\xD3\xF5\xF3\xF4\x42";

TEST_F(BatchConversion, WritesWhatTheWorkbenchExports) {
    const std::string file = "$ test\r\n" + kSystA + " UTM 3\r\n" + kSystB +
                             " HATT 38 15 -0 30\r\n312456.78 4234567.89 120.5\r\n312500,10 4234600,20\r\n";
    const Outcome run = Convert(file, ToFile());
    EXPECT_EQ(run.exit, kBatchOk);
    // The points lie near 72 N, thousands of kilometres from the sheet:
    // converted, with the warning once.
    OutOfRegionCount outside;
    outside.Note(4, OutsideMark(skHatt));
    outside.Note(5, OutsideMark(skHatt));
    EXPECT_EQ(run.messages, std::vector<std::string>{OutOfRegionWarning(outside, "σειρά")});
    EXPECT_EQ(run.result, WorkbenchResult(file, settings));
    EXPECT_EQ(run.err, "tessaro-cli: 5 lines read: 2 points, 2 converted\n");

    settings.ImpNames = true;
    settings.OutZ = true;
    const std::string named = kSystA + " UTM 3\r\n" + kSystB + " UTM 0\r\nP1 312456.78 4234567.89 120.5\r\nA.1 312500 4234600\r\n";
    const Outcome withNames = Convert(named, {});  // to the output stream
    EXPECT_EQ(withNames.exit, kBatchOk);
    EXPECT_EQ(withNames.result, WorkbenchResult(named, settings));
}

TEST_F(BatchConversion, ReportsBadLinesByNumberAndGoesOn) {
    const std::string file = kSystA + " UTM 3\r\n" + kSystB + " UTM 0\r\n"
                             "312456.78 4234567.89\r\n"
                             "abc 1 2\r\n"
                             "12\r\n"
                             "3124x6.78 4234567.89\r\n"
                             "1 2 3 4 5 6 7 8 9\r\n"
                             "312500.10 4234600.20\r\n";
    const Outcome run = Convert(file, ToFile());
    EXPECT_EQ(run.exit, kBatchSkipped);
    const std::vector<std::string> expected = {
        "Δεν αναγνωρίζεται ο κωδικός abc στη σειρά 4",
        "Λείπουν κάποιες στηλες στη 5η σειρά και θα αγνοηθεί\rΟι υπαρχουσες στήλες είναι οι:12 | ",
        "Error in transofmation of 3124x6.78 to decimal number!",
        "Error In Line: 6\r3124x6.78 4234567.89",
        "Η 7η σειρά έχει περισσότερες από 8 στήλες και θα αγνοηθεί",
    };
    EXPECT_EQ(run.messages, expected);
    EXPECT_EQ(run.err,
              "tessaro-cli: 8 lines read: 2 points, 2 converted; 4 lines skipped (1 not recognised, 1 missing "
              "columns, 1 more than 8 fields, 1 not a number)\n");
    // The two good points, numbered as they were read.
    const std::string good = kSystA + " UTM 3\r\n" + kSystB + " UTM 0\r\n312456.78 4234567.89\r\n312500.10 4234600.20\r\n";
    EXPECT_EQ(run.result, WorkbenchResult(good, settings));

    std::filesystem::remove(folder / "result.out");
    BatchRequest strict = ToFile();
    strict.strict = true;
    const Outcome stopped = Convert(file, strict);
    EXPECT_EQ(stopped.exit, kBatchFailed);
    EXPECT_EQ(stopped.messages, std::vector<std::string>{expected[0]});
    EXPECT_FALSE(std::filesystem::exists(folder / "result.out"));
    EXPECT_NE(stopped.err.find("stopped at line 4"), std::string::npos);
}

TEST_F(BatchConversion, LidraFilesKeepTheirNamesAndHeights) {
    settings.OutZ = true;
    SystType from, to;
    from.Kind = 1;
    from.Lo = 3;
    to.Kind = 1;
    const std::string file = "P1~312456.78~4234567.89~120.5~x\r\nP2~312500,1~4234600.2~0\r\n";
    BatchRequest lidra;
    lidra.lidra = true;
    lidra.from = from;
    lidra.to = to;
    const Outcome run = Convert(file, lidra);
    EXPECT_EQ(run.exit, kBatchOk);
    EXPECT_EQ(run.result, WorkbenchResult(file, settings, &from, &to));
    EXPECT_NE(run.result.find("\r\nP1 "), std::string::npos);
    EXPECT_NE(run.result.find(" 120.500\r\n"), std::string::npos);
}

TEST_F(BatchConversion, SystemLinesHoldForEveryPointWhereverTheyStand) {
    const std::string late = "312456.78 4234567.89\r\n" + kSystB + " UTM 0\r\n312500.10 4234600.20\r\n" + kSystA + " UTM 3\r\n";
    const Outcome run = Convert(late, ToFile());
    EXPECT_EQ(run.exit, kBatchOk);
    EXPECT_EQ(run.result, WorkbenchResult(late, settings));
}

// Setting up the datum shift costs more than converting a small file: only
// a run with a WGS84 system, from the file or from the command, asks for it.
TEST_F(BatchConversion, AsksForTheDatumShiftOnlyWhenASystemIsWgs84) {
    const std::string utm = kSystA + " UTM 3\r\n" + kSystB + " UTM 0\r\n312456.78 4234567.89\r\n";
    EXPECT_EQ(Convert(utm, ToFile()).exit, kBatchOk);
    EXPECT_EQ(datumShiftAsked, 0);

    SystType wgs84;
    wgs84.Kind = skWgs84;
    for (const bool fromFile : {true, false}) {
        datumShiftAsked = 0;
        std::filesystem::remove(folder / "result.out");
        BatchRequest request = ToFile();
        if (!fromFile) request.to = wgs84;
        const Outcome run = Convert(fromFile ? kSystA + " EGSA\r\n" + kSystB + " WGS84\r\n312456.78 4234567.89\r\n" : utm,
                                    request);
        EXPECT_EQ(datumShiftAsked, 1) << fromFile;
        EXPECT_EQ(run.exit, kBatchFailed) << fromFile;  // no datum shift: WGS84 refused, nothing written
        EXPECT_FALSE(std::filesystem::exists(folder / "result.out")) << fromFile;
    }
}

// The system lines are picked out while the file is examined; a file with
// more lines that might be system lines than that pass keeps (points named
// in Greek) is read once more for them, with the same result.
TEST_F(BatchConversion, SystemLinesAreFoundAmongManyLinesThatMightBeThem) {
    settings.ImpNames = true;
    std::string few, many;
    for (int k = 0; many.size() <= PointFileStream::kMostWatchedBytes + 1000; ++k) {
        many += "\xC1\xEB\xF6\xE1" + std::to_string(k) + " 312456." + std::to_string(k % 1000) + " 4234567.89\r\n";
        if (k == 2000) few = many;
    }
    for (const std::string* points : {&few, &many}) {
        const std::string file = *points + kSystB + " UTM 0\r\n" + *points + kSystA + " UTM 3\r\n";
        const Outcome run = Convert(file, ToFile());
        EXPECT_EQ(run.exit, kBatchOk) << points->size() << " bytes of points";
        EXPECT_TRUE(run.result == WorkbenchResult(file, settings)) << points->size() << " bytes of points";
    }
}

TEST_F(BatchConversion, RefusedSystemsAndMissingFilesWriteNothing) {
    const Outcome noSystem = Convert("312456.78 4234567.89\r\n", ToFile());
    EXPECT_EQ(noSystem.exit, kBatchFailed);
    ASSERT_FALSE(noSystem.messages.empty());
    EXPECT_EQ(noSystem.messages[0].rfind("Δεν έχει οριστεί ούτε το ΑΡΧΙΚΟ", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(folder / "result.out"));

    const Outcome empty = Convert("", ToFile());
    EXPECT_EQ(empty.exit, kBatchFailed);
    EXPECT_EQ(empty.messages.at(0).rfind("Το αρχείο είναι κενό", 0), 0u);
}

TEST_F(BatchConversion, SeveralThreadsGiveTheBytesOfOne) {
    std::string file = kSystA + " UTM 3\r\n" + kSystB + " HATT 38 15 -0 30\r\n";
    std::uint64_t state = 5;
    for (int i = 0; i < 20000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const double e = 120000 + static_cast<double>(state >> 40) / 16777216.0 * 160000;
        const double n = 4100000 + static_cast<double>((state >> 16) & 0xffffff) / 16777216.0 * 300000;
        char line[64];
        std::snprintf(line, sizeof line, "%.3f %.3f\r\n", e, n);
        file += line;
        if (i % 4999 == 0) file += "bad line\r\n";
    }
    BatchRequest one;
    one.threads = 1;
    const Outcome single = Convert(file, one);
    ASSERT_EQ(single.exit, kBatchSkipped);
    for (unsigned threads : {2u, 3u}) {
        BatchRequest many;
        many.threads = threads;
        const Outcome parallel = Convert(file, many);
        EXPECT_EQ(parallel.exit, single.exit);
        EXPECT_EQ(parallel.result, single.result) << threads << " threads";
        EXPECT_EQ(parallel.messages, single.messages);
        EXPECT_EQ(parallel.err, single.err);
    }
}

// A file of several chunks (about 1 MB), with faults spread through it - a
// line of control characters, a bad number, a Greek name where a number
// belongs, lines ended by CR alone - read with names or without, to a file
// or the stream, with or without --strict: one thread, two, and as many as
// can be asked give the same bytes, messages and summary.
TEST_F(BatchConversion, OneTwoOrManyThreadsGiveTheSameBytesOverManyChunks) {
    std::string plain = kSystA + " UTM 3\r\n" + kSystB + " UTM 0\r\n";
    std::string named = plain;
    std::uint64_t state = 11;
    for (int i = 0; i < 45000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const double e = 120000 + static_cast<double>(state >> 40) / 16777216.0 * 160000;
        const double n = 100000 + static_cast<double>((state >> 16) & 0xffffff) / 16777216.0 * 800000;
        char line[64];
        std::snprintf(line, sizeof line, "%.3f %.3f", e, n);
        const char* end = i % 997 == 0 ? "\r" : "\r\n";
        plain += std::string(line) + end;
        named += "\xD3\xE7\xEC" + std::to_string(i) + " " + line + end;  // "Σημ12"
        if (i % 15001 == 15000) {  // past the first chunk
            plain += "1 \x01\x02\r\n3124x6.78 4234567.89\r\n\xC1\xC2 1\r\n";
            named += "P 1 \x01\x02\r\nP 3124x6.78 4234567.89\r\n";
        }
    }
    struct Variant {
        const char* what;
        const std::string* file;
        bool names, toFile, strict;
    };
    const std::vector<Variant> variants = {
        {"numbered, to a file", &plain, false, true, false},
        {"numbered, to the stream", &plain, false, false, false},
        {"named, to a file", &named, true, true, false},
        {"strict, to the stream", &plain, false, false, true},
    };
    for (const Variant& v : variants) {
        settings.ImpNames = v.names;
        auto request = [&](unsigned threads) {
            BatchRequest r = v.toFile ? ToFile() : BatchRequest{};
            r.strict = v.strict;
            r.threads = threads;
            return r;
        };
        const Outcome one = Convert(*v.file, request(1));
        ASSERT_EQ(one.exit, v.strict ? kBatchFailed : kBatchSkipped) << v.what;
        EXPECT_GE(one.messages.size(), v.strict ? 1u : 6u) << v.what;
        for (const unsigned threads : {2u, 256u}) {
            const Outcome many = Convert(*v.file, request(threads));
            EXPECT_EQ(many.exit, one.exit) << v.what << ", " << threads << " threads";
            EXPECT_TRUE(many.result == one.result) << v.what << ", " << threads << " threads";
            EXPECT_EQ(many.messages, one.messages) << v.what << ", " << threads << " threads";
            EXPECT_EQ(many.err, one.err) << v.what << ", " << threads << " threads";
        }
    }
    // The line numbers count the lines ended by CR alone: two system
    // lines, 15001 points, the line of control characters, then the bad
    // number.
    settings.ImpNames = false;
    const Outcome one = Convert(plain, ToFile());
    const std::string badNumber = "Error In Line: " + std::to_string(2 + 15001 + 2) + "\r3124x6.78 4234567.89";
    EXPECT_NE(std::find(one.messages.begin(), one.messages.end(), badNumber), one.messages.end());
}

}  // namespace
}  // namespace tessaro::cli
