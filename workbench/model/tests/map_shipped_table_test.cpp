// The map with the shipped coefficient table (as built beside the programs):
// the sheets named for the block under the pointer, and, where the build has
// PROJ, the final points of a job converted to WGS84 drawn where the datum
// puts them.
#include "model_fixture.h"

#include "core/bessel_constants.h"
#include "data/table/egsa_table_loader.h"
#include "data/table/sheet_blocks.h"
#include "workbench/model/map_job.h"
#if TESSARO_HAVE_PROJ
#include "geo/proj_grid_datum_shift.h"
#endif

#include <cmath>
#include <cstdio>
#include <numbers>

namespace tessaro::model_test {
namespace {

const double kAthens = static_cast<double>(bessel::kAthens);

class MapShippedTableTest : public WorkbenchTest {
protected:
    void SetUp() override {
        ASSERT_EQ(LoadEgsaTable(table, TESSARO_BIN_DIR, prompter).status, TableLoadStatus::Loaded);
    }
    CoefTable table;
};

// A place under the pointer: its block, and the sheets of the published
// table with that origin, in code order, the doubtful ones said so.
TEST_F(MapShippedTableTest, TheBlockUnderThePointerListsItsSheets) {
    const struct {
        const char* place;
        double lat, lon;
        const char* text;
    } cases[] = {
        {"Piraeus", 37.94, kAthens - 0.07,
         "37o 45΄ / -0o 15΄: 6 Αγ.Μαρίνα, 20 Αθήναι-Πειραιεύς, 210 Μέγαρα, 212 Μέθανα"},
        {"Samos, west", 37.79, 26.70, "37o 45΄ / +2o 45΄: 241 Νέον-Καρλοβάσιον, 378 Φούρνοι"},
        {"Karystos", 38.05, kAthens + 0.95,
         "38o 15΄ / +0o 45΄: 26 Άκρ.Παξιμάδι (αμφίβολο), 78 Γαύριον-Βόρ. (αμφίβολο), 149 Κάρυστος, 304 Πλατανιστός"},
        {"Kastellorizo", 36.15, 29.59, "36o 15΄ / +5o 45΄: 390 Ν.Μεγίστη (αμφίβολο)"},
        {"open sea south of Crete", 34.1, 25.0, "34o 15΄ / +1o 15΄: κανένα φύλλο"},
    };
    for (const auto& c : cases) {
        const auto block = BlockOfPoint(c.lat, c.lon);
        ASSERT_TRUE(block) << c.place;
        EXPECT_EQ(BlockSheetsText(table, *block), c.text) << c.place;
    }
}

// The pointer's grid position: in the job's own grid set when it has one,
// else through the first sound sheet of the block under the pointer; the
// position named is the one the chain gives through that sheet.
TEST_F(MapShippedTableTest, ThePointerIsPlacedInTheGridOfTheJobOrOfItsBlock) {
    ConversionState sets;
    sets.InitialSet.Kind = skUTM;
    sets.FinalSet.Kind = skHatt;
    const struct {
        const char* place;
        double lat, lon;
        std::int32_t kod;  // 0: no grid set
    } cases[] = {
        {"Piraeus: the first sheet of its block", 37.94, kAthens - 0.07, 6},
        {"Karystos: the doubtful sheets passed over", 38.05, kAthens + 0.95, 149},
        {"Kastellorizo: only a doubtful sheet", 36.15, 29.59, 390},
        {"open sea: no sheet", 34.1, 25.0, 0},
    };
    for (const auto& c : cases) {
        const auto grid = PointerGridSet(sets, &table, {c.lat, c.lon});
        ASSERT_EQ(grid.has_value(), c.kod != 0) << c.place;
        if (!grid) continue;
        EXPECT_EQ(grid->Kind, skEgsa) << c.place;
        EXPECT_EQ(grid->Kod, c.kod) << c.place;
        EXPECT_EQ(PositionText({c.lat, c.lon}, *grid, &table, nullptr).rfind(SystName(skEgsa), 0), 0u) << c.place;
    }
    // A job in the grid keeps its own sheet wherever the pointer is.
    sets.FinalSet.Kind = skEgsa;
    sets.FinalSet.Kod = 20;
    const auto own = PointerGridSet(sets, &table, {34.1, 25.0});
    ASSERT_TRUE(own);
    EXPECT_EQ(own->Kod, 20);
}

#if TESSARO_HAVE_PROJ
// Great-circle distance on the mean sphere, metres, and the bearing from a to b.
double Metres(GeoPoint a, GeoPoint b) {
    constexpr double r = std::numbers::pi / 180;
    const double dy = (b.lat - a.lat) * 111195, dx = (b.lon - a.lon) * 111195 * std::cos(a.lat * r);
    return std::hypot(dx, dy);
}

// A UTM job about Athens converted to WGS84 through sheet 20 and PROJ: the
// final points are drawn, one a row, at the WGS84 values the grid shows,
// which are also where the map's pointer would name them; each lies a
// couple of hundred metres from its Bessel position, the same shift for all
// (the datum moves a small area as one piece).
TEST_F(MapShippedTableTest, WgsFinalPointsAreDrawnWhereTheDatumPutsThem) {
    geo::ProjGridDatumShift shift;
    Workbench job{prompter, &table};
    job.Chain().SetDatumShift(&shift);
    SystType& ini = job.Sets().InitialSet;
    SystType& fin = job.Sets().FinalSet;
    ini.Kind = skUTM;
    ini.Lo = 0;
    fin.Kind = skWgs84;
    fin.Fo = 37.75L;
    fin.Lo = -0.25L;
    fin.Kod = 20;
    fin.Periox = "Αθήναι-Πειραιεύς";
    const char* points[][2] = {{"190000", "430000"}, {"200000", "441000"}, {"210000", "438000"}, {"198000", "450000"}};
    job.SetSp1(4);
    for (int r = 1; r <= 4; ++r) {
        job.EditCell(1, r, points[r - 1][0]);
        job.EditCell(2, r, points[r - 1][1]);
    }
    job.Convert();
    ASSERT_TRUE(prompter.shown.empty()) << prompter.shown.front().text;

    const MapJob map = MapJobOf(job, &table, &shift);
    ASSERT_EQ(map.initial.size(), 4u);
    ASSERT_EQ(map.finalPoints.size(), 4u);
    EXPECT_EQ(map.suspects, 0);
    double firstDx = 0, firstDy = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        const MapPoint& from = map.initial[i];
        const MapPoint& to = map.finalPoints[i];
        EXPECT_EQ(to.row, static_cast<int>(i + 1));
        // The grid's final columns, degrees as the cells show them.
        const int groups = job.HG().GroupCount();
        const SystType& shown = job.Sets().FinalSet;
        EXPECT_NEAR(to.at.lat, static_cast<double>(shown.X[i + 1]), 1e-7);
        EXPECT_NEAR(to.at.lon, static_cast<double>(shown.Y[i + 1]), 1e-7);
        EXPECT_FALSE(job.HG().Cell(2 * groups - 1, static_cast<int>(i + 1)).empty());
        // The pointer over the Bessel position names the same WGS84 place.
        const std::string named = PositionText(from.at, fin, &table, &shift);
        double lat = 0, lon = 0;
        ASSERT_EQ(std::sscanf(named.c_str(), "WGS84: φ %lf°  λ %lf°", &lat, &lon), 2) << named;
        EXPECT_NEAR(lat, to.at.lat, 2e-6);
        EXPECT_NEAR(lon, to.at.lon, 2e-6);
        // A shift of a few hundred metres, alike for every point.
        const double metres = Metres(from.at, to.at);
        EXPECT_GT(metres, 50);
        EXPECT_LT(metres, 1000);
        const double dy = (to.at.lat - from.at.lat) * 111195;
        const double dx = (to.at.lon - from.at.lon) * 111195 * std::cos(from.at.lat * std::numbers::pi / 180);
        if (i == 0) {
            firstDx = dx;
            firstDy = dy;
        } else {
            EXPECT_NEAR(dx, firstDx, 5);
            EXPECT_NEAR(dy, firstDy, 5);
        }
    }
}
#endif

}  // namespace
}  // namespace tessaro::model_test
