// Each sheet's Hatt -> grid polynomial against the geometric route it
// approximates: the Hatt projection (azimuthal equidistant about the sheet
// origin, Bessel ellipsoid) inverted, the old datum's geographic offset to
// GGRS87, then the grid's Transverse Mercator on GRS80. PROJ does the route.
// A sound row agrees with it to a few metres once the mean offset (the local
// datum shift the geographic offset leaves) is taken out.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessaro::audit {

// One row of a coefficient table, as the audit needs it.
struct TableSheet {
    std::int32_t kod = 0;
    std::string area;
    double fo = 0;  // latitude of the Hatt origin, degrees
    double lo = 0;  // longitude of the Hatt origin from the Athens meridian, degrees
    std::array<double, 6> a{};  // grid X = a0 + a1 x + a2 y + a3 x^2 + a4 y^2 + a5 x y
    std::array<double, 6> b{};  // grid Y, same terms
};

struct SheetAudit {
    TableSheet sheet;
    double spread = 0;  // largest distance between polynomial and route over the
                        // sample points, the mean difference taken out; m
    double meanDx = 0;  // mean of polynomial - route, grid X; m
    double meanDy = 0;  // the same in grid Y; m
    bool routeFailed = false;  // PROJ had no result for some point: spread is infinite
};

// Rows whose spread exceeds this are doubtful. Sound rows stay below about
// 10 m (two island sheets reach 20 m); the odd ones begin at about 30 m.
inline constexpr double kDoubtfulSpread = 25.0;

// The sample: 5 x 5 points over +-20 km east and +-25 km north of the origin.
inline constexpr int kSampleSide = 5;
inline constexpr double kSampleHalfWidth = 20000.0;
inline constexpr double kSampleHalfHeight = 25000.0;

// Old datum -> GGRS87, arc seconds.
inline constexpr double kDatumOffsetLatitude = -5.86;
inline constexpr double kDatumOffsetLongitude = 0.28;

// Thrown when PROJ cannot set up the route (no PROJ database, say).
class RouteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The geometric route for one sheet origin. Not shared between threads.
class GeometricRoute {
public:
    GeometricRoute();
    ~GeometricRoute();
    GeometricRoute(const GeometricRoute&) = delete;
    GeometricRoute& operator=(const GeometricRoute&) = delete;

    // Hatt x (east), y (north) about the origin (fo, lo as in TableSheet), m
    // -> grid X, Y, m. False when PROJ gives no result.
    bool ToGrid(double fo, double lo, double x, double y, double& gridX, double& gridY);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

SheetAudit AuditSheet(const TableSheet& sheet, GeometricRoute& route);

// Every row, worst (largest spread) first; equal spreads keep table order.
std::vector<SheetAudit> AuditTable(const std::vector<TableSheet>& sheets);

// Median of the spreads (0 for none).
double MedianSpread(const std::vector<SheetAudit>& audits);

}  // namespace tessaro::audit
