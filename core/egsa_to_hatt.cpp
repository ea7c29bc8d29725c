/*
 * Recovers a sheet's coordinates from grid ones by running its polynomial backwards. Apply
 * evaluates the forward polynomial at a guess and corrects the guess by the miss until the
 * corrections are tiny. EgsaToHatt fetches the coefficients on every call, while a
 * SheetPolynomialInverse keeps its own copy and can serve many points.
 */
#include "core/egsa_to_hatt.h"

#include "core/hatt_to_egsa.h"

#include <cmath>
#include <limits>

namespace tessaro {

SheetPolynomialInverse::SheetPolynomialInverse(const SheetCoefficients& k) : k_(k) {}

int SheetPolynomialInverse::Apply(real& x, real& y, real gridX, real gridY) const {
    const auto& a = k_.a;
    const auto& b = k_.b;
    constexpr real kNaN = std::numeric_limits<real>::quiet_NaN();

    // Start from the linear part of the polynomial, solved exactly.
    const real u = gridX - a[0];
    const real v = gridY - b[0];
    const real det0 = a[1] * b[2] - a[2] * b[1];
    real px = (b[2] * u - a[2] * v) / det0;
    real py = (a[1] * v - b[1] * u) / det0;

    for (int round = 1; round <= kGridInverseRoundLimit; ++round) {
        // A zero determinant, in the linear start or in a round, leaves the guess infinite or NaN,
        // which ends the loop here.
        if (!std::isfinite(px) || !std::isfinite(py)) break;
        real fx, fy;
        ApplySheetPolynomial(k_, px, py, fx, fy);
        fx -= gridX;
        fy -= gridY;
        const real j11 = a[1] + 2.0L * a[3] * px + a[5] * py;  // dX/dx
        const real j12 = a[2] + 2.0L * a[4] * py + a[5] * px;  // dX/dy
        const real j21 = b[1] + 2.0L * b[3] * px + b[5] * py;  // dY/dx
        const real j22 = b[2] + 2.0L * b[4] * py + b[5] * px;  // dY/dy
        const real det = j11 * j22 - j12 * j21;
        const real dx = (j22 * fx - j12 * fy) / det;
        const real dy = (j11 * fy - j21 * fx) / det;
        px -= dx;
        py -= dy;
        if (std::fabs(dx) < kGridInverseTolerance && std::fabs(dy) < kGridInverseTolerance) {
            x = px;
            y = py;
            return round;
        }
    }
    // A point that settles in the last round returns the same count, so callers must recognise
    // failure by the NaN results, not by the number of rounds.
    x = kNaN;
    y = kNaN;
    return kGridInverseRoundLimit;
}

void EgsaToHatt(real& x, real& y, real gridX, real gridY, real /*p2*/, real p1,
                SheetCoefficientSource* source, Prompter& prompter) {
    SheetCoefficients k;
    if (!FetchSheetCoefficients(SheetCodeOfParameter(p1), k, source, prompter)) {
        x = gridX;
        y = gridY;
        return;
    }
    real outX, outY;
    SheetPolynomialInverse(k).Apply(outX, outY, gridX, gridY);
    x = outX;
    y = outY;
}

}  // namespace tessaro
