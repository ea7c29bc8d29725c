"""Exact 80-bit literals: a value rounded to a 64-bit significand and written
as a hexadecimal C++ long double literal, 0x<16 hex digits>p<exponent>L, so
the compiler takes it without a second rounding."""
import mpmath

mpmath.mp.prec = 400


def significand_and_exponent(x):
    """(m, e) with x rounded to nearest-even as m * 2**e, 2**63 <= m < 2**64."""
    x = mpmath.mpf(x)
    if x == 0:
        return 0, 0
    e = int(mpmath.floor(mpmath.log(abs(x), 2))) - 63
    scaled = abs(x) / mpmath.mpf(2) ** e
    # log2 may land one off at a power of two: bring the significand into range.
    while scaled >= 2 ** 64:
        e += 1
        scaled /= 2
    while scaled < 2 ** 63:
        e -= 1
        scaled *= 2
    m = int(mpmath.nint(scaled))
    if m == 2 ** 64:
        m //= 2
        e += 1
    return (m if x > 0 else -m), e


def literal(x):
    m, e = significand_and_exponent(x)
    if m == 0:
        return "0.0L"
    sign = "-" if m < 0 else ""
    return f"{sign}0x{abs(m):016x}p{e}L"


def value(x):
    """The 80-bit value itself, as an exact mpf."""
    m, e = significand_and_exponent(x)
    return mpmath.mpf(m) * mpmath.mpf(2) ** e
