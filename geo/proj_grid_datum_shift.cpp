#include "geo/proj_grid_datum_shift.h"

#include <proj.h>

#include <cmath>

namespace tessaro::geo {

namespace {

// The operation the grid is defined with for WGS84 work. It is the only one
// PROJ's database holds between the two datums; checking its name keeps a
// newer database (with, say, a grid-file variant) from changing results
// unnoticed.
// The grid's false easting, and a band about it (metres) within which PROJ's
// inverse projection comes back to its input (checked to 10 000 km north,
// 4 500 km east).
constexpr double kFalseEasting = 500000;
constexpr double kWrapFreeNorthing = 9000000;
constexpr double kWrapFreeEasting = 2000000;
constexpr const char* kExpectedOperation = "GGRS87 to WGS 84 (1)";

}  // namespace

struct ProjGridDatumShift::Impl {
    PJ_CONTEXT* ctx = nullptr;
    PJ* op = nullptr;
    ~Impl() {
        if (op != nullptr) proj_destroy(op);
        if (ctx != nullptr) proj_context_destroy(ctx);
    }
};

ProjGridDatumShift::ProjGridDatumShift() : impl_(std::make_unique<Impl>()) {
    impl_->ctx = proj_context_create();
    if (impl_->ctx == nullptr) throw DatumShiftError("PROJ: no context");
    // Messages go to the caller, not to PROJ's own log on standard error.
    proj_log_level(impl_->ctx, PJ_LOG_NONE);

    PJ* source = proj_create(impl_->ctx, "EPSG:2100");
    PJ* target = proj_create(impl_->ctx, "EPSG:4326");
    if (source != nullptr && target != nullptr) {
        impl_->op = proj_create_crs_to_crs_from_pj(impl_->ctx, source, target, nullptr, nullptr);
    }
    const bool haveCrs = source != nullptr && target != nullptr;
    proj_destroy(source);
    proj_destroy(target);
    if (!haveCrs) throw DatumShiftError("PROJ: EPSG:2100 or EPSG:4326 is not in PROJ's database (proj-data)");
    if (impl_->op == nullptr) {
        throw DatumShiftError(std::string("PROJ: EPSG:2100 -> EPSG:4326: ") +
                              proj_context_errno_string(impl_->ctx, proj_context_errno(impl_->ctx)));
    }
    if (OperationName().find(kExpectedOperation) == std::string::npos) {
        throw DatumShiftError("PROJ: EPSG:2100 -> EPSG:4326 goes through \"" + OperationName() +
                              "\", not EPSG:1272 " + kExpectedOperation);
    }
}

ProjGridDatumShift::~ProjGridDatumShift() = default;

std::string ProjGridDatumShift::OperationName() const {
    const char* name = proj_get_name(impl_->op);
    return name != nullptr ? name : "";
}

bool ProjGridDatumShift::GridToWgs84(real x, real y, real& lat, real& lon) const {
    // EPSG:2100 is easting, northing; EPSG:4326 is latitude, longitude.
    const PJ_COORD r = proj_trans(impl_->op, PJ_FWD,
                                  proj_coord(static_cast<double>(x), static_cast<double>(y), 0, 0));
    if (!std::isfinite(r.v[0]) || !std::isfinite(r.v[1]) || r.v[0] == HUGE_VAL) return false;
    // Far beyond any use PROJ's inverse Transverse Mercator wraps round
    // (northing 41 780 km comes out at 16 degrees): out there a result must
    // lead back to the point it came from. Nearer in it always does.
    if (std::fabs(static_cast<double>(y)) > kWrapFreeNorthing ||
        std::fabs(static_cast<double>(x) - kFalseEasting) > kWrapFreeEasting) {
        const PJ_COORD back = proj_trans(impl_->op, PJ_INV, r);
        if (!std::isfinite(back.v[0]) || !std::isfinite(back.v[1]) ||
            std::hypot(back.v[0] - static_cast<double>(x), back.v[1] - static_cast<double>(y)) > 1.0)
            return false;
    }
    lat = r.v[0];
    lon = r.v[1];
    return true;
}

bool ProjGridDatumShift::Wgs84ToGrid(real lat, real lon, real& x, real& y) const {
    const PJ_COORD r = proj_trans(impl_->op, PJ_INV,
                                  proj_coord(static_cast<double>(lat), static_cast<double>(lon), 0, 0));
    if (!std::isfinite(r.v[0]) || !std::isfinite(r.v[1]) || r.v[0] == HUGE_VAL) return false;
    x = r.v[0];
    y = r.v[1];
    return true;
}

}  // namespace tessaro::geo
