// A coefficient table of a few sheets, recording every lookup.
#pragma once

#include "core/sheet_coefficients.h"

#include <map>
#include <vector>

namespace tessaro::testing {

class FakeSheetSource : public SheetCoefficientSource {
public:
    std::map<std::int32_t, SheetCoefficients> sheets;
    std::vector<std::int32_t> lookups;

    bool LocateSheetByCode(std::int32_t code, SheetCoefficients& out) override {
        // Recorded before the search, so misses and repeated requests are listed too.
        lookups.push_back(code);
        const auto it = sheets.find(code);
        // On a miss, out is left as the caller had it.
        if (it == sheets.end()) return false;
        out = it->second;
        return true;
    }

    // Maps x to grid X and y to grid Y, provided the other coefficients start at zero.
    static SheetCoefficients Identity() {
        SheetCoefficients k;
        k.a[1] = 1;
        k.b[2] = 1;
        return k;
    }
};

}  // namespace tessaro::testing
