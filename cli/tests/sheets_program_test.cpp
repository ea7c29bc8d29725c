// tessaro-cli sheets run as the user runs it, for the systems that reach the
// old ones only through the grid (WGS84 by PROJ, TM07 and HTRS07 by HEPOS):
// a point must get the sheets of the block its Bessel position lies in, also
// a few tens of metres from a block edge, where the datum's shift of a
// couple of hundred metres would put the grid's own latitude/longitude in
// the neighbouring block.
#include "program_run.h"

#include "data/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace tessaro::cli {
namespace {

using testing::Contains;
using testing::ProgramRun;
using testing::Shell;

// The first sheet code of a sheets listing (the line after the heading).
std::string FirstCode(const std::string& listing) {
    std::istringstream s(listing);
    std::string line, code;
    std::getline(s, line);
    s >> code;
    return code;
}

// The two values of the first result line "1 X Y".
std::string ValuesOf(const std::string& out) {
    std::istringstream s(out);
    std::string n, x, y;
    s >> n >> x >> y;
    return x + " " + y;
}

TEST(SheetsProgram, SystemsThroughTheGridListTheSheetsOfTheBesselBlock) {
    tessaro::testing::TempFolder dir;
    // Bessel latitude, longitude east of Greenwich: block centres lie at 15'
    // and 45' of latitude and at +-15', +-45' from Athens (23o 42' 58.815").
    const char* points[] = {
        "37.8 23.62",       // inside the Athens-Piraeus block, off its origin
        "37.5004 23.62",    // about 45 m north of that block's south edge
        "37.4996 23.62",    // about 45 m south of it, in the block below
        "37.97 23.7159",    // about 40 m west of the Athens meridian, a block edge
        "37.97 23.7166",    // about 25 m east of it
        "35.3 25.1",        // Crete
    };
    // Each system as written after --from, and the words of a conversion
    // from Bessel into it through the sheet SHEET.
    struct System {
        const char* from;
        const char* to;
    } systems[] = {
        {"WGS84", "WGS84 SHEET --angles decimal --decimals 10"},
        {"TM07", "TM07 SHEET --decimals 4"},
        {"HTRS07", "HTRS07 SHEET --angles decimal --decimals 10"},
    };
    for (const char* point : points) {
        SCOPED_TRACE(point);
        const ProgramRun bessel = Shell(dir.Path(), "$CLI sheets --from BESSEL " + std::string(point));
        ASSERT_EQ(bessel.status, 0) << bessel.out;
        const std::string sheet = FirstCode(bessel.out);
        for (const System& system : systems) {
            SCOPED_TRACE(system.from);
            std::string to = system.to;
            to.replace(to.find("SHEET"), 5, sheet);
            const ProgramRun there =
                Shell(dir.Path(), "echo '" + std::string(point) + "' | $CLI convert --from BESSEL --to " + to + " 2>/dev/null");
            ASSERT_EQ(there.status, 0) << there.out;
            const ProgramRun listed =
                Shell(dir.Path(), "$CLI sheets --from " + std::string(system.from) + " " + ValuesOf(there.out));
            EXPECT_EQ(listed.status, 0) << listed.out;
            EXPECT_EQ(listed.out, bessel.out);
        }
    }
}

TEST(SheetsProgram, AWgs84PointWithoutSheetsIsToldSo) {
    tessaro::testing::TempFolder dir;
    struct Case {
        const char* args;
        int status;
        const char* says;
    } cases[] = {
        {"34.3 20.0", 1, "no sheet of the table has its origin at 34o 15΄ / -3o 45΄"},  // at sea
        {"WGS84 20 37.8 23.62", 0, "Αθήναι-Πειραιεύς"},  // a sheet named with the system changes nothing
        {"37.8 x", 2, "X and Y must be numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string from = std::string(c.args).rfind("WGS84", 0) == 0 ? "" : "WGS84 ";
        const ProgramRun r = Shell(dir.Path(), "$CLI sheets --from " + from + c.args);
        EXPECT_EQ(r.status, c.status) << r.out;
        EXPECT_TRUE(Contains(r.out, c.says)) << r.out;
    }
}

}  // namespace
}  // namespace tessaro::cli
