/*
 * Evaluates two six-term quadratics in x and y, one for each output coordinate. HattToEgsa narrows
 * p1 to a sheet code, fetches that sheet's coefficients through the caller's source and applies
 * them. When the lookup fails, the user sees one warning and the input point itself becomes the
 * result.
 */
#include "core/hatt_to_egsa.h"

#include <cmath>
#include <limits>

namespace tessaro {

namespace {
const std::string kNoSuchSheet = "Εχει δοθει κωδικός που δεν αντιστοιχει σε κανένα φύλλο χάρτου";
}  // namespace

bool FetchSheetCoefficients(std::int32_t code, SheetCoefficients& out,
                            SheetCoefficientSource* source, Prompter& prompter) {
    // Looked up into a local, so `out` keeps its old value whatever a failed lookup has written.
    SheetCoefficients found;
    if (source == nullptr || !source->LocateSheetByCode(code, found)) {
        prompter.ShowMessage(kNoSuchSheet, IconKind::Warning, ButtonSet::Cancel);
        return false;
    }
    out = found;
    return true;
}

void ApplySheetPolynomial(const SheetCoefficients& k, real x, real y, real& gridX, real& gridY) {
    const real x2 = x * x;
    const real y2 = y * y;
    const real xy = x * y;
    // Coefficient order: constant, x, y, x squared, y squared, xy; a source must fill a and b this
    // way.
    gridX = k.a[1] * x + k.a[0] + k.a[2] * y + k.a[3] * x2 + k.a[4] * y2 + k.a[5] * xy;
    gridY = k.b[1] * x + k.b[0] + k.b[2] * y + k.b[3] * x2 + k.b[4] * y2 + k.b[5] * xy;
}

std::int32_t SheetCodeOfParameter(real p1) {
    // The chain passes a whole sheet code; anything outside the code range
    // cannot name a sheet.
    const real whole = std::trunc(p1);
    // Tested before the cast, because converting an out-of-range float to an integer is undefined.
    // NaN fails the comparison too and takes the fallback.
    if (whole >= static_cast<real>(std::numeric_limits<std::int32_t>::min()) &&
        whole <= static_cast<real>(std::numeric_limits<std::int32_t>::max())) {
        return static_cast<std::int32_t>(whole);
    }
    return std::numeric_limits<std::int32_t>::min();
}

void HattToEgsa(real& gridX, real& gridY, real x, real y, real /*p2*/, real p1,
                SheetCoefficientSource* source, Prompter& prompter) {
    SheetCoefficients k;
    if (!FetchSheetCoefficients(SheetCodeOfParameter(p1), k, source, prompter)) {
        gridX = x;
        gridY = y;
        return;
    }
    real outX, outY;
    ApplySheetPolynomial(k, x, y, outX, outY);
    gridX = outX;
    gridY = outY;
}

}  // namespace tessaro
