// The HEPOS correction grid files of the program folder (Hepos_East.grd,
// Hepos_North.grd: corrections in centimetres on 2 km TM07 nodes), read and
// checked against the SHA-256 recorded here before any value is used.
#pragma once

#include "core/hepos_correction_grid.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

inline constexpr std::string_view kHeposEastFile = "Hepos_East.grd";
inline constexpr std::string_view kHeposNorthFile = "Hepos_North.grd";
inline constexpr std::string_view kHeposEastSha256 = "1298b35db1c8d9ceffa13e710581beed928185c371ac04ae9eaee96ed1df622f";
inline constexpr std::string_view kHeposNorthSha256 = "3308f4da8cc2ca8c472012db610a6800eb8c648aa415368b3290072701999e55";

struct HeposGridLoad {
    std::optional<HeposCorrectionGrid> grid;  // none when a file is missing, damaged or unreadable
    std::string problem;                      // the message to show once, when there is no grid
};

// Reads both files from `folder`. `checkRecord` false skips the SHA-256
// check (tests of the reader on small fixtures).
HeposGridLoad LoadHeposGrids(const std::filesystem::path& folder, bool checkRecord = true);

// The text of one grid file -> its header and values (metres); false with
// `problem` set when the text is not a grid.
bool ParseHeposGridText(std::string_view text, HeposCorrectionGrid& grid, bool north, std::string& problem);

}  // namespace tessaro
