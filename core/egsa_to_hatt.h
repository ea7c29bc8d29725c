// National grid -> Hatt coordinates of a map sheet: the inverse of the
// sheet's second-order polynomial (hatt_to_egsa.h), solved by Newton's method
// on the 2 x 2 system. It reproduces the polynomial, not the datum
// transformation the polynomial approximates.
#pragma once

#include "core/prompter.h"
#include "core/real.h"
#include "core/sheet_coefficients.h"

namespace tessaro {

// Newton stops once both coordinates change by less than this (metres).
inline constexpr real kGridInverseTolerance = 1e-6L;
// Inside a sheet and its margins three or four rounds settle; a point that
// has not settled after this many has no result.
inline constexpr int kGridInverseRoundLimit = 50;

// The inverse prepared for one sheet.
class SheetPolynomialInverse {
public:
    explicit SheetPolynomialInverse(const SheetCoefficients& k);
    // grid X, Y (m) -> Hatt X east, Y north (m). Returns the rounds taken;
    // both results are NaN when Newton did not settle (or met a singular
    // Jacobian).
    int Apply(real& x, real& y, real gridX, real gridY) const;

private:
    SheetCoefficients k_;
};

// The elementary step. P1 is the sheet code as a float, truncated toward
// zero; P2 is unused. A code without a sheet shows the same warning as the
// forward step and writes the input point back unchanged.
void EgsaToHatt(real& x, real& y, real gridX, real gridY, real p2, real p1,
                SheetCoefficientSource* source, Prompter& prompter);

}  // namespace tessaro
