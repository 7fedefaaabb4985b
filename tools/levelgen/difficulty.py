#!/usr/bin/env python3
"""The difficulty curve from a noisy-player report (`solve --noise --report FILE`).

    difficulty.py REPORT.csv                 prints the figures per band of maps and mode
    difficulty.py REPORT.csv --svg OUT.svg   draws the curve as well (needs Debian's python3-matplotlib)
    difficulty.py REPORT.csv --restar        recounts the star columns with the star fractions the map
                                             templates have now (after levelgen.py fitted them to the report)

Per band and mode: the median win rate over its map-modes, the animals left over by the attempts won
(their mean), and the share of the wins that took three stars. The picture: win rate against map
number for Normal and Hard (each map a dot, a moving mean as the line), the pieces of each map on a
second axis, the band boundaries marked.
"""
import csv
import json
import os
import statistics
import sys

# The bands of maps a designer tunes as one stretch of the curve: (first, last).
BANDS = [(1, 20), (21, 60), (61, 120), (121, 215)]
MODES = ["normal", "hard"]
# The Normal win rate each band aims at, and the least any map-mode may have.
NORMAL_GOAL = [0.9, 0.6, 0.35, 0.2]
FLOOR = 0.1
# Maps in the moving mean drawn through the win rates.
SMOOTH = 9


def read(path):
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    for r in rows:
        r["map"] = int(r["map"])
        for key in ("trials", "wins", "three_star_wins", "animals_given", "pieces", "devices", "structures"):
            r[key] = int(r[key])
        r["win_rate"] = float(r["win_rate"])
        r["spare"] = float(r["mean_spare_animals"]) if r["mean_spare_animals"] else None
    return rows


def bands(rows):
    """One dict per band and mode with its figures."""
    out = []
    for first, last in BANDS:
        for mode in MODES:
            band = [r for r in rows if first <= r["map"] <= last and r["mode"] == mode]
            if not band:
                continue
            wins = sum(r["wins"] for r in band)
            spare = sum(r["spare"] * r["wins"] for r in band if r["spare"] is not None)
            out.append({
                "band": f"{first}-{last}",
                "mode": mode,
                "map_modes": len(band),
                "median_win_rate": statistics.median(r["win_rate"] for r in band),
                "spare_animals": spare / wins if wins else None,
                "three_star_share": sum(r["three_star_wins"] for r in band) / wins if wins else None,
                "never_won": sum(1 for r in band if r["wins"] == 0),
                "median_pieces": statistics.median(r["pieces"] for r in band),
                "devices": statistics.fmean(r["devices"] for r in band),
            })
    return out


def table(rows):
    lines = ["| maps | mode | map-modes | median pieces | devices per map | median win rate | spare animals per win | "
             "three-star share of wins | never won |",
             "|---|---|---|---|---|---|---|---|---|"]
    for b in bands(rows):
        def pct(v):
            return "-" if v is None else f"{100 * v:.0f} %"
        spare = "-" if b["spare_animals"] is None else f"{b['spare_animals']:.2f}"
        lines.append(f"| {b['band']} | {b['mode']} | {b['map_modes']} | {b['median_pieces']:g} | {b['devices']:.2f} | "
                     f"{pct(b['median_win_rate'])} | {spare} | {pct(b['three_star_share'])} | {b['never_won']} |")
    return "\n".join(lines)


def misses(rows):
    """The maps a designer should look at: a Normal win rate under its band's goal, a map-mode under the
    floor, Hard not harder than Normal."""
    by = {(r["map"], r["mode"]): r for r in rows}
    out = []
    for (first, last), goal in zip(BANDS, NORMAL_GOAL):
        low = [m for m in range(first, last + 1) if (m, "normal") in by and by[(m, "normal")]["win_rate"] < goal]
        out.append(f"maps {first}-{last}: Normal under {100 * goal:.0f} %: {' '.join(map(str, low)) or 'none'}")
    floor = [f"{r['map']} {r['mode']}" for r in rows if r["win_rate"] < FLOOR]
    out.append(f"map-modes under {100 * FLOOR:.0f} %: {', '.join(floor) or 'none'}")
    easy = [str(m) for (m, mode), r in sorted(by.items())
            if mode == "hard" and (m, "normal") in by and r["win_rate"] >= by[(m, "normal")]["win_rate"]]
    out.append(f"Hard not below Normal: {' '.join(easy) or 'none'}")
    return "\n".join(out)


def draw(rows, out):
    try:
        import matplotlib
    except ImportError:
        sys.exit("difficulty.py: the picture needs matplotlib (Debian: apt-get install python3-matplotlib, "
                 "then run this with /usr/bin/python3)")
    matplotlib.use("svg")
    # The same report draws the same file: fixed ids, no date.
    matplotlib.rcParams["svg.hashsalt"] = "zorbel-curve"
    import matplotlib.pyplot as plt

    fig, rate = plt.subplots(figsize=(14, 5.5))
    pieces = rate.twinx()
    maps = sorted({r["map"] for r in rows})
    by = {(r["map"], r["mode"]): r for r in rows}
    count = [next(by[(m, mode)]["pieces"] for mode in MODES if (m, mode) in by) for m in maps]
    pieces.bar(maps, count, width=0.8, color="#d9d9d9", zorder=0, label="pieces")
    pieces.set_ylabel("pieces per map")
    pieces.set_ylim(0, max(count) * 2.2 if count else 1)
    rate.set_zorder(pieces.get_zorder() + 1)
    rate.patch.set_visible(False)
    colours = {"normal": "#1f77b4", "hard": "#d62728"}
    for mode in MODES:
        xs = [m for m in maps if (m, mode) in by]
        ys = [100 * by[(m, mode)]["win_rate"] for m in xs]
        # Each map a dot, the trend a line: the mean over the SMOOTH maps around it.
        rate.plot(xs, ys, ".", ms=4, color=colours[mode], alpha=0.45)
        half = SMOOTH // 2
        trend = [statistics.fmean(ys[max(0, i - half):i + half + 1]) for i in range(len(ys))]
        rate.plot(xs, trend, "-", lw=2, color=colours[mode], label=f"{mode.capitalize()} (mean of {SMOOTH} maps)")
    for first, last in BANDS:
        if first > 1:
            rate.axvline(first - 0.5, color="#555555", ls="--", lw=0.9)
        rate.text((first + last) / 2, 103, f"maps {first}-{last}", ha="center", va="bottom", fontsize=9)
    trials = max((r["trials"] for r in rows), default=0)
    rate.set_title(f"Win rate of a player who aims like a person ({trials} attempts per map and mode)", pad=22)
    rate.set_xlabel("map")
    rate.set_ylabel("win rate (%)")
    rate.set_ylim(0, 110)
    rate.set_yticks(range(0, 101, 20))
    rate.set_xlim(0.5, (maps[-1] if maps else 1) + 0.5)
    handles = rate.get_legend_handles_labels()[0] + pieces.get_legend_handles_labels()[0]
    rate.legend(handles=handles, loc="lower left", fontsize=9, framealpha=0.9)
    fig.tight_layout()
    fig.savefig(out, metadata={"Date": None})


def star_fractions(number, mode):
    """The star fractions a map template gives a mode."""
    path = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Resources", "Map", f"Map {number}.json")
    with open(path, encoding="utf-8") as f:
        root = json.load(f)
    controller = next(c for c in root["components"] if c["type"] == "MapController")
    return controller[f"{mode}Config"]["starFractions"]


def restar(path):
    """Recounts median_stars and three_star_wins from the score shares of the wins, as the game counts stars
    (the highest star whose fraction the share reaches; none below the first). The shots do not depend on
    the star fractions, so this is what the same run gives with the fractions the templates have now."""
    with open(path, newline="") as f:
        reader = csv.DictReader(f)
        fields, rows = reader.fieldnames, list(reader)
    for r in rows:
        fractions = star_fractions(int(r["map"]), r["mode"])
        shares = [float(v) for v in r["win_score_shares"].split()]
        stars = [max([k + 1 for k, f in enumerate(fractions) if f and s >= f], default=0) for s in shares]
        stars += [0] * (int(r["trials"]) - len(stars))
        r["three_star_wins"] = str(sum(1 for s in stars if s == 3))
        r["median_stars"] = f"{statistics.median(stars):g}"
    with open(path, "w", newline="") as f:
        out = csv.DictWriter(f, fieldnames=fields, lineterminator="\n")
        out.writeheader()
        out.writerows(rows)


def main(argv):
    if argv[1:2] in (["--help"], ["-h"]):
        print(__doc__)
        return
    if len(argv) == 3 and argv[2] == "--restar":
        restar(argv[1])
        argv = argv[:2]
    if len(argv) not in (2, 4) or (len(argv) == 4 and argv[2] != "--svg"):
        sys.exit(__doc__)
    rows = read(argv[1])
    print(table(rows))
    print(misses(rows))
    if len(argv) == 4:
        draw(rows, argv[3])


if __name__ == "__main__":
    main(sys.argv)
