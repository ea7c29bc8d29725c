// The land the map draws, read from the program's Coastline.txt (made by
// scripts/make-coastline, whose header describes the format): polygons of
// WGS84 latitude/longitude, each an outer ring and its holes.
#pragma once

#include "workbench/model/map_view.h"

#include <filesystem>
#include <istream>
#include <stdexcept>
#include <vector>

namespace tessaro {

struct CoastPolygon {
    std::vector<std::vector<GeoPoint>> rings;  // outer ring first, then holes
};

struct Coastline {
    std::vector<CoastPolygon> polygons;
    std::size_t PointCount() const;
};

class CoastlineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws CoastlineError naming the line for a file not in the format.
Coastline ParseCoastline(std::istream& in);
// Throws CoastlineError when the file cannot be read or is not in the format.
Coastline ReadCoastline(const std::filesystem::path& file);

inline constexpr const char* kCoastlineFileName = "Coastline.txt";

}  // namespace tessaro
