#!/usr/bin/env python3
"""Redraws the generated maps whose structures do not stand, until every one does.

    settle.py [VALIDATE]     VALIDATE defaults to build/release/tools/validate/validate

Runs the validator over the generated maps; each map it rejects moves on to its next variant (other
structures for the same place on the curve), and the round repeats. A map edited by hand is never
redrawn: the validator's complaint about it is printed for its designer.
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))
import curve  # noqa: E402
import levelgen  # noqa: E402

ROUNDS = 30


def rejected(validate):
    # all maps in one run, as the tests run it: a map that stands only on its own is too close to falling
    out = subprocess.run([validate],
                         capture_output=True, text=True).stdout
    return sorted({int(m.group(1)) for m in re.finditer(r"^map (\d+): ", out, re.M)}), out


def generated(n):
    with open(os.path.join(levelgen.MAPS_DIR, f"map{n}.lvl"), encoding="utf-8") as f:
        return curve.variant_of(f.readline().rstrip("\n")) is not None


def main(argv):
    validate = argv[1] if len(argv) > 1 else os.path.join(levelgen.ROOT, "build", "release", "tools", "validate", "validate")
    for _ in range(ROUNDS):
        bad, out = rejected(validate)
        redraw = [n for n in bad if generated(n)]
        for n in bad:
            if n not in redraw:
                print(f"settle: map {n} is edited by hand and does not stand:", file=sys.stderr)
                print("\n".join(l for l in out.splitlines() if l.startswith(f"map {n}: ")), file=sys.stderr)
        if not redraw:
            print("settle: every generated map stands")
            return 0 if not bad else 1
        print("settle: redrawing " + " ".join(map(str, redraw)))
        curve.describe(levelgen.MAPS_DIR, redraw)
        levelgen.build()
    print(f"settle: still not standing after {ROUNDS} rounds", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
