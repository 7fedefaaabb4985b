"""The structure archetypes of the generated maps and the device set-pieces placed around them.

An archetype writes description lines in tower-local coordinates (x centred on the tower, y = 0 on its
base) and reports its width, targets and piece count. Materials follow their role: stone shields (walls,
pillars, bunkers, the base of a pyramid), glass is there to shatter (windows, the tip of a pyramid, a
thin spire), wood frames the rest; stone takes over more roles along the curve.
"""
import math

THEME_BLOCK, THEME_COUNT = 36, 6


def theme_of(n):
    return (n - 1) // THEME_BLOCK % THEME_COUNT


class Context:
    def __init__(self, rng, level, boss):
        self.rng = rng
        self.level = level
        self.boss = boss

    def enemy(self):
        roll = self.rng.random()
        if roll < 0.1 + 0.3 * self.level + (0.15 if self.boss else 0):
            return "chief" if self.rng.random() < 0.35 else "helmet"
        return "green"

    def frame(self):
        """Material of a frame: wood, stone more often along the curve."""
        return "Stone" if self.rng.random() < 0.1 + 0.4 * self.level else "Wood"

    def shield(self):
        return "Stone" if self.rng.random() < 0.7 + 0.3 * self.level else "Wood"


class Group:
    def __init__(self, name, width, base=0.0):
        self.name = name
        self.width = width
        self.base = base
        self.lines = []
        self.targets = 0
        self.pieces = 0
        self.materials = []
        self.x = 0.0
        self.ledge = None       # (top, width) of raised ground under the group
        self.top = 0.0          # height of its highest piece above its base

    def piece(self, line, count, material=None):
        self.lines.append(line)
        self.pieces += count
        if material:
            self.materials += [material] * count

    def target(self, line):
        self.lines.append(line)
        self.targets += 1

    def world(self, x):
        if self.ledge:
            return [f"ledge {x:.2f} {self.ledge[0]:g} {self.ledge[1]:g}"]
        return []


def hut(ctx, budget, room):
    if room < 4:
        return None
    g = Group("hut", 4)
    m = ctx.frame()
    g.piece(f"hut {m} 0 0", 3, m)
    g.target(f"enemy {ctx.enemy()} 0 1.25")
    if ctx.rng.random() < 0.6:
        g.target("friend 0 0" if ctx.rng.random() < 0.3 else f"enemy {ctx.enemy()} 0 0")
    g.top = 2.25
    return g


def storeys(g, ctx, floors, y, windows, lower_stone):
    """Floors of 4-wide frames, an enemy (or a friend) on every other floor and the top one, glass
    windows beside it; stone only below wood, so no floor carries one heavier than itself."""
    for k in range(floors):
        m = "Stone" if k < lower_stone else "Wood"
        g.piece(f"frame {m} 0 {y:g} 4", 3, m)
        if k % 2 == 0 or k == floors - 1:
            g.target("friend 0 {:g}".format(y) if ctx.rng.random() < 0.15 else f"enemy {ctx.enemy()} 0 {y:g}")
        if windows:
            g.piece(f"block Glass -1.2 {y:g}", 1, "Glass")
            g.piece(f"block Glass 1.2 {y:g}", 1, "Glass")
        y += 2.25
    return y


def floors(ctx, budget, room):
    if room < 4:
        return None
    g = Group("tower with floors", 4)
    windows = ctx.rng.random() < 0.3 + 0.5 * ctx.level
    per = 5 if windows else 3
    n = max(2, min(5 if ctx.boss else 4, int((budget - 5) / per + 0.5)))
    top = storeys(g, ctx, n, 0.0, windows, int(n * ctx.level * 0.6))
    g.piece(f"roof Wood 0 {top:g} 4", 4, "Wood")
    g.top = top + 2
    return g


def castle(ctx, budget, room):
    """Stone walls with battlements around a keep of floors under a roof."""
    if room < 8:
        return None
    g = Group("castle", 8)
    floors_n = max(2, min(4, int((budget - 10) / 7)))
    wall = int(2.25 * floors_n)
    g.piece(f"col Stone -3.5 0 {wall}", wall, "Stone")
    g.piece(f"col Stone 3.5 0 {wall}", wall, "Stone")
    top = storeys(g, ctx, floors_n, 0.0, ctx.rng.random() < 0.6, floors_n // 2)
    g.piece(f"roof Wood 0 {top:g} 4", 4, "Wood")
    g.top = top + 2
    return g


def pyramid(ctx, budget, room):
    """Rows of stone, then wood, then glass at the tip."""
    rows = max(3, min(int(room), 7, int((math.sqrt(8 * max(budget, 6) + 1) - 1) / 2)))
    if rows > room:
        return None
    g = Group("pyramid", rows + 2)
    for r in range(rows):
        m = "Stone" if r < rows / 3 else ("Wood" if r < rows * 2 / 3 else "Glass")
        width = rows - r
        for k in range(width):
            g.piece(f"block {m} {-(width - 1) / 2 + k:g} {r}", 1, m)
    g.target(f"enemy {ctx.enemy()} 0 {rows}")
    if rows >= 5:
        g.target(f"enemy {ctx.enemy()} {-rows / 2 - 0.5:g} 0")
    g.top = rows + 1
    return g


def bunker(ctx, budget, room):
    """An enemy walled in by stone, a chief on the roof."""
    if room < 5:
        return None
    g = Group("bunker", 5)
    g.piece("block Stone -1 0", 1, "Stone")
    g.piece("block Stone 1 0", 1, "Stone")
    g.piece("plank Stone 0 1 2", 1, "Stone")
    g.target(f"enemy {'helmet' if ctx.level > 0.4 else 'green'} 0 0")
    g.piece("col Stone -2 0 2", 2, "Stone")
    g.piece("col Stone 2 0 2", 2, "Stone")
    g.piece("plank Stone 0 2 4", 1, "Stone")
    g.piece("block Stone -1.5 2.25", 1, "Stone")
    g.piece("block Stone 1.5 2.25", 1, "Stone")
    g.target(f"enemy {'chief' if ctx.level > 0.3 else ctx.enemy()} 0 2.25")
    g.top = 3.5
    return g


def stilts(ctx, budget, room):
    """A hut on a plank high on thin posts."""
    if room < 4:
        return None
    g = Group("stilts", 4)
    g.piece("post Wood -1.875 0 4", 1, "Wood")
    g.piece("post Wood 1.875 0 4", 1, "Wood")
    g.piece("plank Wood 0 4 4", 1, "Wood")
    m = ctx.frame()
    g.piece(f"hut {m} 0 4.25", 3, m)
    g.target(f"enemy {ctx.enemy()} 0 4.25")
    g.target(f"enemy {ctx.enemy()} 0 5.5")
    if budget > 12:
        g.piece("hut Glass 0 5.5", 3, "Glass")
        g.target(f"enemy {ctx.enemy()} 0 6.75")
        g.top = 7.75
    else:
        g.top = 6.5
    return g


def bridge(ctx, budget, room):
    """Stone pillars carrying a wooden deck, enemies under the arches and on the deck."""
    spans = max(1, min(3, int((room - 1) / 4), int(budget / 9) or 1))
    if 4 * spans + 1 > room:
        return None
    g = Group("bridge", 4 * spans + 1)
    h = 2 if ctx.level < 0.5 else 3
    for k in range(spans + 1):
        g.piece(f"col Stone {-2 * spans + 4 * k:g} 0 {h}", h, "Stone")
    g.piece(f"deck Wood 0 {h} {spans}", spans, "Wood")
    for k in range(spans):
        cx = -2 * spans + 4 * k + 2
        g.target(f"enemy {ctx.enemy()} {cx:g} 0")
    g.piece(f"hut {ctx.frame()} 0 {h + 0.25:g}", 3)
    g.target(f"enemy {ctx.enemy()} 0 {h + 0.25:g}")
    g.top = h + 1.5
    return g


def tnt_cache(ctx, budget, room):
    """TNT stored in a stone hut, enemies in glass frames beside it."""
    if room < 8:
        return None
    g = Group("TNT cache", 8)
    g.piece("frame Glass -3 0", 3, "Glass")
    g.target(f"enemy {ctx.enemy()} -3 0")
    g.piece("hut Stone 0 0", 3, "Stone")
    g.piece("tnt 0 0", 1)
    g.target(f"enemy {ctx.enemy()} 0 1.25")
    g.piece("frame Glass 3 0", 3, "Glass")
    g.target(f"enemy {ctx.enemy()} 3 0")
    if budget > 14:
        g.piece("tnt -3 2.25", 1)
    g.top = 3.25
    return g


def spire(ctx, budget, room):
    """A tall thin column of glass, to topple into the hut beside it."""
    if room < 6:
        return None
    g = Group("spire and hut", 6)
    h = max(4, min(7, int(budget / 2)))
    g.piece(f"col Glass -2.5 0 {h}", h, "Glass")
    g.target(f"enemy {ctx.enemy()} -2.5 {h}")
    m = ctx.frame()
    g.piece(f"hut {m} 1 0", 3, m)
    g.target(f"enemy {ctx.enemy()} 1 0")
    g.target(f"enemy {ctx.enemy()} 1 1.25")
    g.top = h + 1
    return g


def dominoes(ctx, budget, room):
    """A row of tall planks that fall into each other and onto a glass hut at its end."""
    count = max(3, min(7, int(budget) - 3, int((room - 4) / 1.3)))
    width = count * 1.3 + 4
    if width > room:
        return None
    g = Group("domino row", round(width, 2))
    left = -width / 2 + 0.5
    g.piece(f"dominoes Wood {left:g} 0 {count} 4 1.3", count, "Wood")
    hx = width / 2 - 2
    g.piece(f"hut Glass {hx:g} 0", 3, "Glass")
    g.target(f"enemy {ctx.enemy()} {hx:g} 0")
    g.target(f"enemy {ctx.enemy()} {hx:g} 1.25")
    g.top = 4
    return g


def twin(ctx, budget, room):
    """Two columns joined by a plank, an enemy on top and one between their feet."""
    if room < 4:
        return None
    g = Group("twin columns", 4)
    m = ctx.frame()
    h = max(2, min(5, int(budget / 3)))
    g.piece(f"col {m} -1.5 0 {h}", h, m)
    g.piece(f"col {m} 1.5 0 {h}", h, m)
    g.piece(f"plank {m} 0 {h}", 1, m)
    g.target(f"enemy {ctx.enemy()} 0 {h + 0.25}")
    g.target(f"enemy {ctx.enemy()} 0 0")
    if budget > 2 * h + 6:
        g.piece(f"frame Glass 0 {h + 0.25} 2", 3, "Glass")
        g.target(f"enemy {ctx.enemy()} 0 {h + 2.5}")
    g.top = h + 3.5
    return g


def ledge(ctx, budget, room):
    """Raised ground with a hut or a small tower on it."""
    if room < 5:
        return None
    top = 1.5 if ctx.level < 0.3 else 2.5
    inner = (floors if budget > 10 else hut)(ctx, budget, 4)
    g = Group("ledge with " + inner.name, 5, top)
    g.lines, g.targets, g.pieces, g.materials = inner.lines, inner.targets, inner.pieces, inner.materials
    g.ledge = (top, 5)
    g.top = top + inner.top
    return g


def rampart(ctx, budget, room):
    """A solid wall of blocks, stone at the foot, glass at the top, enemies in niches along its crest."""
    width = max(3, min(int(room) - 1, 6, int(math.sqrt(max(budget, 9)))))
    if width + 1 > room:
        return None
    height = max(3, min(6, int(budget / width)))
    g = Group("rampart", width + 1)
    left = -(width - 1) / 2
    niches = set(range(1, width - 1, 2))
    for r in range(height):
        m = "Stone" if r < height / 2 else ("Wood" if r < height - 1 else "Glass")
        for k in range(width):
            if r == height - 1 and k in niches:
                continue
            g.piece(f"block {m} {left + k:g} {r}", 1, m)
    for k in sorted(niches):
        g.target(f"enemy {ctx.enemy()} {left + k:g} {height - 1}")
    g.target(f"enemy {ctx.enemy()} {left:g} {height}")
    g.top = height + 1
    return g


BUILDERS = {"hut": hut, "floors": floors, "castle": castle, "pyramid": pyramid, "bunker": bunker,
            "stilts": stilts, "bridge": bridge, "tnt_cache": tnt_cache, "spire": spire, "dominoes": dominoes,
            "twin": twin, "ledge": ledge, "rampart": rampart}


def build(name, ctx, budget, room):
    return BUILDERS[name](ctx, budget, room)


# Where each device set-piece stands: just in front of the first structure, in the open field on the
# launcher's side, or in the gap between the first two structures.
SLOT = {"Fan": "front", "FanOff": "front", "Gate": "front", "Lightning": "front", "Mushroom": "field",
        "Portal": "field", "Saw": "field", "SawLoop": "field", "WaveForceVer2": "gap", "SnowStorm": "sky"}


def place_device(kind, ctx, groups):
    """Description lines of one device set-piece, in world coordinates, around the placed groups."""
    rng = ctx.rng
    first = groups[0]
    front = first.x - first.width / 2          # left edge of the first structure
    tall = max(groups, key=lambda g: g.top + g.base)
    if kind == "Mushroom":
        return [f"mushroom {rng.uniform(-3, -1):.2f} 0 {rng.choice([0, -20, -35])}"]
    if kind == "Portal":
        return ["portal 0 -2 4.5 -90", f"portal 0 {min(tall.x, 14):.2f} {tall.base + tall.top + 3:.2f} -60"]
    if kind in ("Fan", "FanOff"):
        # the wind column stands just in front of the first structure and lifts shots over it
        return [f"device {kind} {front - 1.2:.2f} 0"]
    if kind == "Gate":
        return [f"device Gate {front - 0.6:.2f} 0"]
    if kind == "Lightning":
        # an upright beam in front of the structures; its button floats on the launcher's side
        return [f"device Lightning {front - 1.5:.2f} {rng.uniform(2.5, 4):.2f} -90"]
    if kind == "Saw":
        return [f"device Saw {rng.uniform(-3, -1):.2f} {rng.uniform(4.5, 6):.2f} 90"]
    if kind == "SawLoop":
        return [f"device SawLoop {rng.uniform(-3, -1.5):.2f} {rng.uniform(6.5, 8):.2f}"]
    if kind == "WaveForceVer2":
        # a blast at the foot of the widest gap, set off by an animal flying through its spark
        if len(groups) > 1:
            a, b = groups[0], groups[1]
            gx = (a.x + a.width / 2 + b.x - b.width / 2) / 2
        else:
            gx = front - 1
        return [f"device WaveForceVer2 {gx:.2f} 0.3"]
    if kind == "SnowStorm":
        return ["device SnowStorm 0 0"]
    raise ValueError(kind)
