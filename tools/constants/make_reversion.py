#!/usr/bin/env python3
"""The footpoint latitude's reversion series of core/tm3_series.cpp
(kReversion).

For the Bessel ellipsoid the rectifying latitude is
    mu = phi + (B0 sin 2phi + C0/2 sin 4phi + D0/3 sin 6phi) / A0
with A0..D0 the series in n of MeridianArcSeries. Its inverse phi - mu is an
odd function of theta = 2 mu, sum of b_j sin(j theta); its coefficients are
taken by a discrete sine transform of phi(mu) - mu at 128 points, each phi
solved by Newton's method at 120 digits (the aliasing error is of the order
n^256). The eight terms kept are then written as sin theta times a polynomial
in y = cos theta (sin j theta = sin theta U_{j-1}(y)), whose coefficients are
printed as 80-bit literals.

    python3 tools/constants/make_reversion.py
"""
import os
import sys

import mpmath

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from long_double_literal import literal  # noqa: E402

mpmath.mp.dps = 120

ONE_MINUS_E2 = mpmath.mpf("0.9933256277625129976")  # kOneMinusE2 of the Bessel constants
TERMS = 8
POINTS = 128


def series():
    r = mpmath.sqrt(ONE_MINUS_E2)
    n = (1 - r) / (1 + r)
    a0 = 1 + mpmath.mpf("2.25") * n**2 + mpmath.mpf("3.515625") * n**4
    b0 = -mpmath.mpf("1.5") * n - mpmath.mpf("2.8125") * n**3
    c0 = mpmath.mpf("1.875") * n**2 + mpmath.mpf("3.28125") * n**4
    d0 = -mpmath.mpf("2.1875") * n**3
    return a0, b0, c0, d0


def rectifying(phi, k):
    a0, b0, c0, d0 = k
    return phi + (b0 * mpmath.sin(2 * phi) + c0 / 2 * mpmath.sin(4 * phi) + d0 / 3 * mpmath.sin(6 * phi)) / a0


def latitude(mu, k):
    a0, b0, c0, d0 = k
    phi = mu
    for _ in range(200):
        slope = 1 + (2 * b0 * mpmath.cos(2 * phi) + 2 * c0 * mpmath.cos(4 * phi) + 2 * d0 * mpmath.cos(6 * phi)) / a0
        step = (rectifying(phi, k) - mu) / slope
        phi -= step
        if abs(step) < mpmath.mpf(10) ** (-110):
            return phi
    raise RuntimeError("Newton's method did not settle")


def sine_coefficients(k):
    """b_1 .. b_TERMS of phi - mu = sum b_j sin(j theta), theta = 2 mu."""
    samples = []
    for i in range(1, POINTS):
        theta = mpmath.pi * i / POINTS
        mu = theta / 2
        samples.append((theta, latitude(mu, k) - mu))
    return [2 * mpmath.fsum(f * mpmath.sin(j * t) for t, f in samples) / POINTS for j in range(1, TERMS + 1)]


def chebyshev_u(j):
    """Coefficients (lowest first) of U_j(y)."""
    u = [[mpmath.mpf(1)], [mpmath.mpf(0), mpmath.mpf(2)]]
    while len(u) <= j:
        prev, last = u[-2], u[-1]
        nxt = [mpmath.mpf(0)] + [2 * c for c in last]
        for i, c in enumerate(prev):
            nxt[i] -= c
        u.append(nxt)
    return u[j]


def main():
    b = sine_coefficients(series())
    poly = [mpmath.mpf(0)] * TERMS
    for j, bj in enumerate(b, start=1):
        for i, c in enumerate(chebyshev_u(j - 1)):
            poly[i] += bj * c
    print("constexpr real kReversion[8] = {")
    literals = [literal(c) for c in poly]
    for row in range(0, TERMS, 3):
        print("    " + " ".join(lit + "," for lit in literals[row:row + 3]))
    print("};")


if __name__ == "__main__":
    main()
