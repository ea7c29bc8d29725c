// Where the systems make sense. Parameters that mean nothing (a latitude
// beyond the pole, a zone far from the three around Athens) are refused;
// points far outside the region the series were made for still convert,
// but are counted so that the user is warned.
//
// The region, in each system's own coordinates, follows the accuracy of the
// series (round trips through the chain in 80-bit arithmetic); what limits
// them is the distance from the central meridian or the sheet origin:
//   UTM     easting within 500 km of the central meridian (about 6 degrees
//           of longitude at 41 N: the TM series round-trip within 2 mm
//           there, 9 cm at 10 degrees), northern hemisphere (northing
//           -3800 km .. 6300 km from the origin latitude 34 N);
//   BESSEL  the northern hemisphere, longitude -180 .. 180 (the systems it
//           is converted to judge the rest);
//   HATT    within 100 km of the sheet origin in X and Y (the Hatt series
//           round-trip within 2 cm at 70 km, 13 cm at 140 km, 1 m at
//           280 km);
//   grid    none of its own: its polynomial is as good as the Hatt
//           coordinates of its sheet, which the source system bounds.
//   WGS84   Greece with a margin (latitude 33 .. 43 N, longitude 18 .. 31 E):
//           where the grid's datum shift holds; a WGS84 point reaches the
//           other systems only through the grid, which has no bound itself.
// A point is judged in every set a conversion passes through, the
// intermediate ones included: UTM -> grid crosses the Hatt system of the
// sheet, and is only as good as the point's Hatt coordinates there.
#pragma once

#include "core/real.h"
#include "core/syst_type.h"

#include <cstdint>
#include <string>

namespace tessaro {

enum class SystemParameterFault {
    None,
    ZoneOffset,  // a UTM zone offset beyond -3 .. 3 degrees from the Athens meridian
    Latitude,    // a Hatt origin latitude beyond -90 .. 90 degrees
    Longitude,   // a Hatt origin longitude beyond -180 .. 180 degrees from Athens
};

inline constexpr real kLargestZoneOffset = 3;

SystemParameterFault CheckSystemParameters(const SystType& set);

// The message of a system line whose parameters mean nothing.
std::string SystemParameterMessage(SystemParameterFault fault, int line);

// True when (x, y) of a set of `kind` lies in the region described above;
// true for kinds without a region (none, unknown).
bool InServiceRegion(int kind, real x, real y);

// Which sets of a conversion a point lies outside the region of: a bit per
// kind for the source and the result, another per kind (shifted by
// kIntermediateMarks) for the sets the chain passes through on the way.
inline constexpr unsigned kIntermediateMarks = 8;
unsigned RegionMark(int kind, real x, real y, bool intermediate = false);
// The mark of a set of `kind` that a point lies outside of.
unsigned OutsideMark(int kind, bool intermediate = false);

// Points outside the region of any of their sets, counted as a conversion goes.
struct OutOfRegionCount {
    std::uint64_t points = 0;
    std::uint64_t first = 0;  // line or row of the first, 0 for none
    unsigned sets = 0;        // the marks of every point counted

    // Counts the point at `where` when `marks` (from RegionMark) is not 0.
    void Note(std::uint64_t where, unsigned marks) {
        if (marks == 0) return;
        sets |= marks;
        if (points++ == 0 || where < first) first = where;
    }
    void Add(const OutOfRegionCount& other) {
        if (other.points == 0) return;
        if (points == 0 || other.first < first) first = other.first;
        points += other.points;
        sets |= other.sets;
    }
};

// The warning, once per conversion: how many points, where the first is
// ("σειρά" for a file line, "γραμμή" for a grid row), and the sets whose
// region they leave.
std::string OutOfRegionWarning(const OutOfRegionCount& count, const std::string& placeWord);

}  // namespace tessaro
