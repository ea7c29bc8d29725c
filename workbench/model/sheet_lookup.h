// What the system dialog needs of the coefficient table: the origin texts of
// a sheet found by its area name, and FindSheet for a grid target.
#pragma once

#include "core/syst_type.h"

#include <string>
#include <vector>

namespace tessaro {

class SheetLookup {
public:
    virtual ~SheetLookup() = default;

    // The row whose area name is `name` (exactly): its `f` and `l` texts.
    // False when there is none.
    virtual bool OriginByArea(const std::string& name, std::string& f, std::string& l) = 0;

    // Looks the text up as a sheet code or an area name and, when found,
    // writes the sheet's Fo, Lo, Kod and Periox into `finalSet`; otherwise
    // reports the missing sheet and leaves `finalSet` unchanged.
    virtual void FindSheet(const std::string& text, SystType& finalSet) = 0;

    // The area names of the sheets whose 30' x 30' block holds the points of
    // `points` (in their system), the block with most points first, and the
    // number of blocks the points fall in. Nothing where no table is at hand.
    struct PositionSheets {
        std::vector<std::string> areas;
        int blocks = 0;
    };
    virtual PositionSheets SheetsByPosition(const SystType& points) {
        static_cast<void>(points);
        return {};
    }
};

}  // namespace tessaro
