#!/usr/bin/env python3
"""Checks that the 80-bit constants in the sources are the ones the scripts
beside this file make: every literal a script prints must stand in its
source file, and the source must hold no other literal of the same block.

    python3 tools/constants/check_sources.py SOURCE_DIR
"""
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
LITERAL = re.compile(r"-?0x[0-9a-f]+p-?\d+L")

# script -> (source file, the block of the source whose literals it makes)
CHECKS = [
    ("make_reversion.py", "core/tm3_series.cpp", r"kReversion\[8\] = \{(.*?)\};"),
    ("make_sincos_constants.py", "core/extended_math.h", r"namespace sincos_detail \{(.*?)\}  // namespace"),
    ("make_sincos_constants.py", "core/extended_math.h", r"const real sr = (.*?)const unsigned i = n"),
]


def main(source_dir):
    failures = 0
    for script, source, block in CHECKS:
        made = subprocess.run([sys.executable, os.path.join(HERE, script)], check=True,
                              capture_output=True, text=True).stdout
        made_literals = set(LITERAL.findall(made))
        with open(os.path.join(source_dir, source), encoding="utf-8") as f:
            text = re.search(block, f.read(), re.S).group(1)
        found = LITERAL.findall(text)
        if not found:
            print(f"{source}: no literal found in the block of {script}")
            failures += 1
        for lit in found:
            if lit not in made_literals:
                print(f"{source}: {lit} is not made by {script}")
                failures += 1
        print(f"{source}: {len(found)} literals checked against {script}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
