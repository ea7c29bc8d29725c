/*
 * Maps between degrees and pixels from a centre, a scale and the window size, and derives the
 * zoom, graticule, scale bar and sheet blocks from that. ToScreen and ToGeo are inverses and the
 * other view methods build on them or on the same factors, so a change to one must be mirrored in
 * the rest. The scale is per degree of latitude; longitudes take the extra xFactor_.
 */
#include "workbench/model/map_view.h"

#include "core/bessel_constants.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessaro {

namespace {

const double kAthens = static_cast<double>(bessel::kAthens);

}  // namespace

MapView::MapView() : xFactor_(std::cos(kReferenceLatitude * std::numbers::pi / 180)) {}

void MapView::SetSize(int width, int height) {
    // At least one pixel, so a minimised window still has a usable size.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

void MapView::SetScale(double pixelsPerDegree) { scale_ = std::clamp(pixelsPerDegree, kMinScale, kMaxScale); }

ScreenPoint MapView::ToScreen(GeoPoint p) const {
    return {width_ / 2.0 + (p.lon - centre_.lon) * xFactor_ * scale_,
            height_ / 2.0 - (p.lat - centre_.lat) * scale_};
}

GeoPoint MapView::ToGeo(ScreenPoint s) const {
    return {centre_.lat - (s.y - height_ / 2.0) / scale_, centre_.lon + (s.x - width_ / 2.0) / (xFactor_ * scale_)};
}

void MapView::ZoomAt(ScreenPoint anchor, double factor) {
    const GeoPoint fixed = ToGeo(anchor);
    // The scale changes first, because PanBy turns pixels into degrees with the new one. A place
    // 100 px right of the centre lands at 200 px after doubling, and panning by -100 brings it
    // back. At a scale limit nothing moves.
    SetScale(scale_ * factor);
    const ScreenPoint moved = ToScreen(fixed);
    PanBy(anchor.x - moved.x, anchor.y - moved.y);
}

void MapView::PanBy(double dx, double dy) {
    centre_.lon -= dx / (xFactor_ * scale_);
    centre_.lat += dy / scale_;
    centre_.lat = std::clamp(centre_.lat, -85.0, 85.0);
}

void MapView::Fit(const GeoBox& box, int margin) {
    centre_ = {(box.south + box.north) / 2, (box.west + box.east) / 2};
    const double w = std::max(1.0, width_ - 2.0 * margin);
    const double h = std::max(1.0, height_ - 2.0 * margin);
    const double spanLat = std::max(box.north - box.south, 2000 / kMetresPerDegree);
    // Multiplied by xFactor_ to be in the same unit as the latitude span, so the smaller quotient
    // is the scale at which both directions fit.
    const double spanLon = std::max((box.east - box.west) * xFactor_, 2000 / kMetresPerDegree);
    SetScale(std::min(w / spanLon, h / spanLat));
}

GeoBox MapView::Visible() const {
    const GeoPoint nw = ToGeo({0, 0});
    const GeoPoint se = ToGeo({static_cast<double>(width_), static_cast<double>(height_)});
    return {se.lat, nw.lat, nw.lon, se.lon};
}

double GraticuleStep(double pixelsPerDegree, double minPixels) {
    static constexpr double kSteps[] = {5.0 / 60, 10.0 / 60, 15.0 / 60, 0.5, 1, 2, 5};
    for (double s : kSteps)
        if (s * pixelsPerDegree >= minPixels) return s;
    return 10;
}

std::string GraticuleLabel(double degrees) {
    // Rounded to minutes before splitting, so a line at 38.49999999 reads 38°30΄. A single-digit
    // minute is padded: 2285 minutes give 38°05΄.
    const long minutes = std::lround(degrees * 60);
    const long d = minutes / 60, m = std::labs(minutes % 60);
    std::string s = std::to_string(d) + "°";
    if (m != 0) {
        if (m < 10) s += '0';
        s += std::to_string(m);
        s += "΄";
    }
    return s;
}

ScaleBar ChooseScaleBar(const MapView& view, double maxPixels) {
    const double most = maxPixels * view.MetresPerPixel();
    // The largest power of ten that fits, so factor 1 is the last resort. At 100 px per degree, 50
    // px cover about 55.6 km: the unit is 10 km, factor 5 fits, and the bar is 50 km, about 45 px
    // long.
    double unit = std::pow(10.0, std::floor(std::log10(most)));
    double metres = unit;
    for (double f : {5.0, 2.0, 1.0})
        if (f * unit <= most) {
            metres = f * unit;
            break;
        }
    ScaleBar bar;
    bar.metres = metres;
    bar.pixels = metres / view.MetresPerPixel();
    bar.label = metres >= 1000 ? std::to_string(std::lround(metres / 1000)) + " km"
                               : std::to_string(std::lround(metres)) + " m";
    return bar;
}

GeoBox BlockBox(SheetOrigin origin) {
    const double lat = origin.latMinutes / 60.0, lon = kAthens + origin.lonMinutes / 60.0;
    return {lat - 0.25, lat + 0.25, lon - 0.25, lon + 0.25};
}

std::vector<SheetOrigin> BlocksIn(const GeoBox& box, std::size_t limit) {
    std::vector<SheetOrigin> out;
    // Numbers the half-degree cells; latitude 37.6 is in cell 75, whose middle is 75 * 30 + 15 =
    // 2265 minutes, or 37°45΄. Floor matters west of Athens: -0.2 degrees belongs to cell -1,
    // where truncation would say 0.
    const long s = static_cast<long>(std::floor(box.south * 2)), n = static_cast<long>(std::floor(box.north * 2));
    const long w = static_cast<long>(std::floor((box.west - kAthens) * 2));
    const long e = static_cast<long>(std::floor((box.east - kAthens) * 2));
    if (n < s || e < w || static_cast<std::size_t>((n - s + 1) * (e - w + 1)) > limit) return out;
    for (long i = s; i <= n; ++i)
        for (long j = w; j <= e; ++j) out.push_back({static_cast<int>(i * 30 + 15), static_cast<int>(j * 30 + 15)});
    return out;
}

}  // namespace tessaro
