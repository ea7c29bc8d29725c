// Hatt coordinates of a map sheet -> national grid, through the sheet's
// second-order polynomial (its inverse: egsa_to_hatt.h).
#pragma once

#include "core/prompter.h"
#include "core/real.h"
#include "core/sheet_coefficients.h"

#include <cstdint>

namespace tessaro {

// Fetches the coefficients of sheet `code` from `source` into `out`. When no
// sheet has that code (or there is no source), shows the warning box with
// the single button Cancel and returns false, leaving `out` untouched.
bool FetchSheetCoefficients(std::int32_t code, SheetCoefficients& out,
                            SheetCoefficientSource* source, Prompter& prompter);

// The step. P1 is the sheet code as a float, truncated toward zero; P2 is
// unused. A code without a sheet shows the warning and writes the input
// point back unchanged.
void HattToEgsa(real& gridX, real& gridY, real x, real y, real p2, real p1,
                SheetCoefficientSource* source, Prompter& prompter);

// The sheet code a step receives as P1: truncated toward zero; a value
// outside the code range becomes a code no sheet has.
std::int32_t SheetCodeOfParameter(real p1);

// The polynomial alone.
void ApplySheetPolynomial(const SheetCoefficients& k, real x, real y, real& gridX, real& gridY);

}  // namespace tessaro
