#!/usr/bin/env python3
"""Gathers solver runs into levels/report.csv, levels/solutions/ and the shipped shot lists.

    collect.py RUN_DIR...     each RUN_DIR holds a solver report (report.csv) and its solutions/

Each won map-mode's script N-mode.txt goes to levels/solutions/ and its shot list N-mode.shots (written by
the solver beside it) to assets/Resources/Solutions/, where the game's demonstration reads it; a lost
map-mode loses both.

Later runs win over earlier ones for a map and mode, except that a win is never replaced by a loss (a
later run that lost a map-mode it had already won only tried it again). A RUN_DIR written as +DIR was
made after its maps' descriptions changed: its rows replace the earlier ones whatever they say. Run levelgen.py build afterwards:
it fits the star fractions to the collected scores.
"""
import csv
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(__file__))
import levelgen  # noqa: E402

COLUMNS = ["map", "mode", "won", "animals_used", "animals_given", "score", "stars", "frames"]


def main(argv):
    if argv[1:2] in (["--help"], ["-h"]):
        print(__doc__)
        return 0
    # Without a run there is nothing to collect: the collected report is not replaced by an empty one.
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    best = {}
    no_shots = []
    for arg in argv[1:]:
        fresh = arg.startswith("+")
        run = arg[1:] if fresh else arg
        with open(os.path.join(run, "report.csv"), encoding="utf-8") as f:
            for row in csv.DictReader(f):
                key = (int(row["map"]), row["mode"])
                if not fresh and key in best and best[key][0]["won"] == "1" and row["won"] != "1":
                    continue
                best[key] = (row, run)
    out_dir = os.path.join(levelgen.LEVELS, "solutions")
    shots_dir = os.path.join(os.path.dirname(levelgen.LEVELS), "assets", "Resources", "Solutions")
    os.makedirs(out_dir, exist_ok=True)
    os.makedirs(shots_dir, exist_ok=True)
    with open(os.path.join(levelgen.LEVELS, "report.csv"), "w", encoding="utf-8") as f:
        f.write(",".join(COLUMNS) + "\n")
        for key in sorted(best, key=lambda k: (k[0], k[1] != "normal")):
            row, run = best[key]
            f.write(",".join(row[c] for c in COLUMNS) + "\n")
            base = f"{key[0]}-{key[1]}"
            for name, folder in ((base + ".txt", out_dir), (base + ".shots", shots_dir)):
                source, target = os.path.join(run, "solutions", name), os.path.join(folder, name)
                # A run from before the solver wrote shot lists has none: the map then shows no demonstration.
                if row["won"] == "1" and (name.endswith(".txt") or os.path.exists(source)):
                    shutil.copyfile(source, target)
                else:
                    if os.path.exists(target):
                        os.remove(target)
                    if row["won"] == "1":
                        no_shots.append(base)
    won = sum(1 for r, _ in best.values() if r["won"] == "1")
    print(f"collect: {won} of {len(best)} map-modes won")
    if no_shots:
        print(f"collect: no shot list for {len(no_shots)} won map-modes (no demonstration): {' '.join(no_shots[:10])}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
