#!/usr/bin/env python3
"""One-off conversion of the published sheet coefficients (a CSV with the
columns MSID, A0..A5, B0..B5, GName50k, f0, dl0) into the plain coefficient
table egsa-sheets.txt. The figures are copied as written; only the decimal
mark of the coefficients becomes ','. kod is the row's position (1..n), so
every code is unique even where MSID repeats.

    make_plain_table.py hatt-egsa87-sheets.csv > egsa-sheets.txt
"""
import csv
import sys

HEADER = "* intkod|φ°|φ'|±|λ°|λ'|kod|περιοχή|a0|b0|a1|b1|a2|b2|a3|b3|a4|b4|a5|b5"


def degrees_minutes(text):
    """'38.15' -> ('38', '15'); '-0.45' -> ('-0', '45')."""
    degrees, minutes = text.split(".")
    if len(minutes) != 2:
        raise ValueError(f"minutes not two digits: {text}")
    return degrees, minutes


def main(path):
    out = [HEADER]
    with open(path, encoding="utf-8", newline="") as f:
        for kod, row in enumerate(csv.DictReader(f), start=1):
            fd, fm = degrees_minutes(row["f0"])
            ld, lm = degrees_minutes(row["dl0"])
            sign = "-" if ld.startswith("-") else "+"
            ld = ld.lstrip("-")
            if len(fd) != 2 or len(ld) != 1:
                raise ValueError(f"row {kod}: origin out of form")
            coefficients = []
            for k in range(6):
                coefficients += [row[f"A{k}"], row[f"B{k}"]]
            fields = [row["MSID"], fd, fm, sign, ld, lm, str(kod), row["GName50k"]]
            fields += [c.replace(".", ",") for c in coefficients]
            out.append("|".join(fields))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main(sys.argv[1])
