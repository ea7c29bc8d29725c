// The map's geometry, the job's points on it, hit tests and the coastline file.
#include "model_fixture.h"

#include "core/bessel_constants.h"
#include "workbench/model/map_coastline.h"
#include "workbench/model/map_job.h"
#include "workbench/model/map_view.h"

#include <cmath>
#include <numbers>
#include <sstream>

namespace tessaro::model_test {
namespace {

const double kAthens = static_cast<double>(bessel::kAthens);
const double kCos38 = std::cos(38 * std::numbers::pi / 180);

// 800 x 600 pixels, 100 pixels a degree, centred on 38 N on the Athens meridian.
MapView AthensView() {
    MapView v;
    v.SetSize(800, 600);
    v.SetCentre({38, kAthens});
    v.SetScale(100);
    return v;
}

// A point in each system lands on its pixel: the origins of the projected
// systems are known positions (UTM: false easting 200000 m on the central
// meridian at 34 N; Hatt and the grid: the sheet origin).
TEST(MapProjection, APointOfEachSystemLandsOnItsPixel) {
    struct Case {
        const char* name;
        std::int8_t kind;
        real fo, lo;
        std::int32_t kod;
        real x, y;
        double px, py;
    };
    const Case cases[] = {
        {"UTM, zone of Athens", skUTM, 0, 0, 0, 200000, 0, 400, 700},
        {"UTM, zone 3 deg east", skUTM, 0, 3, 0, 200000, 0, 400 + 300 * kCos38, 700},
        {"Bessel", skBessel, 0, 0, 0, 39.5L, bessel::kAthens - 1, 400 - 100 * kCos38, 150},
        {"Hatt", skHatt, 37.75L, -0.25L, 0, 0, 0, 400 - 25 * kCos38, 325},
        {"grid of sheet 7 (origin 38 N, Athens)", skEgsa, 38, 0, 7, 400000, 4000000, 400, 300},
        {"WGS84 as it is", skWgs84, 0, 0, 0, 37, bessel::kAthens + 2, 400 + 200 * kCos38, 400},
    };
    OneSheet sheets;
    const MapView view = AthensView();
    for (const Case& c : cases) {
        SystType set;
        set.Kind = c.kind;
        set.Fo = c.fo;
        set.Lo = c.lo;
        set.Kod = c.kod;
        set.Resize(1);
        set.X[1] = c.x;
        set.Y[1] = c.y;
        const std::vector<GeoPoint> at = MapPositions(set, &sheets, nullptr);
        ASSERT_EQ(at.size(), 1u) << c.name;
        const ScreenPoint s = view.ToScreen(at[0]);
        EXPECT_NEAR(s.x, c.px, 1e-6) << c.name;
        EXPECT_NEAR(s.y, c.py, 1e-6) << c.name;
    }
}

TEST(MapProjection, ZoomKeepsThePlaceUnderThePointerAndPanMovesThePicture) {
    MapView view = AthensView();
    const ScreenPoint anchor{123, 456};
    const GeoPoint before = view.ToGeo(anchor);
    view.ZoomAt(anchor, 8);
    EXPECT_DOUBLE_EQ(view.Scale(), 800);
    const ScreenPoint after = view.ToScreen(before);
    EXPECT_NEAR(after.x, anchor.x, 1e-9);
    EXPECT_NEAR(after.y, anchor.y, 1e-9);

    const GeoPoint p{38.2, 24.1};
    const ScreenPoint s0 = view.ToScreen(p);
    view.PanBy(30, -20);
    const ScreenPoint s1 = view.ToScreen(p);
    EXPECT_NEAR(s1.x - s0.x, 30, 1e-9);
    EXPECT_NEAR(s1.y - s0.y, -20, 1e-9);

    view.ZoomAt(anchor, 1e12);  // held at the finest scale
    EXPECT_DOUBLE_EQ(view.Scale(), MapView::kMaxScale);
}

TEST(MapProjection, FitShowsTheWholeBoxInsideTheMargin) {
    MapView view = AthensView();
    const GeoBox box{36.9, 37.3, 26.5, 27.1};  // Samos and around
    view.Fit(box, 20);
    const ScreenPoint sw = view.ToScreen({box.south, box.west}), ne = view.ToScreen({box.north, box.east});
    EXPECT_GE(sw.x, 20 - 1e-9);
    EXPECT_LE(ne.x, 780 + 1e-9);
    EXPECT_GE(ne.y, 20 - 1e-9);
    EXPECT_LE(sw.y, 580 + 1e-9);
    // One side touches its margin: the largest scale that fits.
    EXPECT_TRUE(std::fabs(sw.x - 20) < 1e-6 || std::fabs(ne.y - 20) < 1e-6);
}

TEST(MapGraticuleAndScale, StepsAndBarsAreRound) {
    EXPECT_DOUBLE_EQ(GraticuleStep(100), 1);
    EXPECT_DOUBLE_EQ(GraticuleStep(200), 0.5);
    EXPECT_DOUBLE_EQ(GraticuleStep(300), 0.25);
    EXPECT_DOUBLE_EQ(GraticuleStep(20), 5);
    EXPECT_DOUBLE_EQ(GraticuleStep(1e6), 5.0 / 60);
    EXPECT_EQ(GraticuleLabel(38.5), "38°30΄");
    EXPECT_EQ(GraticuleLabel(24), "24°");

    MapView view = AthensView();  // 1112 m a pixel
    ScaleBar bar = ChooseScaleBar(view, 150);
    EXPECT_DOUBLE_EQ(bar.metres, 100000);
    EXPECT_EQ(bar.label, "100 km");
    EXPECT_NEAR(bar.pixels, 100000 / view.MetresPerPixel(), 1e-9);
    view.SetScale(MapView::kMetresPerDegree);  // 1 m a pixel
    bar = ChooseScaleBar(view, 150);
    EXPECT_EQ(bar.label, "100 m");
}

// The blocks listed for a box are the blocks BlockOfPoint puts points in.
TEST(MapBlocks, BlocksOfABoxAgreeWithTheBlockOfEachPoint) {
    const GeoBox box{37.6, 38.4, kAthens - 0.4, kAthens + 0.1};
    const std::vector<SheetOrigin> blocks = BlocksIn(box);
    ASSERT_EQ(blocks.size(), 4u);  // 2 rows of latitude x 2 columns either side of Athens
    EXPECT_EQ(blocks.front(), (SheetOrigin{37 * 60 + 45, -15}));
    EXPECT_EQ(blocks.back(), (SheetOrigin{38 * 60 + 15, 15}));
    for (double lat = box.south; lat <= box.north; lat += 0.05)
        for (double lon = box.west; lon <= box.east; lon += 0.05) {
            const auto b = BlockOfPoint(lat, lon);
            ASSERT_TRUE(b);
            EXPECT_NE(std::find(blocks.begin(), blocks.end(), *b), blocks.end()) << lat << " " << lon;
            EXPECT_TRUE(BlockBox(*b).Contains({lat, lon})) << lat << " " << lon;
        }
    EXPECT_TRUE(BlocksIn({30, 45, 10, 40}, 100).empty());  // too many to draw
}

TEST(MapHitTest, FindsTheNearestPointWithinTheRadiusOnly) {
    const MapView view = AthensView();
    const std::vector<MapPoint> points = {
        {view.ToGeo({100, 100}), 1, false},
        {view.ToGeo({104, 100}), 2, false},
        {view.ToGeo({300, 300}), 3, true},
    };
    EXPECT_EQ(HitTest(points, view, {103, 101}, 5), 1);
    EXPECT_EQ(HitTest(points, view, {99, 99}, 5), 0);
    EXPECT_EQ(HitTest(points, view, {305, 300}, 5), 2);
    EXPECT_EQ(HitTest(points, view, {306, 300}, 5), -1);
    EXPECT_EQ(HitTest({}, view, {100, 100}, 5), -1);
}

class MapJobTest : public WorkbenchTest {};

// A UTM job about Athens with one point whose X and Y were swapped: it is
// placed (the series still give a position) but marked, and counted.
TEST_F(MapJobTest, SwappedCoordinatesAreMarkedAndTheSheetBlocksListed) {
    SetSystems(skUTM, 0, skHatt, 37.75L, -0.25L);
    wb.SetSp1(3);
    Type(1, "200000", "450000");
    Type(2, "4450000", "210000");  // swapped
    Type(3, "201000", "452000");
    const MapJob job = MapJobOf(wb, &sheets, nullptr);
    ASSERT_EQ(job.initial.size(), 3u);
    EXPECT_EQ(job.unplaced, 0);
    EXPECT_EQ(job.suspects, 1);
    EXPECT_FALSE(job.initial[0].suspect);
    EXPECT_TRUE(job.initial[1].suspect);
    EXPECT_EQ(job.initial[1].row, 2);
    EXPECT_NEAR(job.initial[0].at.lon, kAthens, 1e-9);
    EXPECT_EQ(job.sheetBlocks, (std::vector<SheetOrigin>{{37 * 60 + 45, -15}}));
    EXPECT_TRUE(job.finalPoints.empty());  // Hatt is on the same datum
}

// Swapped the other way the point stays inside the UTM region, but lies
// far from the sheet the job converts into.
TEST_F(MapJobTest, PointsFarFromTheFinalSheetAreMarked) {
    SetSystems(skUTM, 0, skHatt, 37.75L, -0.25L);
    wb.SetSp1(2);
    Type(1, "190000", "420000");
    Type(2, "420000", "190000");  // swapped: 240 km south-east, in the sea
    const MapJob job = MapJobOf(wb, &sheets, nullptr);
    ASSERT_EQ(job.initial.size(), 2u);
    EXPECT_FALSE(job.initial[0].suspect);
    EXPECT_TRUE(job.initial[1].suspect);
    EXPECT_EQ(job.suspects, 1);
}

// Old-system points to WGS84 or HEPOS go through the grid of the sheet the
// final set names: that sheet's block is the job's, and a wrong zone that
// puts the points 250 km from it marks them all.
TEST_F(MapJobTest, PointsFarFromTheSheetOfAGpsFinalSetAreMarked) {
    for (const int finalKind : {skWgs84, skTm07, skHtrs07}) {
        for (const int zone : {0, 3}) {
            SCOPED_TRACE(::testing::Message() << "final kind " << finalKind << ", zone " << zone);
            SetSystems(skUTM, zone, finalKind, 37.75L, -0.25L);
            fin().Kod = 20;
            wb.SetSp1(2);
            Type(1, "200000", "441000");
            Type(2, "205000", "446000");
            const MapJob job = MapJobOf(wb, &sheets, nullptr);
            ASSERT_EQ(job.initial.size(), 2u);
            EXPECT_EQ(job.suspects, zone == 0 ? 0 : 2);
            EXPECT_EQ(job.sheetBlocks, (std::vector<SheetOrigin>{{37 * 60 + 45, -15}}));
        }
    }
    // WGS84 to the grid needs no sheet: one left named from an earlier job
    // is not the job's.
    SetSystems(skWgs84, 0, skEgsa, 38, 0);
    ini().Fo = 37.75L;
    ini().Lo = -0.25L;
    ini().Kod = 20;
    fin().Kod = 7;
    wb.SetSp1(1);
    Type(1, "40.64", "22.94");
    const MapJob job = MapJobOf(wb, &sheets, nullptr);
    EXPECT_EQ(job.sheetBlocks, (std::vector<SheetOrigin>{{38 * 60, 0}}));
}

TEST_F(MapJobTest, HattPointsFarFromTheirSheetAreMarked) {
    SetSystems(skEgsa, 0, skHatt, 38, 0);
    ini().Fo = 38;
    ini().Lo = 0;
    ini().Kod = 7;
    wb.SetSp1(2);
    Type(1, "410000", "4010000");   // 14 km from the origin
    Type(2, "400000", "4150000");   // 150 km north of it
    const MapJob job = MapJobOf(wb, &sheets, nullptr);
    ASSERT_EQ(job.initial.size(), 2u);
    EXPECT_FALSE(job.initial[0].suspect);
    EXPECT_TRUE(job.initial[1].suspect);
    EXPECT_EQ(job.sheetBlocks, (std::vector<SheetOrigin>{{38 * 60, 0}}));
    GeoBox box;
    ASSERT_TRUE(job.Bounds(box));
    EXPECT_NEAR(box.north - box.south, 140000 / MapView::kMetresPerDegree, 0.02);
}

TEST(Coastline, ReadsPolygonsWithHolesAndNamesTheFaultyLine) {
    std::istringstream good(
        "tessaro-coastline 1\n# a square with a hole\npolygon\nring 3\n2400000 3800000\n2410000 3800000\n"
        "2400000 3810000\nring 2\n2401000 3801000\n2402000 3801000\npolygon\nring 1\n-100 -200\n");
    const Coastline c = ParseCoastline(good);
    ASSERT_EQ(c.polygons.size(), 2u);
    ASSERT_EQ(c.polygons[0].rings.size(), 2u);
    EXPECT_DOUBLE_EQ(c.polygons[0].rings[0][1].lon, 24.1);
    EXPECT_DOUBLE_EQ(c.polygons[0].rings[0][1].lat, 38);
    EXPECT_DOUBLE_EQ(c.polygons[1].rings[0][0].lat, -0.002);
    EXPECT_EQ(c.PointCount(), 6u);

    struct Bad {
        const char* text;
        const char* message;
    };
    const Bad bad[] = {
        {"", "Coastline: empty file"},
        {"tessaro-coastline 2\n", "Coastline line 1: not a coastline file of version 1"},
        {"tessaro-coastline 1\nring 1\n1 1\n", "Coastline line 2: ring outside a polygon"},
        {"tessaro-coastline 1\npolygon\nring 2\n1 1\n", "Coastline line 4: the last ring is cut short"},
        {"tessaro-coastline 1\npolygon\nring 1\n1 x\n", "Coastline line 4: expected LON LAT"},
        {"tessaro-coastline 1\npolygon\nring 1\n1 9000001\n", "Coastline line 4: position out of range"},
        {"tessaro-coastline 1\npolygon\nring -3\n", "Coastline line 3: bad ring size"},
        {"tessaro-coastline 1\nline\n", "Coastline line 2: unexpected \"line\""},
    };
    for (const Bad& b : bad) {
        std::istringstream in(b.text);
        try {
            ParseCoastline(in);
            ADD_FAILURE() << b.message;
        } catch (const CoastlineError& e) {
            EXPECT_STREQ(e.what(), b.message);
        }
    }
}

// The shipped file: inside the clip box, and Athens is near its coast.
TEST(Coastline, TheShippedFileCoversGreece) {
    const Coastline c = ReadCoastline(TESSARO_COASTLINE_FILE);
    EXPECT_GT(c.polygons.size(), 50u);
    double nearestToPiraeus = 1e9;
    for (const CoastPolygon& p : c.polygons)
        for (const auto& ring : p.rings)
            for (GeoPoint g : ring) {
                ASSERT_TRUE(GeoBox({33 - 1e-9, 43 + 1e-9, 18 - 1e-9, 31 + 1e-9}).Contains(g));
                nearestToPiraeus = std::min(nearestToPiraeus, std::hypot(g.lat - 37.94, (g.lon - 23.64) * kCos38));
            }
    EXPECT_LT(nearestToPiraeus * MapView::kMetresPerDegree, 2000);
}

}  // namespace
}  // namespace tessaro::model_test
