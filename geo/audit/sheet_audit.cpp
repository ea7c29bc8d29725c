/*
 * Measures how far each sheet's polynomial strays from a PROJ pipeline built for the sheet's
 * origin. AuditTable lends one GeometricRoute to AuditSheet for each row in turn; the route keeps
 * its pipeline between calls and rebuilds it inside ToGrid. AuditSheet collects the differences
 * over a grid of points, then takes the mean out to get the spread by which the table is sorted. A
 * point without a result marks its sheet as failed, while a pipeline that cannot be built throws
 * RouteError and ends the whole audit.
 */
#include "geo/audit/sheet_audit.h"

#include "core/bessel_constants.h"

#include <proj.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace tessaro::audit {

namespace {

// Seventeen significant digits carry a double through the text unchanged.
std::string Digits(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

std::string RouteDefinition(double fo, double lo) {
    // lo counts from the Athens meridian but PROJ expects Greenwich, so the meridian's own
    // longitude is added.
    const double lambda0 = static_cast<double>(bessel::kAthens) + lo;
    return "+proj=pipeline"
           " +step +inv +proj=aeqd +lat_0=" + Digits(fo) + " +lon_0=" + Digits(lambda0) + " +ellps=bessel"
           " +step +proj=geogoffset +dlat=" + Digits(kDatumOffsetLatitude) + " +dlon=" + Digits(kDatumOffsetLongitude) +
           " +step +proj=tmerc +lat_0=0 +lon_0=24 +k=0.9996 +x_0=500000 +y_0=0 +ellps=GRS80";
}

}  // namespace

struct GeometricRoute::Impl {
    PJ_CONTEXT* ctx = nullptr;
    PJ* pj = nullptr;
    double fo = std::numeric_limits<double>::quiet_NaN();
    double lo = std::numeric_limits<double>::quiet_NaN();

    ~Impl() {
        // The pipeline was created in ctx, so it has to go before the context does.
        if (pj) proj_destroy(pj);
        if (ctx) proj_context_destroy(ctx);
    }

    // Many sheets share an origin: the pipeline is rebuilt only when it changes.
    void SetOrigin(double f, double l) {
        if (pj && f == fo && l == lo) return;
        if (pj) proj_destroy(pj);
        // If this fails, pj is null while fo and lo keep the former origin; the test of pj above
        // then forces a new attempt even for that origin.
        pj = proj_create(ctx, RouteDefinition(f, l).c_str());
        if (!pj)
            throw RouteError(std::string("PROJ cannot set up the geometric route: ") +
                             proj_context_errno_string(ctx, proj_context_errno(ctx)));
        fo = f;
        lo = l;
    }
};

GeometricRoute::GeometricRoute() : impl_(std::make_unique<Impl>()) {
    impl_->ctx = proj_context_create();
    if (!impl_->ctx) throw RouteError("PROJ gives no context");
}

// Defined here, where Impl is complete, as unique_ptr needs in order to delete it.
GeometricRoute::~GeometricRoute() = default;

bool GeometricRoute::ToGrid(double fo, double lo, double x, double y, double& gridX, double& gridY) {
    impl_->SetOrigin(fo, lo);
    // The error stays set on the PJ object, so without the reset one failed point would spoil
    // later good ones.
    proj_errno_reset(impl_->pj);
    const PJ_COORD out = proj_trans(impl_->pj, PJ_FWD, proj_coord(x, y, 0, 0));
    if (proj_errno(impl_->pj) != 0 || !std::isfinite(out.xy.x) || !std::isfinite(out.xy.y)) return false;
    gridX = out.xy.x;
    gridY = out.xy.y;
    return true;
}

SheetAudit AuditSheet(const TableSheet& sheet, GeometricRoute& route) {
    SheetAudit audit{sheet};
    constexpr int n = kSampleSide * kSampleSide;
    // The differences are kept because the spread is measured from their mean, which is known only
    // after the last point.
    double dx[n], dy[n];
    double sumX = 0, sumY = 0;
    for (int i = 0; i < kSampleSide; ++i) {
        for (int j = 0; j < kSampleSide; ++j) {
            // x takes -20000, -10000, 0, 10000 and 20000; y moves in steps of 12500 from -25000 to
            // 25000.
            const double x = -kSampleHalfWidth + 2 * kSampleHalfWidth * i / (kSampleSide - 1);
            const double y = -kSampleHalfHeight + 2 * kSampleHalfHeight * j / (kSampleSide - 1);
            const auto& a = sheet.a;
            const auto& b = sheet.b;
            const double polyX = a[0] + a[1] * x + a[2] * y + a[3] * x * x + a[4] * y * y + a[5] * x * y;
            const double polyY = b[0] + b[1] * x + b[2] * y + b[3] * x * x + b[4] * y * y + b[5] * x * y;
            double routeX, routeY;
            if (!route.ToGrid(sheet.fo, sheet.lo, x, y, routeX, routeY)) {
                audit.routeFailed = true;
                // Infinity sorts the sheet ahead of those with a finite spread; the means stay 0.
                audit.spread = std::numeric_limits<double>::infinity();
                return audit;
            }
            const int k = i * kSampleSide + j;
            dx[k] = polyX - routeX;
            dy[k] = polyY - routeY;
            sumX += dx[k];
            sumY += dy[k];
        }
    }
    audit.meanDx = sumX / n;
    audit.meanDy = sumY / n;
    for (int k = 0; k < n; ++k)
        audit.spread = std::max(audit.spread, std::hypot(dx[k] - audit.meanDx, dy[k] - audit.meanDy));
    return audit;
}

std::vector<SheetAudit> AuditTable(const std::vector<TableSheet>& sheets) {
    GeometricRoute route;
    std::vector<SheetAudit> audits;
    audits.reserve(sheets.size());
    // Neighbouring rows with the same origin share one pipeline, since the route outlives each
    // call.
    for (const TableSheet& s : sheets) audits.push_back(AuditSheet(s, route));
    std::stable_sort(audits.begin(), audits.end(),
                     [](const SheetAudit& l, const SheetAudit& r) { return l.spread > r.spread; });
    return audits;
}

double MedianSpread(const std::vector<SheetAudit>& audits) {
    if (audits.empty()) return 0;
    std::vector<double> s;
    s.reserve(audits.size());
    for (const SheetAudit& a : audits) s.push_back(a.spread);
    std::sort(s.begin(), s.end());
    // Spreads 10, 100 and 500 give m = 1 and the median 100; for 100 and 500 the two around the
    // middle average to 300. Failed sheets take part as infinity.
    const std::size_t m = s.size() / 2;
    return s.size() % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
}

}  // namespace tessaro::audit
