// The export command's exchange formats: picked by the file type of the
// name, offered in the dialog only where the build has them, refused
// (nothing written) when they need WGS84 and the final system has no grid.
#include "core/system_kind.h"
#include "core/testing/scripted_prompter.h"
#include "core/tests/fake_sheet_source.h"
#include "data/testing/regional_sample.h"
#include "data/testing/temp_folder.h"
#include "data/text/text_file.h"
#include "workbench/model/point_files.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using testing::ScriptedPrompter;
using testing::TempFolder;

const std::filesystem::path kFixtures = TESSARO_FIXTURES;

struct ExportCall {
    std::filesystem::path path;
    ExportFormat format;
    SystType finalSet;
    bool withSheet;
    std::vector<ExportPoint> points;
};

// Records what it is asked to write, once the stream finishes; fails when
// told to.
class RecordingExporter : public PointExporter {
public:
    class Stream : public PointExportStream {
    public:
        Stream(RecordingExporter& owner, ExportCall call) : owner_(owner), call_(std::move(call)) {}
        void Add(const ExportPoint& point) override {
            call_.points.push_back(point);
            ++owner_.added;
        }
        void Finish() override { owner_.calls.push_back(call_); }

    private:
        RecordingExporter& owner_;
        ExportCall call_;
    };

    std::unique_ptr<PointExportStream> Begin(const std::filesystem::path& path, ExportFormat format,
                                             const SystType& finalSet, const std::optional<SystType>& sheet) override {
        if (!failWith.empty()) throw FileError(path, failWith);
        return std::make_unique<Stream>(*this, ExportCall{path, format, finalSet, sheet.has_value(), {}});
    }
    std::vector<ExportCall> calls;  // the finished ones
    std::size_t added = 0;          // points handed over, finished or not
    std::string failWith;
};

class NoSheets : public SheetLookup {
public:
    bool OriginByArea(const std::string&, std::string&, std::string&) override { return false; }
    void FindSheet(const std::string&, SystType&) override {}
};

class ExchangeExportTest : public ::testing::Test {
protected:
    ExchangeExportTest() : regional_("1,500.3"), wb_(prompter_, &coefficients_), files_(wb_, sheets_) {
        files_.Settings = DefaultSettings();
        files_.Settings.OutZ = true;
        wb_.Session().SetProgramFolder(dir_.Path().string());
        files_.SetExchangeExporter(&exporter_);
        // Two UTM points (the first with a height) converted to HATT.
        EXPECT_TRUE(files_.OpenActExecute(kFixtures / "five_lines.txt"));
        wb_.Convert();
        // The fixture's points lie near 72 N, far from the sheet: the
        // conversion warns of them once; the tests look at the export's boxes.
        EXPECT_EQ(prompter_.shown.size(), 1u);
        prompter_.shown.clear();
    }
    SystType& Final() { return wb_.Sets().FinalSet; }

    testing::RegionalSampleScope regional_;
    TempFolder dir_;
    ScriptedPrompter prompter_;
    testing::FakeSheetSource coefficients_;
    NoSheets sheets_;
    Workbench wb_;
    WorkbenchFiles files_;
    RecordingExporter exporter_;
};

TEST_F(ExchangeExportTest, TheFileTypeOfTheNamePicksTheFormat) {
    struct Case {
        const char* name;
        ExportFormat format;
    };
    const Case cases[] = {
        {"p.dxf", ExportFormat::Dxf},       {"p.gpkg", ExportFormat::GeoPackage}, {"P.CSV", ExportFormat::Csv},
        {"p.out", ExportFormat::Result},    {"p.txt", ExportFormat::Result},      {"p.csv.inp", ExportFormat::Result},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exporter_.calls.clear();
        ASSERT_TRUE(files_.ToAsciiActExecute(dir_ / c.name));
        if (c.format == ExportFormat::Result) {
            EXPECT_TRUE(exporter_.calls.empty());
            EXPECT_EQ(dir_.Read(c.name).substr(0, 2), "$ ");  // the result file
        } else {
            ASSERT_EQ(exporter_.calls.size(), 1u);
            EXPECT_EQ(exporter_.calls[0].format, c.format);
            EXPECT_EQ(exporter_.calls[0].path, dir_ / c.name);
        }
    }
    EXPECT_TRUE(prompter_.shown.empty());
}

TEST_F(ExchangeExportTest, ThePointsGoWithTheirNamesFinalCoordinatesAndHeights) {
    ASSERT_TRUE(files_.ToAsciiActExecute(dir_ / "points.gpkg"));
    ASSERT_EQ(exporter_.calls.size(), 1u);
    const ExportCall& call = exporter_.calls[0];
    EXPECT_EQ(call.finalSet.Kind, skHatt);
    ASSERT_EQ(call.points.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(call.points[i].name, wb_.HG().Cell(0, static_cast<int>(i) + 1));
        EXPECT_EQ(call.points[i].x, Final().X[i + 1]);
        EXPECT_EQ(call.points[i].y, Final().Y[i + 1]);
    }
    EXPECT_EQ(call.points[0].height, 120.5L);
    EXPECT_EQ(call.points[1].height, 0);
    EXPECT_EQ(wb_.Session().LastSavePath(), dir_.Path().string() + "/");
}

// Only the grid reaches WGS84 in the workbench: a HATT job's KML is refused
// with a message, and nothing is written; a grid job's goes out.
TEST_F(ExchangeExportTest, Wgs84FormatsNeedAGridFinalSystem) {
    for (const char* name : {"p.kml", "p.geojson"}) {
        SCOPED_TRACE(name);
        prompter_.shown.clear();
        EXPECT_FALSE(files_.ToAsciiActExecute(dir_ / name));
        ASSERT_EQ(prompter_.shown.size(), 1u);
        EXPECT_EQ(prompter_.shown[0].icon, IconKind::Error);
        EXPECT_NE(prompter_.shown[0].text.find("χρειάζεται συντεταγμένες WGS84"), std::string::npos);
        EXPECT_NE(prompter_.shown[0].text.find("Το τελικό σύστημα HATT δεν έχει φύλλο χάρτου"), std::string::npos);
    }
    EXPECT_TRUE(exporter_.calls.empty());
    EXPECT_EQ(dir_.FileCount(), 0u);
    EXPECT_EQ(wb_.Session().LastSavePath(), "");

    Final().Kind = skEgsa;
    Final().Kod = 123;
    ASSERT_TRUE(files_.ToAsciiActExecute(dir_ / "p.kml"));
    ASSERT_EQ(exporter_.calls.size(), 1u);
    EXPECT_EQ(exporter_.calls[0].finalSet.Kod, 123);
    EXPECT_FALSE(exporter_.calls[0].withSheet);
}

TEST_F(ExchangeExportTest, AFailedWriteIsReportedAndTheFolderNotRemembered) {
    exporter_.failWith = "GDAL could not write it";
    EXPECT_FALSE(files_.ToAsciiActExecute(dir_ / "p.dxf"));
    EXPECT_EQ(prompter_.Texts(), std::vector<std::string>{"Δεν ήταν δυνατή η εγγραφή του αρχείου:\r" +
                                                          (dir_ / "p.dxf").string() + "\rGDAL could not write it"});
    EXPECT_EQ(wb_.Session().LastSavePath(), "");
}

TEST_F(ExchangeExportTest, TheDialogOffersTheFormatsBeforeAllFilesOnlyWithAnExporter) {
    const std::string with = files_.ExportDialogFilter();
    EXPECT_EQ(with, std::string("Αρχεία Εξααγωγής Συντ/νων(*.OUT)|*.OUT|Αρχεία Κειμένου(*.txt)|*.txt|") +
                        "GeoJSON (*.geojson)|*.geojson|KML (*.kml)|*.kml|DXF (*.dxf)|*.dxf|"
                        "GeoPackage (*.gpkg)|*.gpkg|CSV (*.csv)|*.csv|Όλα τα αρχεία (*.*)|*.*");

    files_.SetExchangeExporter(nullptr);
    EXPECT_EQ(files_.ExportDialogFilter(), kExportDialogFilter);
    ASSERT_TRUE(files_.ToAsciiActExecute(dir_ / "p.csv"));  // the result file, whatever the name
    EXPECT_EQ(dir_.Read("p.csv").substr(0, 2), "$ ");
}

// A progress window whose user asks to stop once the export has handed
// over its first point.
class StopAtOnce : public ProgressSink {
public:
    void Step(std::int64_t, std::int64_t) override {}
    bool CancelRequested() const override { return true; }
};

// Stopped half-way, either kind of export leaves the file that was there
// byte for byte, says nothing and keeps no folder; the exchange format
// stopped handing points over at once and never finished its file.
TEST_F(ExchangeExportTest, AStoppedExportLeavesTheOldFile) {
    StopAtOnce stop;
    wb_.SetProgress(&stop);
    for (const char* name : {"old.out", "old.gpkg"}) {
        SCOPED_TRACE(name);
        dir_.Write(name, "the old file\n");
        EXPECT_FALSE(files_.ToAsciiActExecute(dir_ / name));
        EXPECT_EQ(dir_.Read(name), "the old file\n");
    }
    wb_.SetProgress(nullptr);
    EXPECT_TRUE(exporter_.calls.empty());
    EXPECT_EQ(exporter_.added, 1u);
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_EQ(dir_.FileCount(), 2u);
    EXPECT_EQ(wb_.Session().LastSavePath(), "");

    // Not stopped, the same commands write.
    ASSERT_TRUE(files_.ToAsciiActExecute(dir_ / "old.out"));
    EXPECT_EQ(dir_.Read("old.out").substr(0, 2), "$ ");
    ASSERT_TRUE(files_.ToAsciiActExecute(dir_ / "old.gpkg"));
    ASSERT_EQ(exporter_.calls.size(), 1u);
    EXPECT_EQ(exporter_.calls[0].points.size(), 2u);
}

}  // namespace
}  // namespace tessaro
