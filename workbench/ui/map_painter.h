// Paints the map model on any QPainter: the window, the picture files
// (PNG, SVG, PDF), the printout's last page and the benchmark.
//
// Colours: sea pale blue, land sand; the 30' x 30' sheet blocks a light grey
// grid, the job's sheet blocks yellow, the block under the pointer outlined
// orange; the job's points dark blue, suspect points (outside the region of
// their system, or far from their sheet) red, selected points ringed black;
// the final points, where they lie elsewhere (WGS84), green, joined to their
// initial point.
#pragma once

#include "workbench/model/map_coastline.h"
#include "workbench/model/map_job.h"
#include "workbench/model/map_view.h"

#include <QPainterPath>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace tessaro {

// The coastline as one path in the map's plane units (x = longitude times
// cos 38 deg, y = minus latitude), built once and drawn through a transform.
QPainterPath LandPath(const Coastline& coast);

struct MapLayers {
    const QPainterPath* land = nullptr;
    const MapJob* job = nullptr;
    std::vector<char> selected;                 // by grid row; rows beyond it are not selected
    std::optional<SheetOrigin> hoveredBlock;
    std::function<QString(int row)> label;      // the point's name as the grid shows it
    bool backdrop = true;  // false: the points alone (the benchmark's baseline)
    std::size_t labelLimit = 300;               // names are written when no more points are in view
};

inline constexpr const char* kSeaColour = "#dcebf7";
inline constexpr const char* kLandColour = "#f3eddc";
inline constexpr const char* kPointColour = "#1f4e9a";
inline constexpr const char* kSuspectColour = "#d81b1b";
inline constexpr const char* kFinalColour = "#2e8b3a";
inline constexpr const char* kSheetBlockColour = "#ffe066";

void PaintMap(QPainter& p, const MapView& view, const MapLayers& layers);

}  // namespace tessaro
