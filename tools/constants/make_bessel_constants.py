#!/usr/bin/env python3
"""The derived constants of core/bessel_constants.h, from the defining ones
(the semi-major axis a, the first eccentricity squared e^2, the Athens
meridian, the TM3 origin latitude), evaluated at 60 digits and printed with
21 significant digits, enough to fix every 80-bit value.

    python3 tools/constants/make_bessel_constants.py
"""
import mpmath

mpmath.mp.dps = 60

A = mpmath.mpf("6377397.155")
E2 = mpmath.mpf("0.0066743722374870024226")
ATHENS = mpmath.mpf("23.71633889")
PHI0 = mpmath.mpf(34)

RHO = mpmath.pi / 180
EP2 = E2 / (1 - E2)

DERIVED = [
    ("kRho", RHO),
    ("kAE", A * (1 - E2)),
    ("kOneMinusE2", 1 - E2),
    ("kEp2", EP2),
    ("kAthensRad", ATHENS * RHO),
    ("kPhi0Rad", PHI0 * RHO),
    ("kArcSecond", RHO / 3600),
    ("kTwoThirds", mpmath.mpf(2) / 3),
    ("kEightA", 8 * A),
]
DERIVED += [(f"k{m}Ep2", m * EP2) for m in (3, 6, 8, 9, 14, 45, 58, 107, 162, 270, 330)]
DERIVED += [(f"k{m}Ep4", m * EP2**2) for m in (4, 9)]


def main():
    for name, v in DERIVED:
        print(f"{name} = {mpmath.nstr(v, 21, strip_zeros=False)}")


if __name__ == "__main__":
    main()
