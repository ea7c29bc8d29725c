// Cell blocks exchanged with other programs through the clipboard: a
// spreadsheet gives tab-separated rows, a text editor values between
// semicolons or blanks.
#pragma once

#include "workbench/model/point_grid.h"

#include <string>
#include <vector>

namespace tessaro {

using CellBlock = std::vector<std::vector<std::string>>;

// The rows of `text` (LF, CR LF or CR line ends; blank lines dropped), each
// cut at tabs when it has any, else at semicolons when it has any, else at
// runs of blanks. Values are trimmed; either decimal mark is kept as typed
// (the grid reads both).
CellBlock ParsePastedBlock(const std::string& text);

// Cells left..right of rows top..bottom of `grid` as tab-separated lines,
// each ended by a line feed, with values trimmed (the grid pads numbers).
std::string BlockText(const PointGrid& grid, int left, int top, int right, int bottom);

}  // namespace tessaro
