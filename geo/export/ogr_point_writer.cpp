#include "geo/export/ogr_point_writer.h"

#include "core/bessel_constants.h"
#include "core/system_kind.h"
#include "data/system/output_file.h"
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

// A TEXT entity of DXF: a label in OGR's feature style.
std::string LabelStyle(const std::string& name) {
    std::string escaped;
    for (char c : name) {
        if (c == '"' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return "LABEL(f:\"Arial\",t:\"" + escaped + "\",s:1g)";
}

void WriteFeatures(GDALDataset& ds, const std::string& layerName, const ExchangeFile& file, ErrorCollector& errors) {
    const ExchangeFormat* info = FindExchangeFormat(file.format);
    const bool wgs84 = info->needsWgs84;

    OGRSpatialReference srs;
    OGRSpatialReference* layerSrs = nullptr;
    // HTRS07 latitude/longitude go out as WGS84's (within a metre).
    const bool inWgs84 = wgs84 || file.system.Kind == skWgs84 || file.system.Kind == skHtrs07;
    if (inWgs84 || file.system.Kind == skEgsa) {
        srs.importFromEPSG(inWgs84 ? 4326 : 2100);
        srs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        layerSrs = &srs;
    } else if (DefineBesselSystem(file.system, srs)) {
        layerSrs = &srs;
    }
    // Heights are above sea level, not above the WGS84 ellipsoid that the
    // third coordinate of GeoJSON and KML means: there they are a property.
    const bool withZ = file.format == ExportFormat::Dxf || file.format == ExportFormat::GeoPackage;
    const OGRwkbGeometryType geometry =
        file.format == ExportFormat::Csv ? wkbNone : (withZ ? wkbPoint25D : wkbPoint);

    char** options = nullptr;
    if (file.format == ExportFormat::GeoJson) {
        options = CSLSetNameValue(options, "RFC7946", "YES");
        options = CSLSetNameValue(options, "COORDINATE_PRECISION", "9");
    }
    OGRLayer* layer = ds.CreateLayer(layerName.c_str(), layerSrs, geometry, options);
    CSLDestroy(options);
    if (layer == nullptr) {
        errors.Fail("the layer could not be created");
        return;
    }

    const Fields names = FieldsOf(file.system);
    // DXF has fixed fields; the name travels as the TEXT's text.
    if (file.format != ExportFormat::Dxf) {
        OGRFieldDefn name(names.name.c_str(), OFTString);
        OGRFieldDefn first(names.first.c_str(), OFTReal);
        OGRFieldDefn second(names.second.c_str(), OFTReal);
        OGRFieldDefn height(names.height.c_str(), OFTReal);
        for (OGRFieldDefn* f : {&name, &first, &second, &height}) {
            if (layer->CreateField(f) != OGRERR_NONE) {
                errors.Fail(std::string("the field ") + f->GetNameRef() + " could not be created");
                return;
            }
        }
    }

    for (std::size_t i = 0; i < file.points.size(); ++i) {
        const ExportPoint& p = file.points[i];
        double east = 0, north = 0;
        if (wgs84) {
            east = static_cast<double>(file.lon.at(i));
            north = static_cast<double>(file.lat.at(i));
        } else {
            EastNorth(file.system.Kind, p.x, p.y, east, north);
        }
        const auto h = static_cast<double>(p.height);

        FeaturePtr feature(OGRFeature::CreateFeature(layer->GetLayerDefn()));
        if (file.format != ExportFormat::Dxf) {
            feature->SetField(names.name.c_str(), p.name.c_str());
            feature->SetField(names.first.c_str(), static_cast<double>(p.x));
            feature->SetField(names.second.c_str(), static_cast<double>(p.y));
            feature->SetField(names.height.c_str(), h);
        }
        if (geometry != wkbNone) {
            OGRPoint point = withZ ? OGRPoint(east, north, h) : OGRPoint(east, north);
            feature->SetGeometry(&point);
        }
        if (layer->CreateFeature(feature.get()) != OGRERR_NONE) {
            errors.Fail("point " + std::to_string(i + 1) + " could not be written");
            return;
        }
        if (file.format == ExportFormat::Dxf) {
            FeaturePtr text(OGRFeature::CreateFeature(layer->GetLayerDefn()));
            OGRPoint at(east, north, h);
            text->SetGeometry(&at);
            text->SetStyleString(LabelStyle(p.name).c_str());
            if (layer->CreateFeature(text.get()) != OGRERR_NONE) {
                errors.Fail("the name of point " + std::to_string(i + 1) + " could not be written");
                return;
            }
        }
    }
}

std::once_flag registered;

}  // namespace

void WriteExchangeFile(const std::filesystem::path& requested, const ExchangeFile& file) {
    const char* driverName = DriverOf(file.format);
    if (driverName == nullptr) throw FileError(requested, "not an exchange format");
    if (FindExchangeFormat(file.format)->needsWgs84 &&
        (file.lat.size() != file.points.size() || file.lon.size() != file.points.size())) {
        throw FileError(requested, "the points have no WGS84 coordinates");
    }
    std::call_once(registered, [] { GDALAllRegister(); });
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(driverName);
    if (driver == nullptr) throw FileError(requested, std::string("GDAL has no ") + driverName + " driver");

    // The result file's rules: a regular file replaced by a rename, a
    // special file written in place; GDAL writes (and seeks in) a file of
    // its own under a short name with the format's extension (the CSV
    // driver makes a folder of any other name), which then takes its place.
    OutputFile out(requested);
    const StagedFile staged(out.StagingName(std::string(".") + FindExchangeFormat(file.format)->extension));
    std::string failure;
    {
        ErrorCollector errors;
        char** options = nullptr;
        if (file.format == ExportFormat::Kml) options = CSLSetNameValue(options, "NameField", "name");
        DatasetPtr ds(driver->Create(staged.Path().string().c_str(), 0, 0, 0, GDT_Unknown, options));
        CSLDestroy(options);
        if (!ds) {
            errors.Fail("the file could not be created");
        } else {
            // The layer (KML folder, GeoPackage table) is named after the file.
            WriteFeatures(*ds, requested.stem().string(), file, errors);
            ds.reset();  // GDAL writes the rest of the file on closing
        }
        if (errors.Failed()) failure = errors.First();
    }
    std::error_code ec;
    if (failure.empty() && !std::filesystem::is_regular_file(staged.Path(), ec)) failure = "GDAL wrote no file";
    if (!failure.empty()) throw FileError(requested, failure);
    out.CommitStaged(staged.Path());
}

}  // namespace tessaro::geo
