// The import of a point file on every core. The lines are read a block at a
// time; each block is cut into parts that the cores read at once with the
// same readers as the one-by-one import (ImportPointFile, ImportLidraFile),
// but silently. A line that would say something (a fault, a question) or
// that sets a system is left to the calling thread, which goes through the
// block in line order and reads such a line again out loud, where the
// one-by-one import would meet it: the messages, the questions, where the
// reading stops and the points kept before it are the same. The points come
// out as the texts of the grid's columns.
#pragma once

#include "core/line_fields.h"
#include "core/prompter.h"
#include "core/real.h"
#include "data/points/point_file_import.h"
#include "data/points/point_file_lines.h"
#include "data/points/point_line_reader.h"
#include "data/settings/settings.h"
#include "workbench/model/compact_text.h"
#include "workbench/model/progress.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tessaro {

// How the lines of a file are read.
struct PointFileRules {
    PointFileFormat format = PointFileFormat::Own;
    // Of the line reader: the separator, the comment mark.
    const SettingsType& lineSettings;
    // Of the point reader: the system keywords.
    const SettingsType& pointSettings;
    // Field 1 of a point line of the own format is its name.
    bool hasNames = false;
};

// The points read, as the grid shows them: element r (r >= 1) is grid row r.
struct ImportedPoints {
    // Column 0, only when the file names its points.
    std::vector<CompactText> names;
    // Columns 1 and 2: "%10.3n " numbers, or angles.
    std::vector<CompactText> xs, ys;
    // The heights as the grid's "%10.3n " text reads back.
    std::vector<real> heights;
    // The last line read, where the reading ended.
    std::string lastLine;
};

// Lines read at once on the cores: enough to be worth the threads, few
// enough that the progress window moves between blocks.
inline constexpr std::size_t kImportBlockLines = 1 << 15;

// Reads the lines of `file` into `points`. System lines (own format) set
// target's initial and final sets and look sheets up through it; messages
// and questions go to `prompter`; `meter` (may be null) counts the lines
// read at each point. `fields` holds the fields of the last line read out
// loud. `points` holds what was read however the reading ends.
ImportOutcome ImportPointsInParts(const PointFileLines& file, const PointFileRules& rules, LineFields& fields,
                                  SystemLineSets& target, Prompter& prompter, ProgressMeter* meter,
                                  ImportedPoints& points, std::size_t blockLines = kImportBlockLines);

}  // namespace tessaro
