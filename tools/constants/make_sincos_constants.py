#!/usr/bin/env python3
"""The constants of SinCos in core/extended_math.h: 32/pi, pi/32 in three
parts (two 40-bit roundings, whose products with a k below 2^25 are exact, and
the rounded rest), the table of sin(i pi/32) as a 64-bit head and the rounded
tail, and the Taylor coefficients of sin r and cos r - 1.

    python3 tools/constants/make_sincos_constants.py
"""
import os
import sys

import mpmath

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from long_double_literal import literal, value  # noqa: E402

mpmath.mp.prec = 400


def forty_bits(x):
    """x rounded to 40 significant bits: (m, e), 2^39 <= m < 2^40."""
    e = int(mpmath.floor(mpmath.log(abs(x), 2))) - 39
    m = int(mpmath.nint(x / mpmath.mpf(2) ** e))
    return m, e


def forty_bit_literal(m, e):
    return f"0x{m:x}p{e}L"


def main():
    pi = mpmath.pi
    # Held in 53 bits: the x87 loads a double cheaply, and k needs no more.
    print(f"inline constexpr double kThirtyTwoOverPi = static_cast<double>({literal(32 / pi)});")
    step = pi / 32
    m1, e1 = forty_bits(step)
    step1 = mpmath.mpf(m1) * mpmath.mpf(2) ** e1
    m2, e2 = forty_bits(step - step1)
    step2 = mpmath.mpf(m2) * mpmath.mpf(2) ** e2
    print(f"inline constexpr real kStep1 = {forty_bit_literal(m1, e1)};")
    print(f"inline constexpr real kStep2 = {forty_bit_literal(m2, e2)};")
    print(f"inline constexpr double kStep3 = static_cast<double>({literal(step - step1 - step2)});")
    print("inline constexpr TableEntry kSineTable[17] = {")
    for i in range(17):
        s = mpmath.sin(i * pi / 32)
        h = value(s)
        print(f"    {{{literal(h)}, {literal(s - h)}}},")
    print("};")
    sine = [(-1) ** k / mpmath.factorial(2 * k + 1) for k in range(1, 6)]
    cosine = [(-1) ** k / mpmath.factorial(2 * k) for k in range(2, 6)]
    print("sin r - r: r^3 .. r^11: " + " ".join(literal(c) for c in sine))
    print("cos r - 1 + r^2/2: r^4 .. r^10: " + " ".join(literal(c) for c in cosine))


if __name__ == "__main__":
    main()
