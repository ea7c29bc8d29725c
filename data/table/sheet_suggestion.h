// The sheets suggested for a job by the position of its points: each point
// is taken to the Bessel ellipsoid through the conversion chain, and the
// sheets whose block holds it are offered, the block with most points first.
#pragma once

#include "core/syst_type.h"
#include "data/table/coef_table.h"
#include "data/table/sheet_blocks.h"

#include <vector>

namespace tessaro {

struct PointBlock {
    SheetOrigin origin;
    int points = 0;                      // points of the job inside the block
    std::vector<const CoefRow*> sheets;  // rows of the table with this origin (may be none)
};

struct SheetSuggestion {
    std::vector<PointBlock> blocks;  // most points first; equal counts north to south, west to east
    int unplaced = 0;                // points the chain gave no Bessel position
    bool reachesBessel = true;       // false when the set's system cannot be taken to Bessel

    // The sheets of every block, in block order.
    std::vector<const CoefRow*> Sheets() const;
    // More than one block holds points.
    bool Spread() const { return blocks.size() > 1; }
};

// Points 1..Count of `points`, in their system (Kind and parameters). The
// table serves the blocks' sheets and, for a grid set, its polynomial. No
// message is shown: a point without a position is counted as unplaced.
SheetSuggestion SuggestSheets(CoefTable& table, const SystType& points);

}  // namespace tessaro
