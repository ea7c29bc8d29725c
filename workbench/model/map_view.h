// The map's geometry without drawing: which pixel shows which latitude and
// longitude, zoom and pan, the graticule's spacing, the scale bar and the
// 30' x 30' sheet blocks in view.
//
// The projection is equirectangular, longitudes shrunk by cos 38 deg (the
// middle of Greece): over the 10 degrees of the map the lengths east-west
// are off by under 12 % at the edges, which a picture for checking by eye
// can bear, and the meridians, parallels and block edges stay straight.
// Screen y grows downwards. Units: degrees, longitude east of Greenwich.
#pragma once

#include "data/table/sheet_blocks.h"

#include <string>
#include <vector>

namespace tessaro {

struct GeoPoint {
    double lat = 0;
    double lon = 0;
};

struct ScreenPoint {
    double x = 0;
    double y = 0;
};

struct GeoBox {
    double south = 0, north = 0, west = 0, east = 0;
    bool Contains(GeoPoint p) const { return p.lat >= south && p.lat <= north && p.lon >= west && p.lon <= east; }
};

class MapView {
public:
    static constexpr double kReferenceLatitude = 38.0;
    static constexpr double kMinScale = 20;         // pixels per degree: all of Greece in 200 px
    static constexpr double kMaxScale = 2'000'000;  // about 5 cm a pixel
    // Metres in a degree of latitude on the mean sphere (R = 6371008.8 m).
    static constexpr double kMetresPerDegree = 111194.92664455873;

    MapView();

    void SetSize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }

    void SetCentre(GeoPoint centre) { centre_ = centre; }
    GeoPoint Centre() const { return centre_; }
    // Pixels per degree of latitude, kept within kMinScale .. kMaxScale.
    void SetScale(double pixelsPerDegree);
    double Scale() const { return scale_; }
    double MetresPerPixel() const { return kMetresPerDegree / scale_; }

    ScreenPoint ToScreen(GeoPoint p) const;
    GeoPoint ToGeo(ScreenPoint s) const;

    // Zooms by `factor`, the place under `anchor` staying under it.
    void ZoomAt(ScreenPoint anchor, double factor);
    // Moves the picture by dx, dy pixels (a drag to the right shows what lies west).
    void PanBy(double dx, double dy);
    // Centres `box` and takes the largest scale that shows it with `margin`
    // pixels to spare on every side; a box of one point keeps a 2 km view.
    void Fit(const GeoBox& box, int margin);

    GeoBox Visible() const;

private:
    int width_ = 1, height_ = 1;
    GeoPoint centre_{38.3, 24.0};
    double scale_ = 100;
    double xFactor_;  // cos of the reference latitude
};

// The graticule's spacing in degrees (5', 10', 15', 30', 1, 2 or 5 degrees):
// the finest whose lines stay at least `minPixels` apart.
double GraticuleStep(double pixelsPerDegree, double minPixels = 70);
// "38°30΄" / "23°" for a graticule line.
std::string GraticuleLabel(double degrees);

// A scale bar of a round length (1, 2 or 5 times a power of ten metres) no
// longer than maxPixels.
struct ScaleBar {
    double metres = 0;
    double pixels = 0;
    std::string label;  // "500 m", "20 km"
};
ScaleBar ChooseScaleBar(const MapView& view, double maxPixels);

// The block of a sheet origin: 15' either side of its latitude and longitude.
GeoBox BlockBox(SheetOrigin origin);
// The blocks that meet `box`, south to north, west to east (none when more
// than `limit` would be listed: the grid is then too fine to draw).
std::vector<SheetOrigin> BlocksIn(const GeoBox& box, std::size_t limit = 4000);

}  // namespace tessaro
