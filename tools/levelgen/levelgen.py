#!/usr/bin/env python3
"""Builds the map and checkpoint templates from the level descriptions in levels/maps/.

    levelgen.py build            every levels/maps/*.lvl -> assets/Resources/Map, Checkpoint
    levelgen.py describe         (re)writes the generated descriptions of maps 31..215
    levelgen.py all              describe, then build

The description format is documented in levels/README.md.
"""
import csv
import json
import math
import os
import re
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
LEVELS = os.path.join(ROOT, "levels")
MAPS_DIR = os.path.join(LEVELS, "maps")
RESOURCES = os.path.join(ROOT, "assets", "Resources")

ANIMALS = ["Monkey", "Hog", "Rabbit", "Boom", "Bigboi", "Gorillaaa", "Slothhh", "Panda", "Pandaver2"]
MATERIALS = ["Wood", "Stone", "Glass"]
# Devices a map places with 'device'; the aim-blocking marker is a screen utility, not a map device.
DEVICES = ["Fan", "FanOff", "Gate", "Lightning", "Mushroom", "Portal", "Saw", "SawLoop", "SnowStorm", "WaveForceVer2"]
ENEMIES = {"green": "EnemyGreen", "helmet": "EnemyHelmet", "chief": "EnemyChief"}
# Distance from an enemy's centre down to the bottom of its collider.
ENEMY_FOOT = {"EnemyGreen": 0.48, "EnemyHelmet": 0.48, "EnemyChief": 0.55}
POINTS_PER_ANIMAL = 1000
# Numbered maps take their backdrop from their number, as the game does: six themes, 36 maps each.
THEME_BLOCK, THEME_COUNT = 36, 6


def theme_of(lvl):
    return lvl.theme if lvl.number <= 0 else (lvl.number - 1) // THEME_BLOCK % THEME_COUNT


class LevelError(Exception):
    pass


def fnum(text, where):
    try:
        return float(text)
    except ValueError:
        raise LevelError(f"{where}: '{text}' is not a number")


def material(text, where):
    if text not in MATERIALS:
        raise LevelError(f"{where}: unknown material '{text}' (Wood, Stone or Glass)")
    return text


class Level:
    def __init__(self, number):
        self.number = number
        self.title = ""
        self.normal = []
        self.hard = []
        self.stars = None
        self.hard_stars = None
        self.theme = 0
        self.launcher = (-8.0, 0.75)
        self.tutorial = None
        self.towers = []      # [(name, x, y, [pieces])]
        self.devices = []     # [(template, name, x, y, rot, components)]
        self.ledges = []      # [(x, top, width)] raised static ground

    # pieces are (template path, x, y, rotation) in tower-local coordinates
    def add(self, template, x, y, rot=0.0):
        if not self.towers:
            raise LevelError(f"map {self.number}: a piece before the first 'tower' line")
        self.towers[-1][3].append((template, round(x, 4), round(y, 4), rot))


def parse(path, number):
    lvl = Level(number)
    with open(path, encoding="utf-8") as f:
        lines = f.readlines()
    for i, raw in enumerate(lines, 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        where = f"{os.path.basename(path)}:{i}"
        w = line.split()
        cmd, a = w[0], w[1:]
        n = lambda k: fnum(a[k], where)
        opt = lambda k, d: fnum(a[k], where) if len(a) > k else d
        try:
            if cmd == "title":
                lvl.title = " ".join(a)
            elif cmd in ("normal", "hard"):
                for name in a:
                    if name not in ANIMALS:
                        raise LevelError(f"{where}: unknown animal '{name}'")
                setattr(lvl, cmd, list(a))
            elif cmd in ("stars", "hardstars"):
                vals = [n(0), n(1), n(2)]
                setattr(lvl, "stars" if cmd == "stars" else "hard_stars", vals)
            elif cmd == "theme":
                lvl.theme = int(n(0))
                if not 0 <= lvl.theme < THEME_COUNT:
                    raise LevelError(f"{where}: theme {lvl.theme} is not one of 0..{THEME_COUNT - 1}")
            elif cmd == "launcher":
                lvl.launcher = (n(0), n(1))
            elif cmd == "tutorial":
                lvl.tutorial = (n(0), n(1))
            elif cmd == "tower":
                lvl.towers.append((f"Tower {len(lvl.towers) + 1}", n(0), opt(1, 0.0), []))
            elif cmd == "block":
                lvl.add(f"Pieces/{material(a[0], where)}Block", n(1), n(2) + 0.5)
            elif cmd == "circle":
                lvl.add(f"Pieces/{material(a[0], where)}Circle", n(1), n(2) + 0.5)
            elif cmd == "tri":
                lvl.add(f"Pieces/{material(a[0], where)}Triangle", n(1), n(2) + 0.5)
            elif cmd == "trir":
                lvl.add(f"Pieces/{material(a[0], where)}TriangleRight", n(1), n(2) + 0.5)
            elif cmd == "col":
                m, x, y, count = material(a[0], where), n(1), n(2), int(n(3))
                for k in range(count):
                    lvl.add(f"Pieces/{m}Block", x, y + 0.5 + k)
            elif cmd == "plank":
                m, x, y, length = material(a[0], where), n(1), n(2), int(opt(3, 4))
                lvl.add(f"Pieces/{m}Plank{length}", x, y + 0.125)
            elif cmd == "post":
                # an upright plank: 2 or 4 units tall, 0.25 wide
                m, x, y, length = material(a[0], where), n(1), n(2), int(opt(3, 2))
                lvl.add(f"Pieces/{m}Plank{length}", x, y + length / 2, 90.0)
            elif cmd == "hut":
                # two blocks under a 4-unit plank; the roof top is at y + 1.25
                m, x, y = material(a[0], where), n(1), n(2)
                lvl.add(f"Pieces/{m}Block", x - 1.5, y + 0.5)
                lvl.add(f"Pieces/{m}Block", x + 1.5, y + 0.5)
                lvl.add(f"Pieces/{m}Plank4", x, y + 1.125)
            elif cmd == "frame":
                # two upright 2-unit planks under a 2- or 4-unit plank; the top is at y + 2.25
                m, x, y, length = material(a[0], where), n(1), n(2), int(opt(3, 2))
                if length not in (2, 4):
                    raise LevelError(f"{where}: a frame is 2 or 4 wide")
                side = length / 2 - 0.125
                lvl.add(f"Pieces/{m}Plank2", x - side, y + 1.0, 90.0)
                lvl.add(f"Pieces/{m}Plank2", x + side, y + 1.0, 90.0)
                lvl.add(f"Pieces/{m}Plank{length}", x, y + 2.125)
            elif cmd == "roof":
                # a roof W wide (at least 2) standing on Y: a ramp at each end, peaks between
                m, x, y, width = material(a[0], where), n(1), n(2), int(n(3))
                if width < 2:
                    raise LevelError(f"{where}: a roof is at least 2 wide")
                left = x - (width - 1) / 2
                lvl.add(f"Pieces/{m}TriangleRight", left, y + 0.5, 90.0)
                for k in range(1, width - 1):
                    lvl.add(f"Pieces/{m}Triangle", left + k, y + 0.5)
                lvl.add(f"Pieces/{m}TriangleRight", left + width - 1, y + 0.5)
            elif cmd == "crenel":
                # battlements: a block on every other unit of a wall W wide
                m, x, y, width = material(a[0], where), n(1), n(2), int(n(3))
                left = x - (width - 1) / 2
                for k in range(0, width, 2):
                    lvl.add(f"Pieces/{m}Block", left + k, y + 0.5)
            elif cmd == "dominoes":
                # N upright planks of length L (2 or 4) from X to the right, GAP apart
                m, x, y, count = material(a[0], where), n(1), n(2), int(n(3))
                length, gap = int(opt(4, 2)), opt(5, 1.2)
                for k in range(count):
                    lvl.add(f"Pieces/{m}Plank{length}", x + k * gap, y + length / 2, 90.0)
            elif cmd == "deck":
                # N 4-unit planks end to end, centred on X
                m, x, y, count = material(a[0], where), n(1), n(2), int(n(3))
                for k in range(count):
                    lvl.add(f"Pieces/{m}Plank4", x + 4 * k - 2 * (count - 1), y + 0.125)
            elif cmd == "pyramid":
                m, x, y, rows = material(a[0], where), n(1), n(2), int(n(3))
                for r in range(rows):
                    width = rows - r
                    for k in range(width):
                        lvl.add(f"Pieces/{m}Block", x - (width - 1) / 2 + k, y + 0.5 + r)
            elif cmd == "enemy":
                if a[0] not in ENEMIES:
                    raise LevelError(f"{where}: unknown enemy '{a[0]}' (green, helmet, chief)")
                t = ENEMIES[a[0]]
                lvl.add(f"Enemies/{t}", n(1), n(2) + ENEMY_FOOT[t] + 0.01)
            elif cmd == "friend":
                lvl.add("Friends/FriendCage", n(0), n(1) + 0.5)
            elif cmd == "tnt":
                lvl.add("Pieces/TNT", n(0), n(1) + 0.5)
            elif cmd == "cloud":
                lvl.add("Pieces/Cloud", n(0), n(1))
            elif cmd == "mushroom":
                lvl.devices.append(("Devices/Mushroom", "Mushroom", n(0), n(1), opt(2, 0.0), None))
            elif cmd == "portal":
                pair = int(n(0))
                comps = [{"type": "Portal", "pairId": pair}]
                lvl.devices.append(("Devices/Portal", f"Portal {pair}", n(1), n(2), opt(3, 0.0), comps))
            elif cmd == "fan":
                lvl.devices.append(("Devices/Fan", "Fan", n(0), n(1), opt(2, 0.0), None))
            elif cmd == "device":
                if a[0] not in DEVICES:
                    raise LevelError(f"{where}: unknown device '{a[0]}' ({', '.join(DEVICES)})")
                lvl.devices.append((f"Devices/{a[0]}", a[0], n(1), n(2), opt(3, 0.0), None))
            elif cmd == "ledge":
                # raised static ground: top at Y, W wide, centred on X
                lvl.ledges.append((n(0), n(1), n(2)))
            elif cmd == "piece":
                lvl.add(a[0], n(1), n(2), opt(3, 0.0))
            else:
                raise LevelError(f"{where}: unknown line '{cmd}'")
        except IndexError:
            raise LevelError(f"{where}: '{cmd}' needs more values")
    if not lvl.normal:
        raise LevelError(f"{path}: no 'normal' animals")
    if not lvl.hard:
        lvl.hard = list(lvl.normal)
    if not lvl.towers:
        raise LevelError(f"{path}: no tower")
    return lvl


def piece_points():
    """Point value of every piece template, read from the templates themselves."""
    cache = {}

    def points(template):
        if template not in cache:
            with open(os.path.join(RESOURCES, template + ".json"), encoding="utf-8") as f:
                d = json.load(f)
            cache[template] = next((c.get("points", 0) for c in d.get("components", [])
                                    if c["type"] == "PointIdentify"), 0)
        return cache[template]
    return points


def target_points(lvl, points):
    """Points of the enemies and friends alone: what a win that breaks nothing else scores."""
    return sum(points(p[0]) for t in lvl.towers for p in t[3] if p[0].startswith(("Enemies/", "Friends/")))


def default_stars(lvl, animals, points):
    """Star fractions from the checkpoint's make-up: any win earns one star; two and three
    stars ask for a share of the structure and animals kept back."""
    targets = target_points(lvl, points)
    rest = sum(points(p[0]) for t in lvl.towers for p in t[3]) - targets
    n = len(animals)
    total = targets + rest + POINTS_PER_ANIMAL * n
    f0 = 0.95 * targets / total
    f1 = (targets + 0.25 * rest + POINTS_PER_ANIMAL * max(0, n - math.ceil(n * 0.75))) / total
    f2 = (targets + 0.45 * rest + POINTS_PER_ANIMAL * max(0, n - math.ceil(n * 0.5))) / total
    f1 = max(f1, f0 + 0.05)
    f2 = min(max(f2, f1 + 0.05), 0.95)
    return [round(f0, 3), round(f1, 3), round(f2, 3)]


def solved_scores():
    """Scores of the solver's wins (levels/report.csv), by (map, mode)."""
    path = os.path.join(LEVELS, "report.csv")
    scores = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            header = f.readline().strip().split(",")
            for line in f:
                row = dict(zip(header, line.strip().split(",")))
                if row.get("won") == "1":
                    scores[(int(row["map"]), row["mode"])] = int(row["score"])
    return scores


# After this map the stars are fitted to the noisy player as well: at most this share of its wins earns three.
NOISY_FROM, THREE_STAR_SHARE = 21, 0.4


def noisy_shares():
    """Score shares (score over the maximum) of the noisy player's wins (levels/curve.csv), by (map, mode)."""
    path = os.path.join(LEVELS, "curve.csv")
    shares = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8", newline="") as f:
            for row in csv.DictReader(f):
                if row.get("win_score_shares"):
                    shares[(int(row["map"]), row["mode"])] = [float(v) for v in row["win_score_shares"].split()]
    return shares


def max_score(lvl, animals, points):
    return sum(points(p[0]) for t in lvl.towers for p in t[3]) + POINTS_PER_ANIMAL * len(animals)


def fitted_stars(base, score, total, bare, shares=None):
    """Three stars at what the solver reached (so they can be had, and only by playing that well), but
    always above a bare win (every animal spent, nothing broken but the targets), so they are never free;
    where the solver's own win was bare, they ask a little more than it. Given the score shares of a noisy
    player's wins, three stars also ask more than all but THREE_STAR_SHARE of them reached, as far as the
    solver's best allows. One star for any win, two half way."""
    reached = score / total
    floor = bare / total
    if reached - floor > 0.01:
        f2 = max(0.97 * reached, (floor + reached) / 2)
    else:
        f2 = floor + 0.01
    if shares:
        ranked = sorted(shares, reverse=True)
        keep = int(THREE_STAR_SHARE * len(ranked))
        if keep < len(ranked):
            # just above the best share that must not earn three stars, but never above the solver's
            f2 = max(f2, min(ranked[keep] + 0.002, reached - 0.001))
    f2 = round(min(0.95, f2), 3)
    f0 = min(base[0], round(f2 * 0.6, 3))
    f1 = round((f0 + f2) / 2, 3)
    if not (0 < f0 < f1 < f2 <= 1):
        return base
    return [f0, f1, f2]


def transform(x, y, rot=0.0):
    return {"position": [x, y, 0], "rotation": rot}


def ground_block(name, x, top, width, bottom, theme):
    """A static box of ground from bottom to top, drawn with the theme's ground shape."""
    h = top - bottom
    return {"name": name, "layer": 6, "transform": {"position": [x, round((top + bottom) / 2, 4), 0]},
            "components": [
                {"type": "BoxCollider2D", "size": [width, h], "friction": 0.8},
                {"type": "SpriteShapeController", "spriteShape": f"BG/Ground {theme}", "sortingLayerName": "Ground",
                 "openEnded": False,
                 "points": [[-width / 2, h / 2], [width / 2, h / 2], [width / 2, -h / 2], [-width / 2, -h / 2]]}]}


def ledge(name, x, top, width, theme):
    # reaches below the ground's top so it never floats
    return ground_block(name, x, top, width, -1.0, theme)


def build_checkpoint(lvl):
    lx, ly = lvl.launcher
    crossbow = {"template": "Launcher/Crossbow", "name": "Crossbow", "transform": {"position": [lx, ly, 0]}}
    children = [crossbow]
    if lvl.tutorial:
        crossbow["components"] = [{"type": "Crossbow", "tutorialAnimal": {"ref": "../TutorialTarget"}}]
    for name, tx, ty, pieces in lvl.towers:
        used = {}
        kids = []
        for template, x, y, rot in pieces:
            base = template.split("/")[-1]
            used[base] = used.get(base, 0) + 1
            # Copies are named as the engine names clones, "GlassBlock (2)": the chilling cloud finds the
            # Glass template by stripping that suffix.
            kids.append({"template": template, "name": f"{base} ({used[base]})", "transform": transform(x, y, rot)})
        children.append({"name": name, "transform": {"position": [tx, ty, 0]},
                         "components": [{"type": "LoadObjControl"}], "children": kids})
    used = {}
    for template, name, x, y, rot, comps in lvl.devices:
        used[name] = used.get(name, 0) + 1
        entry = {"template": template, "name": name if used[name] == 1 else f"{name} {used[name]}",
                 "transform": transform(x, y, rot)}
        if comps:
            entry["components"] = comps
        children.append(entry)
    for k, (x, top, width) in enumerate(lvl.ledges):
        children.append(ledge(f"Ledge {k + 1}", x, top, width, theme_of(lvl)))
    if lvl.tutorial:
        children.append({"template": "Launcher/TutorialTarget", "name": "TutorialTarget",
                         "transform": {"position": [lvl.tutorial[0], lvl.tutorial[1], 0]}})
    return {"name": "CP 0", "children": children}


def build_map(lvl, points, scores, shares):
    xs = [lvl.launcher[0] - 3]
    ys = [4.0]
    for _, tx, ty, pieces in lvl.towers:
        for _, x, y, _ in pieces:
            xs.append(tx + x + 2.5)
            ys.append(ty + y + 2.5)
    for _, _, x, y, _, _ in lvl.devices:
        xs.append(x + 2)
        ys.append(y + 2)
    for x, top, width in lvl.ledges:
        xs.append(x + width / 2 + 1)
        ys.append(top + 2)
    left, right = min(xs), max(xs)
    width = max(22.0, right - left)
    height = max(width * 9 / 16, max(ys) + 1.5)
    width = max(width, height * 16 / 9)
    centre = ((left + right) / 2, height / 2 - 1.5)
    normal_stars = lvl.stars or default_stars(lvl, lvl.normal, points)
    hard_stars = lvl.hard_stars or default_stars(lvl, lvl.hard, points)
    bare = target_points(lvl, points)
    if not lvl.stars and (lvl.number, "normal") in scores:
        normal_stars = fitted_stars(normal_stars, scores[(lvl.number, "normal")], max_score(lvl, lvl.normal, points), bare,
                                    shares.get((lvl.number, "normal")) if lvl.number >= NOISY_FROM else None)
    if not lvl.hard_stars and (lvl.number, "hard") in scores:
        hard_stars = fitted_stars(hard_stars, scores[(lvl.number, "hard")], max_score(lvl, lvl.hard, points), bare,
                                  shares.get((lvl.number, "hard")) if lvl.number >= NOISY_FROM else None)
    ground_w = max(80, int(width * 2.5))
    return {
        "name": f"Map {lvl.number}",
        "components": [{
            "type": "MapController",
            "backgroundTheme": f"Theme{theme_of(lvl)}",
            "normalConfig": {"animals": lvl.normal, "starFractions": normal_stars},
            "hardConfig": {"animals": lvl.hard, "starFractions": hard_stars},
            "mapCenter": [round(centre[0], 2), 3],
            "viewSize": [round(width, 2), round(height, 2)],
            "viewOffset": [round(centre[0], 2), round(centre[1], 2)],
            "startCameraSize": 4,
        }],
        "children": [{
            "name": "Ground",
            "layer": 6,
            "transform": {"position": [0, -3, 0]},
            "components": [
                {"type": "BoxCollider2D", "size": [ground_w, 6], "friction": 0.8},
                {"type": "SpriteShapeController", "spriteShape": f"BG/Ground {theme_of(lvl)}",
                 "sortingLayerName": "Ground", "openEnded": False,
                 "points": [[-ground_w / 2, 3], [ground_w / 2, 3], [ground_w / 2, -3], [-ground_w / 2, -3]]},
            ],
        }],
    }


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(data, indent=2) + "\n"
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


def description_files():
    out = []
    for name in sorted(os.listdir(MAPS_DIR)):
        m = re.fullmatch(r"map(-?\d+)\.lvl", name)
        if m:
            out.append((int(m.group(1)), os.path.join(MAPS_DIR, name)))
    return out


def build():
    points = piece_points()
    scores = solved_scores()
    shares = noisy_shares()
    count = 0
    for number, path in description_files():
        lvl = parse(path, number)
        write_json(os.path.join(RESOURCES, "Map", f"Map {number}.json"), build_map(lvl, points, scores, shares))
        write_json(os.path.join(RESOURCES, "Checkpoint", f"Map {number}", "CP 0.json"), build_checkpoint(lvl))
        count += 1
    print(f"levelgen: built {count} maps")


def main(argv):
    cmd = argv[1] if len(argv) > 1 else "build"
    if cmd in ("--help", "-h"):
        print(__doc__)
        return 0
    try:
        if cmd in ("describe", "all"):
            sys.path.insert(0, os.path.dirname(__file__))
            import curve
            curve.describe(MAPS_DIR)
        if cmd in ("build", "all"):
            build()
        elif cmd != "describe":
            print(__doc__)
            return 2
    except LevelError as e:
        print(f"levelgen: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
