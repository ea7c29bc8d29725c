// The exchange formats, each written and read back: the points, their names,
// coordinates and heights; WGS84 where the format asks for it; nothing
// written when the file cannot be had.
#include "geo/export/dxf_point_file.h"
#include "geo/export/ogr_point_exporter.h"

#include "core/system_kind.h"
#include "core/testing/scripted_prompter.h"
#include "core/tests/fake_sheet_source.h"
#include "data/testing/temp_folder.h"
#include "data/text/text_file.h"
#include "geo/proj_grid_datum_shift.h"

#include <gtest/gtest.h>

#include <limits>

#include <cpl_json.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <fstream>
#include <unistd.h>
#include <map>

namespace tessaro::geo {
namespace {

using testing::TempFolder;

struct ReadPoint {
    std::string name;
    double east = 0, north = 0, z = 0;
    bool hasZ = false;
    std::map<std::string, std::string> fields;
};

// Every feature of every layer of the file, as GDAL reads it.
std::vector<ReadPoint> ReadBack(const std::filesystem::path& path) {
    GDALAllRegister();
    std::vector<ReadPoint> out;
    GDALDataset* ds = GDALDataset::Open(path.string().c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY);
    if (ds == nullptr) return out;
    for (OGRLayer* layer : ds->GetLayers()) {
        for (const auto& f : *layer) {
            ReadPoint p;
            for (int i = 0; i < f->GetFieldCount(); ++i) {
                p.fields[f->GetFieldDefnRef(i)->GetNameRef()] = f->GetFieldAsString(i);
            }
            if (const OGRGeometry* g = f->GetGeometryRef(); g != nullptr && wkbFlatten(g->getGeometryType()) == wkbPoint) {
                const auto* pt = g->toPoint();
                p.east = pt->getX();
                p.north = pt->getY();
                p.hasZ = pt->Is3D();
                p.z = pt->getZ();
            }
            out.push_back(p);
        }
    }
    GDALClose(ds);
    return out;
}

// Grid points of a job: a Greek name, a name with a quote, a negative height.
std::vector<ExportPoint> GridPoints() {
    return {{"Σ1", 476123.456L, 4205321.987L, 120.5L},
            {"P \"2\"", 453315.125L, 4233504.75L, -3.25L},
            {"3", 480000.0L, 4190000.0L, 0.0L}};
}

SystType GridSystem() {
    SystType s;
    s.Kind = skEgsa;
    s.Fo = 38.25L;
    s.Lo = -0.25L;
    s.Kod = 18;
    s.Periox = "Αθήναι-Ελευσίς";
    return s;
}

class ExportTest : public ::testing::Test {
protected:
    void Export(const std::filesystem::path& path, ExportFormat format, const SystType& system,
                const std::vector<ExportPoint>& points, const std::optional<SystType>& sheet = std::nullopt) {
        OgrPointExporter exporter(&sheets, prompter);
        exporter.Export(path, format, system, sheet, points);
    }

    TempFolder folder;
    tessaro::testing::FakeSheetSource sheets;
    tessaro::testing::ScriptedPrompter prompter;
};

// In the final system's metres: each feature holds the name, both
// coordinates and the height; the geometry is the point (with the height as
// Z where the format has one).
TEST_F(ExportTest, FormatsInTheFinalSystemKeepNamesCoordinatesAndHeights) {
    const std::vector<ExportPoint> points = GridPoints();
    for (const ExportFormat format : {ExportFormat::GeoPackage, ExportFormat::Csv}) {
        const ExchangeFormat& info = *FindExchangeFormat(format);
        SCOPED_TRACE(info.label);
        const auto path = folder / (std::string("points.") + info.extension);
        Export(path, format, GridSystem(), points);
        const std::vector<ReadPoint> read = ReadBack(path);
        ASSERT_EQ(read.size(), points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(read[i].fields.at("name"), points[i].name);
            EXPECT_NEAR(std::stod(read[i].fields.at("X")), static_cast<double>(points[i].x), 1e-6);
            EXPECT_NEAR(std::stod(read[i].fields.at("Y")), static_cast<double>(points[i].y), 1e-6);
            EXPECT_NEAR(std::stod(read[i].fields.at("height")), static_cast<double>(points[i].height), 1e-9);
            if (format == ExportFormat::GeoPackage) {
                EXPECT_NEAR(read[i].east, static_cast<double>(points[i].x), 1e-6);
                EXPECT_NEAR(read[i].north, static_cast<double>(points[i].y), 1e-6);
                EXPECT_TRUE(read[i].hasZ);
                EXPECT_NEAR(read[i].z, static_cast<double>(points[i].height), 1e-9);
            }
        }
    }
}

TEST_F(ExportTest, CsvStartsWithAHeadingRow) {
    Export(folder / "points.csv", ExportFormat::Csv, GridSystem(), GridPoints());
    std::ifstream in(folder / "points.csv");
    std::string heading;
    std::getline(in, heading);
    if (!heading.empty() && heading.back() == '\r') heading.pop_back();
    EXPECT_EQ(heading, "name,X,Y,height");
}

TEST_F(ExportTest, GeoPackageOfTheGridCarriesTheGridsReferenceSystem) {
    Export(folder / "points.gpkg", ExportFormat::GeoPackage, GridSystem(), GridPoints());
    GDALAllRegister();
    GDALDataset* ds = GDALDataset::Open((folder / "points.gpkg").string().c_str(), GDAL_OF_VECTOR);
    ASSERT_NE(ds, nullptr);
    const OGRSpatialReference* srs = ds->GetLayer(0)->GetSpatialRef();
    ASSERT_NE(srs, nullptr);
    EXPECT_STREQ(srs->GetAuthorityCode(nullptr), "2100");
    GDALClose(ds);
}

// UTM, Hatt and Bessel results carry their real definitions on the Bessel
// ellipsoid, as GIS programs read them back, not an undefined SRS.
TEST_F(ExportTest, EveryBesselSystemCarriesItsDefinition) {
    struct Case {
        int kind;
        real fo, lo;
        const char* projection;  // null: geographic
        double origin, centre;
    } cases[] = {
        {skUTM, 0, 3, SRS_PT_TRANSVERSE_MERCATOR, 34, 23.71633889 + 3},
        {skUTM, 0, -3, SRS_PT_TRANSVERSE_MERCATOR, 34, 23.71633889 - 3},
        {skHatt, 38.25L, -0.25L, SRS_PT_AZIMUTHAL_EQUIDISTANT, 38.25, 23.71633889 - 0.25},
        {skBessel, 0, 0, nullptr, 0, 0},
    };
    GDALAllRegister();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SystType system;
        system.Kind = static_cast<std::int8_t>(c.kind);
        system.Fo = c.fo;
        system.Lo = c.lo;
        std::vector<ExportPoint> points = {{"1", 37.5L, 23.5L, 0}};
        if (c.kind != skBessel) points[0] = {"1", 200000.0L, 400000.0L, 0};
        const auto path = folder / ("points" + std::to_string(c.kind) + std::to_string(static_cast<int>(c.lo)) + ".gpkg");
        Export(path, ExportFormat::GeoPackage, system, points);
        GDALDataset* ds = GDALDataset::Open(path.string().c_str(), GDAL_OF_VECTOR);
        ASSERT_NE(ds, nullptr);
        const OGRSpatialReference* srs = ds->GetLayer(0)->GetSpatialRef();
        ASSERT_NE(srs, nullptr);
        EXPECT_NEAR(srs->GetSemiMajor(), 6377397.155, 1e-6);
        EXPECT_NEAR(srs->GetInvFlattening(), 299.1528128, 1e-6);
        if (c.projection == nullptr) {
            EXPECT_TRUE(srs->IsGeographic());
        } else {
            ASSERT_TRUE(srs->IsProjected());
            EXPECT_STREQ(srs->GetAttrValue("PROJECTION"), c.projection);
            EXPECT_NEAR(srs->GetProjParm(c.kind == skUTM ? SRS_PP_CENTRAL_MERIDIAN : SRS_PP_LONGITUDE_OF_CENTER), c.centre, 1e-9);
            EXPECT_NEAR(srs->GetProjParm(c.kind == skUTM ? SRS_PP_LATITUDE_OF_ORIGIN : SRS_PP_LATITUDE_OF_CENTER), c.origin, 1e-9);
            if (c.kind == skUTM) {
                EXPECT_NEAR(srs->GetProjParm(SRS_PP_SCALE_FACTOR), 0.9999, 1e-12);
                EXPECT_NEAR(srs->GetProjParm(SRS_PP_FALSE_EASTING), 200000, 1e-9);
            }
        }
        GDALClose(ds);
    }
}

// A CAD drawing: a POINT (with the height as Z) and a text entity holding the
// name, at the point, in the grid's metres. GDAL writes text labels as MTEXT.
TEST_F(ExportTest, DxfHasAPointAndANamedTextPerPoint) {
    const std::vector<ExportPoint> points = GridPoints();
    Export(folder / "points.dxf", ExportFormat::Dxf, GridSystem(), points);
    const std::vector<ReadPoint> read = ReadBack(folder / "points.dxf");
    ASSERT_EQ(read.size(), 2 * points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ReadPoint& point = read[2 * i];
        const ReadPoint& text = read[2 * i + 1];
        EXPECT_NE(point.fields.at("SubClasses").find("AcDbPoint"), std::string::npos) << point.fields.at("SubClasses");
        EXPECT_NE(text.fields.at("SubClasses").find("AcDbMText"), std::string::npos) << text.fields.at("SubClasses");
        EXPECT_EQ(text.fields.at("Text"), points[i].name);
        for (const ReadPoint* r : {&point, &text}) {
            EXPECT_NEAR(r->east, static_cast<double>(points[i].x), 1e-6);
            EXPECT_NEAR(r->north, static_cast<double>(points[i].y), 1e-6);
        }
        EXPECT_NEAR(point.z, static_cast<double>(points[i].height), 1e-9);
    }
}

// Names of any length and any characters read back whole: long Greek names
// are many escapes, which the text's 250-byte pieces must not cut.
TEST_F(ExportTest, DxfNamesOfAnyLengthReadBackWhole) {
    std::string greek;
    for (int i = 0; greek.size() < 6000; ++i) greek += i % 7 == 6 ? " " : "Τριγωνομετρικόςσταθμός";
    std::string greek3000;  // 3 000 characters
    for (std::size_t i = 0, n = 0; n < 3000; ++n) {
        const std::size_t len = (static_cast<unsigned char>(greek[i]) < 0x80) ? 1 : 2;
        greek3000 += greek.substr(i, len);
        i += len;
    }
    const std::vector<ExportPoint> points = {
        {greek3000, 476000.0L, 4205000.0L, 1.0L},
        {greek3000.substr(0, 2 * 36), 476001.0L, 4205001.0L, 2.0L},  // just past one piece of escapes
        {std::string(251, 'a'), 476002.0L, 4205002.0L, 3.0L},      // ASCII, one byte over a piece
        {R"(a\b {c} ^d "e" é 水)", 476003.0L, 4205003.0L, 4.0L},
        {"", 476004.0L, 4205004.0L, 5.0L},
    };
    Export(folder / "names.dxf", ExportFormat::Dxf, GridSystem(), points);
    const std::vector<ReadPoint> read = ReadBack(folder / "names.dxf");
    ASSERT_EQ(read.size(), 2 * points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read[2 * i + 1].fields.at("Text"), points[i].name);
        EXPECT_NEAR(read[2 * i].z, static_cast<double>(points[i].height), 1e-9);
    }
}

TEST(DxfTextPieces, PiecesAreShortAndNeverCutAnEscape) {
    struct Case {
        std::string name;
        std::vector<std::string> pieces;  // with 16-byte pieces
    } cases[] = {
        {"", {""}},
        {"abc", {"abc"}},
        {std::string(16, 'x'), {std::string(16, 'x'), ""}},  // the last piece is shorter than a whole one
        {"ααα", {"\\U+03b1\\U+03b1", "\\U+03b1"}},
        {"a\\{}^", {"a\\\\\\{\\}^ "}},
        {"x\ty", {"x^Iy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DxfPointFile::TextPieces(c.name, 16), c.pieces);
    }
}

// GeoJSON and KML carry WGS84 longitude/latitude: the datum shift of each
// grid point, and the final coordinates and height as properties.
TEST_F(ExportTest, Wgs84FormatsCarryTheShiftedPointsWithTheirNames) {
    const std::vector<ExportPoint> points = GridPoints();
    const ProjGridDatumShift shift;
    for (const ExportFormat format : {ExportFormat::GeoJson, ExportFormat::Kml}) {
        const ExchangeFormat& info = *FindExchangeFormat(format);
        SCOPED_TRACE(info.label);
        const auto path = folder / (std::string("points.") + info.extension);
        Export(path, format, GridSystem(), points);
        const std::vector<ReadPoint> read = ReadBack(path);
        ASSERT_EQ(read.size(), points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            real lat = 0, lon = 0;
            ASSERT_TRUE(shift.GridToWgs84(points[i].x, points[i].y, lat, lon));
            // KML writes the name as the placemark's <name>, which GDAL reads as Name.
            EXPECT_EQ(read[i].fields.count("name") ? read[i].fields.at("name") : read[i].fields.at("Name"),
                      points[i].name);
            EXPECT_NEAR(read[i].east, static_cast<double>(lon), 1e-9);
            EXPECT_NEAR(read[i].north, static_cast<double>(lat), 1e-9);
            EXPECT_NEAR(std::stod(read[i].fields.at("height")), static_cast<double>(points[i].height), 1e-9);
            EXPECT_NEAR(std::stod(read[i].fields.at("X")), static_cast<double>(points[i].x), 1e-6);
        }
    }
}

// A point the datum shift cannot carry is left out and said, as the
// result file leaves out a point without a result; the others are written.
TEST_F(ExportTest, Wgs84FormatsLeaveOutAPointWithoutWgs84AndSaySo) {
    std::vector<ExportPoint> points = GridPoints();
    points[1].x = std::numeric_limits<real>::quiet_NaN();
    for (const ExportFormat format : {ExportFormat::GeoJson, ExportFormat::Kml}) {
        const ExchangeFormat& info = *FindExchangeFormat(format);
        SCOPED_TRACE(info.label);
        prompter.shown.clear();
        const auto path = folder / (std::string("points.") + info.extension);
        Export(path, format, GridSystem(), points);
        const std::vector<ReadPoint> read = ReadBack(path);
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(read[1].fields.count("name") ? read[1].fields.at("name") : read[1].fields.at("Name"), "3");
        ASSERT_EQ(prompter.shown.size(), 1u);
        EXPECT_NE(prompter.shown[0].text.find("1 σημείο δεν έχει συντεταγμένες WGS84"), std::string::npos);
        EXPECT_NE(prompter.shown[0].text.find("P \"2\""), std::string::npos) << prompter.shown[0].text;
    }
    std::vector<ExportPoint> none = {points[1]};
    EXPECT_THROW(Export(folder / "none.geojson", ExportFormat::GeoJson, GridSystem(), none), FileError);
    EXPECT_FALSE(std::filesystem::exists(folder / "none.geojson"));
}

// Read as plain JSON: an RFC 7946 FeatureCollection, longitude first, no
// "crs" member, heights among the properties.
TEST_F(ExportTest, GeoJsonIsRfc7946AsAJsonParserReadsIt) {
    const std::vector<ExportPoint> points = GridPoints();
    Export(folder / "points.geojson", ExportFormat::GeoJson, GridSystem(), points);
    CPLJSONDocument doc;
    ASSERT_TRUE(doc.Load((folder / "points.geojson").string()));
    const CPLJSONObject root = doc.GetRoot();
    EXPECT_EQ(root.GetString("type"), "FeatureCollection");
    EXPECT_FALSE(root.GetObj("crs").IsValid());
    const CPLJSONArray features = root.GetArray("features");
    ASSERT_EQ(features.Size(), static_cast<int>(points.size()));
    const ProjGridDatumShift shift;
    for (int i = 0; i < features.Size(); ++i) {
        const CPLJSONObject f = features[i];
        const auto& p = points[static_cast<std::size_t>(i)];
        real lat = 0, lon = 0;
        ASSERT_TRUE(shift.GridToWgs84(p.x, p.y, lat, lon));
        EXPECT_EQ(f.GetString("geometry/type"), "Point");
        const CPLJSONArray c = f.GetArray("geometry/coordinates");
        ASSERT_EQ(c.Size(), 2);
        EXPECT_NEAR(c[0].ToDouble(), static_cast<double>(lon), 1e-9);
        EXPECT_NEAR(c[1].ToDouble(), static_cast<double>(lat), 1e-9);
        EXPECT_EQ(f.GetString("properties/name"), p.name);
        EXPECT_DOUBLE_EQ(f.GetDouble("properties/height"), static_cast<double>(p.height));
    }
}

// A UTM job reaches WGS84 through the grid of a sheet it names; without one
// it is refused, and nothing is written (an older file stays as it was).
TEST_F(ExportTest, Wgs84FormatWithoutAWayToTheGridWritesNothing) {
    SystType utm;
    utm.Kind = skUTM;
    const std::vector<ExportPoint> points{{"1", 200822.347L, 440582.344L, 0}};
    const auto path = folder.Write("old.kml", "older file");
    try {
        Export(path, ExportFormat::Kml, utm, points);
        FAIL() << "exported";
    } catch (const FileError& e) {
        EXPECT_NE(e.Reason().find("KML needs WGS84 coordinates"), std::string::npos) << e.Reason();
    }
    EXPECT_EQ(folder.Read("old.kml"), "older file");
    EXPECT_EQ(folder.FileCount(), 1u);

    sheets.sheets[18] = tessaro::testing::FakeSheetSource::Identity();
    Export(path, ExportFormat::Kml, utm, points, GridSystem());
    ASSERT_EQ(ReadBack(path).size(), 1u);
    EXPECT_EQ(folder.FileCount(), 1u);
}

TEST_F(ExportTest, AFileThatCannotBeWrittenLeavesNothingBehind) {
    for (const ExchangeFormat& info : ExchangeFormats()) {
        SCOPED_TRACE(info.label);
        const auto path = folder / "missing folder" / (std::string("points.") + info.extension);
        EXPECT_THROW(Export(path, info.format, GridSystem(), GridPoints()), FileError);
    }
    EXPECT_EQ(folder.FileCount(), 0u);
}

TEST_F(ExportTest, AnOlderFileIsReplacedWhole) {
    for (const ExchangeFormat& info : ExchangeFormats()) {
        SCOPED_TRACE(info.label);
        const std::string name = std::string("points.") + info.extension;
        folder.Write(name, "an older file of other contents");
        Export(folder / name, info.format, GridSystem(), GridPoints());
        EXPECT_FALSE(ReadBack(folder / name).empty());
    }
    EXPECT_EQ(folder.FileCount(), ExchangeFormats().size());  // no temporary file left
}

// What the rename would replace is decided first: a folder of that name or a
// file we may not write is refused, and a link keeps linking to the new file.
TEST_F(ExportTest, TheNameIsCheckedBeforeAnythingIsWritten) {
    std::filesystem::create_directory(folder / "points.csv");
    EXPECT_THROW(Export(folder / "points.csv", ExportFormat::Csv, GridSystem(), GridPoints()), FileError);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "points.csv"));

    folder.Write("target.kml", "older file");
    std::filesystem::create_symlink(folder / "target.kml", folder / "link.kml");
    Export(folder / "link.kml", ExportFormat::Kml, GridSystem(), GridPoints());
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.kml"));
    EXPECT_EQ(ReadBack(folder / "target.kml").size(), GridPoints().size());

    if (::geteuid() != 0) {  // permissions do not bind root
        const auto readOnly = folder.Write("read-only.gpkg", "older file");
        std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
        EXPECT_THROW(Export(readOnly, ExportFormat::GeoPackage, GridSystem(), GridPoints()), FileError);
        EXPECT_EQ(folder.Read("read-only.gpkg"), "older file");
    }
    EXPECT_EQ(folder.FileCount(), 3u + (::geteuid() != 0 ? 1u : 0u));  // no temporary file left
}

// An export given up half-way (an error in the caller, a cancel) leaves the
// older file as it was and nothing beside it, in every format.
TEST_F(ExportTest, AStreamDroppedBeforeFinishingLeavesTheOlderFile) {
    for (const ExchangeFormat& info : ExchangeFormats()) {
        SCOPED_TRACE(info.label);
        const std::string name = std::string("old.") + info.extension;
        folder.Write(name, "older file");
        {
            OgrPointExporter exporter(&sheets, prompter);
            const std::unique_ptr<PointExportStream> stream =
                exporter.Begin(folder / name, info.format, GridSystem(), std::nullopt);
            for (const ExportPoint& p : GridPoints()) stream->Add(p);
        }
        EXPECT_EQ(folder.Read(name), "older file");
    }
    EXPECT_EQ(folder.FileCount(), ExchangeFormats().size());
}

// Points handed over in more than one block of the WGS84 formats all arrive,
// in order.
TEST_F(ExportTest, ManyPointsArriveInOrder) {
    std::vector<ExportPoint> points;
    for (int i = 0; i < 10000; ++i)
        points.push_back({std::to_string(i), 470000.0L + i, 4200000.0L + (i % 100), static_cast<real>(i % 7)});
    for (const ExportFormat format : {ExportFormat::GeoJson, ExportFormat::GeoPackage, ExportFormat::Dxf}) {
        const ExchangeFormat& info = *FindExchangeFormat(format);
        SCOPED_TRACE(info.label);
        const auto path = folder / (std::string("many.") + info.extension);
        Export(path, format, GridSystem(), points);
        const std::vector<ReadPoint> read = ReadBack(path);
        const std::size_t per = format == ExportFormat::Dxf ? 2 : 1;
        ASSERT_EQ(read.size(), per * points.size());
        for (std::size_t i = 0; i < points.size(); i += 997) {
            const ReadPoint& r = read[per * i + (per - 1)];
            EXPECT_EQ(format == ExportFormat::Dxf ? r.fields.at("Text") : r.fields.at("name"), points[i].name);
            if (format != ExportFormat::GeoJson) {
                EXPECT_NEAR(r.east, static_cast<double>(points[i].x), 1e-6);
            }
        }
    }
}

}  // namespace
}  // namespace tessaro::geo
