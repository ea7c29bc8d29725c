#include "geo/export/ogr_point_writer.h"

#include "core/bessel_constants.h"
#include "core/system_kind.h"
#include "data/system/output_file.h"
#include "geo/export/dxf_point_file.h"
#include "data/system/temporary_files.h"
#include "data/text/text_file.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>
#include <cpl_error.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace tessaro::geo {

namespace {

// GDAL's messages of one write, instead of its default print to stderr.
class ErrorCollector {
public:
    ErrorCollector() { CPLPushErrorHandlerEx(&ErrorCollector::Handler, this); }
    ~ErrorCollector() { CPLPopErrorHandler(); }
    ErrorCollector(const ErrorCollector&) = delete;
    ErrorCollector& operator=(const ErrorCollector&) = delete;

    bool Failed() const { return !first_.empty(); }
    const std::string& First() const { return first_; }
    void Fail(const std::string& text) {
        if (first_.empty()) first_ = text;
    }

private:
    static void CPL_STDCALL Handler(CPLErr level, CPLErrorNum, const char* text) {
        auto* self = static_cast<ErrorCollector*>(CPLGetErrorHandlerUserData());
        if (level >= CE_Failure) self->Fail(text != nullptr ? text : "GDAL error");
    }
    std::string first_;
};

struct DatasetCloser {
    void operator()(GDALDataset* d) const { GDALClose(d); }
};
using DatasetPtr = std::unique_ptr<GDALDataset, DatasetCloser>;

struct FeatureDeleter {
    void operator()(OGRFeature* f) const { OGRFeature::DestroyFeature(f); }
};
using FeaturePtr = std::unique_ptr<OGRFeature, FeatureDeleter>;

const char* DriverOf(ExportFormat format) {
    switch (format) {
        case ExportFormat::GeoJson: return "GeoJSON";
        case ExportFormat::Kml: return "KML";
        case ExportFormat::Dxf: return "DXF";
        case ExportFormat::GeoPackage: return "GPKG";
        case ExportFormat::Csv: return "CSV";
        case ExportFormat::Result: break;
    }
    return nullptr;
}

// The file GDAL makes, with what SQLite (GeoPackage) may leave beside it:
// removed on an interrupt and when the write fails.
class StagedFile {
public:
    explicit StagedFile(std::filesystem::path path) : path_(std::move(path)) {
        for (const std::filesystem::path& p : Names()) RegisterTemporary(p);
    }
    ~StagedFile() {
        std::error_code ec;
        for (const std::filesystem::path& p : Names()) {
            std::filesystem::remove(p, ec);
            ForgetTemporary(p);
        }
    }
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::vector<std::filesystem::path> Names() const {
        return {path_, path_.string() + "-journal", path_.string() + "-wal", path_.string() + "-shm"};
    }
    std::filesystem::path path_;
};

// Coordinates in the order GIS reads them: east first. Bessel and WGS84
// sets hold latitude first.
void EastNorth(int kind, real x, real y, double& east, double& north) {
    const bool latitudeFirst = IsAngleKind(kind);
    east = static_cast<double>(latitudeFirst ? y : x);
    north = static_cast<double>(latitudeFirst ? x : y);
}

// The systems on the Bessel ellipsoid as GIS programs read them: latitude
// and longitude from Greenwich; a UTM zone as Transverse Mercator about the
// Athens meridian moved by the zone offset (0.9999, 200 000 m, latitude of
// origin 34 N); a Hatt sheet as azimuthal equidistant about its origin.
bool DefineBesselSystem(const SystType& system, OGRSpatialReference& srs) {
    const int kind = system.Kind;
    if (kind != skBessel && kind != skUTM && kind != skHatt) return false;
    const double inverseFlattening = static_cast<double>(1.0L / (1.0L - std::sqrt(bessel::kOneMinusE2)));
    const double athens = static_cast<double>(bessel::kAthens);
    srs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    if (kind == skUTM) {
        srs.SetProjCS(("Greek TM3, zone offset " + std::to_string(static_cast<int>(std::lround(static_cast<double>(system.Lo)))) + " from Athens").c_str());
        srs.SetTM(static_cast<double>(bessel::kPhi0), athens + static_cast<double>(system.Lo),
                  static_cast<double>(bessel::kK0), static_cast<double>(bessel::kFalseEasting), 0);
    } else if (kind == skHatt) {
        srs.SetProjCS("Greek Hatt sheet");
        srs.SetAE(static_cast<double>(system.Fo), athens + static_cast<double>(system.Lo), 0, 0);
    }
    srs.SetGeogCS("Bessel (Greece)", "Greek datum on Bessel 1841", "Bessel 1841", static_cast<double>(bessel::kA),
                  inverseFlattening);
    if (kind != skBessel) srs.SetLinearUnits(SRS_UL_METER, 1.0);
    return true;
}

// Field names: the point's name, the two coordinates under their captions,
// the height.
struct Fields {
    std::string name = "name", first, second, height = "height";
};

Fields FieldsOf(const SystType& system) {
    Fields f;
    f.first = AxisCaption(system.Kind, 0);
    f.second = AxisCaption(system.Kind, 1);
    if (f.first.empty()) f.first = "X";
    if (f.second.empty()) f.second = "Y";
    return f;
}

std::once_flag registered;

}  // namespace

struct ExchangeFileWriter::State {
    State(const std::filesystem::path& requested, ExportFormat format, const SystType& system)
        : requested(requested),
          format(format),
          system(system),
          out(requested),
          staged(out.StagingName(std::string(".") + FindExchangeFormat(format)->extension)) {}

    // Throws the first of GDAL's messages, if any.
    void ThrowIfFailed() const {
        if (errors.Failed()) throw FileError(requested, errors.First());
    }
    void Fail(const std::string& text) {
        errors.Fail(text);
        ThrowIfFailed();
    }

    std::filesystem::path requested;
    ExportFormat format;
    SystType system;
    bool wgs84 = false;
    bool withZ = false;
    OGRwkbGeometryType geometry = wkbNone;
    Fields names;
    int nameField = -1, firstField = -1, secondField = -1, heightField = -1;
    std::size_t written = 0;
    bool transaction = false;

    OutputFile out;
    const StagedFile staged;
    std::unique_ptr<DxfPointFile> dxf;  // DXF: the entities written here, not through GDAL
    ErrorCollector errors;
    OGRSpatialReference srs;
    DatasetPtr ds;  // closed before the errors are no longer collected
    OGRLayer* layer = nullptr;
};

ExchangeFileWriter::ExchangeFileWriter(const std::filesystem::path& requested, ExportFormat format,
                                       const SystType& system) {
    const char* driverName = DriverOf(format);
    if (driverName == nullptr) throw FileError(requested, "not an exchange format");
    std::call_once(registered, [] { GDALAllRegister(); });
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(driverName);
    if (driver == nullptr) throw FileError(requested, std::string("GDAL has no ") + driverName + " driver");

    // The result file's rules: a regular file replaced by a rename, a
    // special file written in place; GDAL writes (and seeks in) a file of
    // its own under a short name with the format's extension (the CSV
    // driver makes a folder of any other name), which then takes its place.
    state_ = std::make_unique<State>(requested, format, system);
    State& s = *state_;
    s.wgs84 = FindExchangeFormat(format)->needsWgs84;
    if (format == ExportFormat::Dxf) {
        // GDAL makes the drawing without entities; the points go in after.
        const StagedFile drawing(s.out.StagingName(".dxf"));
        DatasetPtr ds(driver->Create(drawing.Path().string().c_str(), 0, 0, 0, GDT_Unknown, nullptr));
        if (!ds) s.Fail("the file could not be created");
        if (ds->CreateLayer("entities", nullptr, wkbPoint25D, nullptr) == nullptr) s.Fail("the layer could not be created");
        ds.reset();
        s.ThrowIfFailed();
        s.dxf = std::make_unique<DxfPointFile>(s.staged.Path(), drawing.Path());
        return;
    }

    char** options = nullptr;
    if (format == ExportFormat::Kml) options = CSLSetNameValue(options, "NameField", "name");
    s.ds.reset(driver->Create(s.staged.Path().string().c_str(), 0, 0, 0, GDT_Unknown, options));
    CSLDestroy(options);
    if (!s.ds) s.Fail("the file could not be created");

    OGRSpatialReference* layerSrs = nullptr;
    // HTRS07 latitude/longitude go out as WGS84's (within a metre).
    const bool inWgs84 = s.wgs84 || system.Kind == skWgs84 || system.Kind == skHtrs07;
    if (inWgs84 || system.Kind == skEgsa) {
        s.srs.importFromEPSG(inWgs84 ? 4326 : 2100);
        s.srs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        layerSrs = &s.srs;
    } else if (DefineBesselSystem(system, s.srs)) {
        layerSrs = &s.srs;
    }
    // Heights are above sea level, not above the WGS84 ellipsoid that the
    // third coordinate of GeoJSON and KML means: there they are a property.
    s.withZ = format == ExportFormat::GeoPackage;
    s.geometry = format == ExportFormat::Csv ? wkbNone : (s.withZ ? wkbPoint25D : wkbPoint);

    char** layerOptions = nullptr;
    if (format == ExportFormat::GeoJson) {
        layerOptions = CSLSetNameValue(layerOptions, "RFC7946", "YES");
        layerOptions = CSLSetNameValue(layerOptions, "COORDINATE_PRECISION", "9");
    }
    // The layer (KML folder, GeoPackage table) is named after the file.
    s.layer = s.ds->CreateLayer(requested.stem().string().c_str(), layerSrs, s.geometry, layerOptions);
    CSLDestroy(layerOptions);
    if (s.layer == nullptr) s.Fail("the layer could not be created");

    s.names = FieldsOf(system);
    OGRFieldDefn name(s.names.name.c_str(), OFTString);
    OGRFieldDefn first(s.names.first.c_str(), OFTReal);
    OGRFieldDefn second(s.names.second.c_str(), OFTReal);
    OGRFieldDefn height(s.names.height.c_str(), OFTReal);
    for (OGRFieldDefn* f : {&name, &first, &second, &height}) {
        if (s.layer->CreateField(f) != OGRERR_NONE)
            s.Fail(std::string("the field ") + f->GetNameRef() + " could not be created");
    }
    OGRFeatureDefn* defn = s.layer->GetLayerDefn();
    s.nameField = defn->GetFieldIndex(s.names.name.c_str());
    s.firstField = defn->GetFieldIndex(s.names.first.c_str());
    s.secondField = defn->GetFieldIndex(s.names.second.c_str());
    s.heightField = defn->GetFieldIndex(s.names.height.c_str());
    // One transaction for the whole file: GeoPackage (SQLite) otherwise
    // commits, and syncs, every feature on its own. Formats without
    // transactions simply say so.
    s.transaction = s.ds->StartTransaction() == OGRERR_NONE;
    s.ThrowIfFailed();
}

ExchangeFileWriter::~ExchangeFileWriter() {
    if (!state_) return;
    // Abandoned: the staged file goes with the state (StagedFile).
    if (state_->transaction && state_->ds) state_->ds->RollbackTransaction();
    state_->ds.reset();
}

void ExchangeFileWriter::Write(const ExportPoint& p, real lat, real lon) {
    State& s = *state_;
    ++s.written;
    double east = 0, north = 0;
    if (s.wgs84) {
        east = static_cast<double>(lon);
        north = static_cast<double>(lat);
    } else {
        EastNorth(s.system.Kind, p.x, p.y, east, north);
    }
    const auto h = static_cast<double>(p.height);
    if (s.dxf) {
        s.dxf->Add(p.name, east, north, h);
        return;
    }

    FeaturePtr feature(OGRFeature::CreateFeature(s.layer->GetLayerDefn()));
    feature->SetField(s.nameField, p.name.c_str());
    feature->SetField(s.firstField, static_cast<double>(p.x));
    feature->SetField(s.secondField, static_cast<double>(p.y));
    feature->SetField(s.heightField, h);
    if (s.geometry != wkbNone) {
        OGRPoint point = s.withZ ? OGRPoint(east, north, h) : OGRPoint(east, north);
        feature->SetGeometry(&point);
    }
    if (s.layer->CreateFeature(feature.get()) != OGRERR_NONE)
        s.Fail("point " + std::to_string(s.written) + " could not be written");
    s.ThrowIfFailed();
}

void ExchangeFileWriter::Commit() {
    State& s = *state_;
    if (s.transaction) {
        s.transaction = false;
        if (s.ds->CommitTransaction() != OGRERR_NONE) s.Fail("the points could not be written");
    }
    s.ds.reset();  // GDAL writes the rest of the file on closing
    s.ThrowIfFailed();
    if (s.dxf) s.dxf->Close();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(s.staged.Path(), ec)) s.Fail("GDAL wrote no file");
    s.out.CommitStaged(s.staged.Path());
    state_.reset();
}

}  // namespace tessaro::geo
