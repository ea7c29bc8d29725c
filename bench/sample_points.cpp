/*
 * Draws geographic points from a fixed sequence and projects them with the core's functions, so
 * entry i of the related clouds is the same place in different systems. This happens once, on the
 * first call of Samples.
 */
#include "bench/sample_points.h"

#include "core/bessel_constants.h"
#include "core/hatt_projection.h"
#include "core/tm3_projection.h"

#include <cstdint>

namespace tessaro::bench {

namespace {

// A fixed linear congruential sequence: the same points on every run.
class Sequence {
public:
    real Next(real lo, real hi) {
        // Unsigned overflow wraps modulo 2^64, which the sequence relies on.
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // The shift keeps the top 53 bits, and dividing by 2^53 gives a value from 0 up to but not
        // including 1.
        const real unit = static_cast<real>(state_ >> 11) / 9007199254740992.0L;
        return lo + (hi - lo) * unit;
    }

private:
    std::uint64_t state_ = 20240601;
};

SamplePoints Make() {
    SamplePoints s;
    Sequence seq;
    for (std::size_t i = 0; i < kPointCount; ++i) {
        const real phi = seq.Next(34.8L, 41.8L);
        const real lambda = bessel::kAthens + seq.Next(-1.5L, 1.5L);
        real e, n;
        BesselToUtm(e, n, phi, lambda, 0, 0);
        s.zoneBessel.x.push_back(phi);
        s.zoneBessel.y.push_back(lambda);
        s.zoneUtm.x.push_back(e);
        s.zoneUtm.y.push_back(n);
    }
    for (std::size_t i = 0; i < kPointCount; ++i) {
        const real phi = kSheetFo + seq.Next(-0.25L, 0.25L);
        // Here lambda includes the Athens meridian, while BesselToHatt takes the sheet's origin
        // relative to it.
        const real lambda = bessel::kAthens + kSheetLo + seq.Next(-0.25L, 0.25L);
        real hx, hy, e, n;
        BesselToHatt(hx, hy, phi, lambda, kSheetFo, kSheetLo);
        BesselToUtm(e, n, phi, lambda, 0, 0);
        s.sheetBessel.x.push_back(phi);
        s.sheetBessel.y.push_back(lambda);
        s.sheetHatt.x.push_back(hx);
        s.sheetHatt.y.push_back(hy);
        s.sheetUtm.x.push_back(e);
        s.sheetUtm.y.push_back(n);
    }
    return s;
}

}  // namespace

const SamplePoints& Samples() {
    static const SamplePoints samples = Make();
    return samples;
}

}  // namespace tessaro::bench
