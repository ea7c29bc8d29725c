// The coefficients of one map sheet's Hatt -> national grid polynomial, and
// the source the polynomial step fetches them from (the coefficient table).
#pragma once

#include "core/real.h"

#include <array>
#include <cstdint>

namespace tessaro {

struct SheetCoefficients {
    std::array<real, 6> a{};  // grid X: a0 + a1*x + a2*y + a3*x^2 + a4*y^2 + a5*x*y
    std::array<real, 6> b{};  // grid Y, same terms
};

class SheetCoefficientSource {
public:
    virtual ~SheetCoefficientSource() = default;

    // Locates the row whose sheet code is `code` (making it the current row)
    // and fills `out`; false when no row has that code.
    virtual bool LocateSheetByCode(std::int32_t code, SheetCoefficients& out) = 0;
};

}  // namespace tessaro
