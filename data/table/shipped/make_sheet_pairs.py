#!/usr/bin/env python3
"""Accept/expect pairs of the sheet polynomial, for the test that pins the
program's Hatt -> grid step to the published figures.

Each pair is evaluated literally from the plain table egsa-sheets.txt, with
the coefficients read as exact decimal fractions (no floating point), on a
dozen sheets (the doubtful ones among them) at points where x and y differ,
so that every coefficient, and every pair of them exchanged, moves the
result. Written to 10 decimals (0.1 nm), far below the test's 1e-9 m.

    make_sheet_pairs.py egsa-sheets.txt > sheet_polynomial_pairs.txt
"""
import sys
from fractions import Fraction

SHEETS = [
    "Άβδηρα", "Αθήναι-Πειραιεύς", "Θεσσαλονίκη", "Κέρκυρα", "Ηράκλειον", "Ρόδος", "Σάμος",
    # the doubtful ones
    "Νέα-Μανολάς", "Γύθειον", "Γαύριον-Βόρ.", "Άκρ.Παξιμάδι", "Αχεντριάς", "Ν.Μεγίστη",
]
POINTS = [(0, 0), (12000, -7000), (-15000, 20000), (23456.789, 3210.5), (-8000.25, -19999.75)]


def exact(text):
    """'0,9996398' or '-1,95E-009' as an exact fraction."""
    text = text.replace(",", ".")
    mantissa, _, exponent = text.upper().partition("E")
    value = Fraction(mantissa)
    if exponent:
        value *= Fraction(10) ** int(exponent)
    return value


def polynomial(c, x, y):
    return c[0] + c[1] * x + c[2] * y + c[3] * x * x + c[4] * y * y + c[5] * x * y


def fixed(value, places=10):
    scaled = round(value * 10**places)
    sign = "-" if scaled < 0 else ""
    whole, frac = divmod(abs(scaled), 10**places)
    return f"{sign}{whole}.{frac:0{places}d}"


def main(path):
    rows = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("*") or not line.strip():
                continue
            fields = line.rstrip("\r\n").split("|")
            rows[fields[7]] = fields
    print("# kod|area|Hatt x|Hatt y|grid X|grid Y   (make_sheet_pairs.py egsa-sheets.txt)")
    for name in SHEETS:
        fields = rows[name]
        kod = fields[6]
        coefficients = [exact(t) for t in fields[8:20]]
        a = coefficients[0::2]  # a0 b0 a1 b1 ... interleaved in the table
        b = coefficients[1::2]
        for px, py in POINTS:
            x, y = Fraction(str(px)), Fraction(str(py))
            print("|".join([kod, name, str(px), str(py), fixed(polynomial(a, x, y)), fixed(polynomial(b, x, y))]))


if __name__ == "__main__":
    main(sys.argv[1])
