// convert INPUT --format: each exchange format from a point file, read back
// with GDAL and compared with the result file of the same job; the WGS84
// refusal, the usage errors, and nothing written on a stop.
#include "cli/convert_command.h"
#include "cli/file_command.h"
#include "cli/sheet_table.h"
#include "cli_runner.h"
#include "data/results/export_format.h"
#include "data/testing/temp_folder.h"
#include "geo/proj_grid_datum_shift.h"

#include <gtest/gtest.h>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <sstream>

namespace tessaro::cli {
namespace {

using testing::RunWith;

SheetTableOpener Installed() {
    return [](std::ostream& err) { return OpenInstalledSheetTable(TESSARO_BIN_DIR, err); };
}

struct Point {
    std::string name;
    double x = 0, y = 0, h = 0;
};

// Names in the first column, heights and four decimals in the result file;
// a HATT -> EGSA job of named points with heights, in Windows-1253.
const std::string kSettings = "[\xC1\xD1\xD7\xC5\xC9\xCF \xC4\xC5\xC4.]\r\nImpNames=1\r\n"
                              "[\xC1\xD1\xD7\xC5\xC9\xCF \xC1\xD0\xCF\xD4\xC5\xCB.]\r\nOutZ=1\r\nExpNoDec=4\r\n";
const std::string kSystems = "\xD3\xF5\xF3\xF4\x41 HATT 37 45 -0 15\r\n\xD3\xF5\xF3\xF4\x42 EGSA 20\r\n";
const std::string kPoints = "S1 1000.25 -2000.5 12.5\r\nK7 -3500 4100.75 230.1\r\nT3 250 250 -1.5\r\n";

class CliExchange : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder / "settings");
        folder.Write("settings/Settings.ini", kSettings);
        folder.Write("points.txt", kSystems + kPoints);
    }
    std::vector<std::string> Args(std::vector<std::string> more) {
        std::vector<std::string> a = {"convert", (folder / "points.txt").string(), "--settings",
                                      (folder / "settings").string(), "--quiet"};
        a.insert(a.end(), more.begin(), more.end());
        return a;
    }
    // The same job's result file: name, X, Y, height per line.
    std::vector<Point> ResultFile() {
        const auto r = RunWith(Args({"-o", (folder / "points.out").string()}), "", Installed());
        EXPECT_EQ(r.code, kExitOk) << r.err;
        std::istringstream lines(folder.Read("points.out"));
        std::string line;
        std::getline(lines, line);  // the heading
        std::vector<Point> points;
        while (std::getline(lines, line)) {
            Point p;
            std::istringstream(line) >> p.name >> p.x >> p.y >> p.h;
            points.push_back(p);
        }
        return points;
    }

    tessaro::testing::TempFolder folder;
};

struct ReadFeature {
    std::map<std::string, std::string> fields;
    double east = 0, north = 0;
};

std::vector<ReadFeature> ReadBack(const std::filesystem::path& path) {
    GDALAllRegister();
    std::vector<ReadFeature> out;
    GDALDataset* ds = GDALDataset::Open(path.string().c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY);
    if (ds == nullptr) return out;
    for (OGRLayer* layer : ds->GetLayers()) {
        for (const auto& f : *layer) {
            ReadFeature r;
            for (int i = 0; i < f->GetFieldCount(); ++i) r.fields[f->GetFieldDefnRef(i)->GetNameRef()] = f->GetFieldAsString(i);
            if (const OGRGeometry* g = f->GetGeometryRef(); g != nullptr) {
                r.east = g->toPoint()->getX();
                r.north = g->toPoint()->getY();
            }
            out.push_back(r);
        }
    }
    GDALClose(ds);
    return out;
}

TEST_F(CliExchange, EveryFormatHoldsThePointsOfTheResultFile) {
    const std::vector<Point> expected = ResultFile();
    ASSERT_EQ(expected.size(), 3u);
    const geo::ProjGridDatumShift shift;
    for (const ExchangeFormat& info : ExchangeFormats()) {
        SCOPED_TRACE(info.label);
        const auto path = folder / (std::string("points.") + info.extension);
        const auto r = RunWith(Args({"-o", path.string(), "--format", info.option}), "", Installed());
        ASSERT_EQ(r.code, kExitOk) << r.err;
        EXPECT_EQ(r.out, "");
        std::vector<ReadFeature> read = ReadBack(path);
        if (info.format == ExportFormat::Dxf) {
            // A point and its name's text per point: the texts hold the names.
            ASSERT_EQ(read.size(), 2 * expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(read[2 * i + 1].fields.at("Text"), expected[i].name);
                EXPECT_NEAR(read[2 * i].east, expected[i].x, 1e-4);
                EXPECT_NEAR(read[2 * i].north, expected[i].y, 1e-4);
            }
            continue;
        }
        ASSERT_EQ(read.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const auto& f = read[i].fields;
            EXPECT_EQ(f.count("name") ? f.at("name") : f.at("Name"), expected[i].name);
            EXPECT_NEAR(std::stod(f.at("X")), expected[i].x, 1e-4);
            EXPECT_NEAR(std::stod(f.at("Y")), expected[i].y, 1e-4);
            EXPECT_NEAR(std::stod(f.at("height")), expected[i].h, 1e-4);
            if (info.needsWgs84) {
                real lat = 0, lon = 0;
                ASSERT_TRUE(shift.GridToWgs84(expected[i].x, expected[i].y, lat, lon));
                EXPECT_NEAR(read[i].east, static_cast<double>(lon), 1e-8);  // the result file's 0.1 mm
                EXPECT_NEAR(read[i].north, static_cast<double>(lat), 1e-8);
            }
        }
    }
}

// Names keep their text: "Τ.Σ." marks a trigonometric station, and marks
// in a name are no grouping or decimal marks; numbers are still read with
// either mark, and a malformed one is refused.
TEST_F(CliExchange, NamesKeepTheirTextAndMalformedNumbersAreRefused) {
    // "Τ.Σ.12" in Windows-1253, then "a,b,c" and "K,2" with a decimal comma.
    folder.Write("named.txt", kSystems + "\xD4.\xD3.12 1000,25 -2000.5 12.5\r\na,b,c 250 250 1\r\nK,2 300 300,5 2\r\n");
    const auto path = folder / "named.csv";
    std::vector<std::string> args = Args({"-o", path.string(), "--format", "csv"});
    args[1] = (folder / "named.txt").string();
    const auto r = RunWith(args, "", Installed());
    ASSERT_EQ(r.code, kExitOk) << r.err;
    const std::vector<ReadFeature> read = ReadBack(path);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].fields.at("name"), "\xCE\xA4.\xCE\xA3.12");  // UTF-8
    EXPECT_EQ(read[1].fields.at("name"), "a,b,c");
    EXPECT_EQ(read[2].fields.at("name"), "K,2");

    for (const char* number : {"1..2", "1.5.6", "1,2,3"}) {
        SCOPED_TRACE(number);
        folder.Write("bad.txt", kSystems + "S1 " + number + " 250 1\r\n");
        std::vector<std::string> bad = Args({"-o", (folder / "bad.out").string()});
        bad[1] = (folder / "bad.txt").string();
        const auto refused = RunWith(bad, "", Installed());
        EXPECT_NE(refused.code, kExitOk);
        EXPECT_NE(refused.err.find(number), std::string::npos) << refused.err;
        EXPECT_FALSE(std::filesystem::exists(folder / "bad.out"));
    }
}

// A UTM job has no sheet: KML is refused before anything is written, and
// goes through the grid of the sheet --sheet names.
TEST_F(CliExchange, Wgs84NeedsAWayToTheGrid) {
    const auto path = folder / "points.kml";
    const auto refused = RunWith(Args({"--to", "UTM", "0", "-o", path.string(), "--format", "kml"}), "", Installed());
    EXPECT_EQ(refused.code, kExitFailed);
    EXPECT_NE(refused.err.find("KML needs WGS84 coordinates"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("nothing written"), std::string::npos) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(path));

    const auto viaSheet =
        RunWith(Args({"--to", "UTM", "0", "-o", path.string(), "--format", "kml", "--sheet", "20"}), "", Installed());
    EXPECT_EQ(viaSheet.code, kExitOk) << viaSheet.err;
    EXPECT_EQ(ReadBack(path).size(), 3u);

    const auto unknownSheet =
        RunWith(Args({"--to", "UTM", "0", "-o", path.string(), "--format", "kml", "--sheet", "391"}), "", Installed());
    EXPECT_EQ(unknownSheet.code, kExitFailed);
    EXPECT_NE(unknownSheet.err.find("391"), std::string::npos) << unknownSheet.err;
}

// The file form to WGS84 without a sheet: said as a missing sheet (none
// was given, so no code is wrong), and --sheet supplies it.
TEST_F(CliExchange, Wgs84AsTheFinalSystemOfAFileNeedsASheetAndTakesItFromSheet) {
    const auto path = folder / "wgs84.out";
    const auto refused = RunWith(Args({"--to", "WGS84", "-o", path.string()}), "", Installed());
    EXPECT_EQ(refused.code, kExitFailed);
    EXPECT_NE(refused.err.find("none is named: give it with --sheet CODE|AREA"), std::string::npos) << refused.err;
    EXPECT_EQ(refused.err.find("\xCE\xBA\xCF\x89\xCE\xB4\xCE\xB9\xCE\xBA"), std::string::npos) << refused.err;  // "κωδικ"
    EXPECT_FALSE(std::filesystem::exists(path));

    const auto viaSheet = RunWith(Args({"--to", "WGS84", "-o", path.string(), "--sheet", "20"}), "", Installed());
    const auto named = RunWith(Args({"--to", "WGS84 20", "-o", (folder / "named.out").string()}), "", Installed());
    EXPECT_EQ(viaSheet.code, kExitOk) << viaSheet.err;
    EXPECT_EQ(named.code, kExitOk) << named.err;
    EXPECT_EQ(folder.Read("wgs84.out"), folder.Read("named.out"));
}

// A point the way to WGS84 cannot carry (10 N 150 E, on the far side of the
// globe from the sheet) is left out of the file and counted in the summary.
TEST_F(CliExchange, APointLeftOutForWantOfWgs84IsCountedInTheSummary) {
    folder.Write("bessel.txt", "\xD3\xF5\xF3\xF4\x41 BESSEL\r\n\xD3\xF5\xF3\xF4\x42 UTM 0\r\n"
                               "38 23.7\r\n10 150\r\n38.1 23.8\r\n");
    for (const char* format : {"geojson", "kml"}) {
        SCOPED_TRACE(format);
        const auto path = folder / (std::string("points.") + format);
        const auto r = RunWith({"convert", (folder / "bessel.txt").string(), "-o", path.string(), "--format", format,
                                "--sheet", "20"},
                               "", Installed());
        EXPECT_EQ(r.code, kExitSkippedLines) << r.err;
        EXPECT_NE(r.err.find("tessaro-cli: 5 lines read: 3 points, 2 converted; 1 line skipped (1 without WGS84)\n"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(ReadBack(path).size(), 2u);
    }
}

TEST_F(CliExchange, UsageErrors) {
    struct Case {
        std::vector<std::string> options;
        const char* message;
    };
    const Case cases[] = {
        {{"-o", (folder / "p.shp").string(), "--format", "shp"}, "--format takes geojson, kml, dxf, gpkg or csv"},
        {{"--format", "csv"}, "--format needs -o OUTPUT"},
        {{"-o", (folder / "p.csv").string(), "--format"}, "--format needs a value"},
    };
    for (const Case& c : cases) {
        const auto r = RunWith(Args(c.options), "", Installed());
        EXPECT_EQ(r.code, kExitUsage);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_EQ(folder.FileCount(), 2u);  // points.txt and settings/
}

// A strict stop, or a line left out, decides before the file is written.
TEST_F(CliExchange, AStrictStopWritesNothingAndASkippedLineIsLeftOut) {
    folder.Write("points.txt", kSystems + kPoints + "B4 12x 5 1\r\n");
    const auto path = folder / "points.gpkg";
    const auto strict = RunWith(Args({"-o", path.string(), "--format", "gpkg", "--strict"}), "", Installed());
    EXPECT_EQ(strict.code, kExitFailed);
    EXPECT_NE(strict.err.find("nothing written"), std::string::npos) << strict.err;
    EXPECT_FALSE(std::filesystem::exists(path));

    const auto skipped = RunWith(Args({"-o", path.string(), "--format", "gpkg"}), "", Installed());
    EXPECT_EQ(skipped.code, kExitSkippedLines) << skipped.err;
    EXPECT_EQ(ReadBack(path).size(), 3u);
}

}  // namespace
}  // namespace tessaro::cli
