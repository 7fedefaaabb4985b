"""The nine animals with their skins and looks, the enemies and the caged friends.

Every character is drawn facing the viewer with its head up; in flight the game turns the
sprite so that its up axis points along the velocity, so the fly look trails streaks below.
"""
import math

from raster import (Canvas, rgb, shade, with_alpha, circle, ellipse, rounded_rect, star,
                    arc_points, quad_bezier, transform, linear_gradient)
from common import INK, WHITE, save, soft_body
import face

# Animation names as the game plays them: waiting ("idle", "Happy"), flying ("attack"),
# after the first hit ("Hit"), and the skill looks of a few animals.
ANIMS = ['idle', 'Happy', 'attack', 'Hit']
EXTRA_ANIMS = {'Boom': ['explode'], 'Gorillaaa': ['skill'], 'Slothhh': ['skill']}
SKINS = ['normal', 'summer', 'cowbow']
ONE_LOOK = ('Slothhh', 'Panda', 'Pandaver2')


class Face:
    """Where a body wants its face drawn."""

    def __init__(self, eyes, eye_r, mouth, mouth_w, top, hat_w, flower, lid_colour, sleepy=False):
        self.eyes = eyes          # ((lx, ly), (rx, ry))
        self.eye_r = eye_r
        self.mouth = mouth
        self.mouth_w = mouth_w
        self.top = top            # (x, y) where a hat sits
        self.hat_w = hat_w
        self.flower = flower      # (x, y, r)
        self.lid = lid_colour
        self.sleepy = sleepy      # half-closed eyes at rest


# ---------------------------------------------------------------- bodies

def body_monkey(c, S, mood):
    cx, cy = S / 2, S / 2 + 4
    fur, skin = rgb('#a0602c'), rgb('#f3cf9f')
    for sx in (-1, 1):
        soft_body(c, circle(cx + sx * 43, cy - 2, 15), fur, width=4)
        c.fill(circle(cx + sx * 43, cy - 2, 8), skin)
    tuft = [(cx - 10, cy - 38), (cx - 4, cy - 52), (cx + 1, cy - 40), (cx + 9, cy - 50), (cx + 10, cy - 36)]
    soft_body(c, tuft, fur, width=3.5, highlight=False)
    soft_body(c, circle(cx, cy, 41), fur, width=4.5)
    mask = [circle(cx - 13, cy - 6, 17), circle(cx + 13, cy - 6, 17), ellipse(cx, cy + 14, 26, 19)]
    c.fill(mask, skin)
    c.fill(ellipse(cx - 4, cy + 6, 2.2, 1.6), INK)
    c.fill(ellipse(cx + 4, cy + 6, 2.2, 1.6), INK)
    return Face(((cx - 13, cy - 7), (cx + 13, cy - 7)), 8.5, (cx, cy + 17), 22, (cx, cy - 30), 70,
                (cx + 30, cy - 28, 10), fur)


def body_hog(c, S, mood):
    cx, cy = S / 2, S / 2 + 5
    pink = rgb('#f78fb0')
    for sx in (-1, 1):
        ear = [(cx + sx * 18, cy - 36), (cx + sx * 42, cy - 50), (cx + sx * 38, cy - 20)]
        soft_body(c, ear, shade(pink, -0.05), width=4, highlight=False)
        c.fill([(cx + sx * 24, cy - 34), (cx + sx * 37, cy - 43), (cx + sx * 35, cy - 27)], rgb('#e0607f'))
    soft_body(c, ellipse(cx, cy, 47, 41), pink, width=4.5)
    snout = ellipse(cx, cy + 10, 19, 13)
    soft_body(c, snout, rgb('#ffb8cc'), width=3.5, highlight=False)
    c.fill(ellipse(cx - 6, cy + 10, 3.5, 5), rgb('#a83a5c'))
    c.fill(ellipse(cx + 6, cy + 10, 3.5, 5), rgb('#a83a5c'))
    face.blush(c, cx - 30, cy + 6, 7)
    face.blush(c, cx + 30, cy + 6, 7)
    return Face(((cx - 16, cy - 14), (cx + 16, cy - 14)), 7.5, (cx, cy + 30), 18, (cx, cy - 32), 72,
                (cx + 30, cy - 30, 10), pink)


def body_rabbit(c, S, mood, scale=1.0):
    cx, cy = S / 2, S / 2 + 14 * scale
    blue, inner = rgb('#4f9ff0'), rgb('#ffb3c9')
    k = scale
    for sx, rot in ((-1, -0.18), (1, 0.18)):
        ex, ey = cx + sx * 15 * k, cy - 52 * k
        soft_body(c, ellipse(ex, ey, 11 * k, 28 * k, rot), blue, width=4 * k, highlight=False)
        c.fill(ellipse(ex, ey + 3 * k, 5.5 * k, 19 * k, rot), inner)
    soft_body(c, ellipse(cx, cy, 40 * k, 37 * k), blue, width=4.5 * k)
    c.fill(ellipse(cx, cy + 14 * k, 22 * k, 16 * k), rgb('#eaf5ff'))
    c.fill([(cx - 4 * k, cy + 5 * k), (cx + 4 * k, cy + 5 * k), (cx, cy + 10 * k)], rgb('#ff6f96'))
    teeth = rounded_rect(cx - 5 * k, cy + 19 * k, 10 * k, 8 * k, 2 * k)
    c.fill(teeth, WHITE)
    c.stroke(teeth, 1.6 * k, INK, closed=True)
    c.stroke([(cx, cy + 19 * k), (cx, cy + 27 * k)], 1.2 * k, INK)
    return Face(((cx - 14 * k, cy - 8 * k), (cx + 14 * k, cy - 8 * k)), 8 * k, (cx, cy + 16 * k), 18 * k,
                (cx, cy - 30 * k), 64 * k, (cx + 27 * k, cy - 28 * k, 9 * k), blue)


def body_boom(c, S, mood):
    cx, cy = S / 2, S / 2 + 6
    body = rgb('#45476b') if mood != 'explode' else rgb('#c8453a')
    spikes = star(cx, cy, 50, 36, 16, -math.pi / 2 + 0.1)
    soft_body(c, spikes, rgb('#c77a3e'), width=4, highlight=False)
    # the fuse and its spark
    fuse = quad_bezier((cx + 4, cy - 38), (cx + 8, cy - 52), (cx + 20, cy - 54), 10)
    c.stroke(fuse, 7, INK)
    c.stroke(fuse, 3.5, rgb('#d9c08a'))
    spark_r = 11 if mood != 'explode' else 16
    sp = star(cx + 22, cy - 55, spark_r, spark_r * 0.45, 8, 0.2)
    c.fill(sp, rgb('#ff9d1c'))
    c.fill(star(cx + 22, cy - 55, spark_r * 0.55, spark_r * 0.25, 8, 0.6), rgb('#fff07a'))
    soft_body(c, circle(cx, cy, 38), body, width=4.5)
    c.fill(ellipse(cx, cy + 10, 26, 20), rgb('#f2dcb6'))
    c.fill(ellipse(cx, cy + 3, 4.5, 3.5), INK)
    face.blush(c, cx - 24, cy + 8, 6)
    face.blush(c, cx + 24, cy + 8, 6)
    return Face(((cx - 13, cy - 10), (cx + 13, cy - 10)), 8, (cx, cy + 17), 18, (cx - 4, cy - 30), 66,
                (cx - 28, cy - 26, 9), body)


def body_bigboi(c, S, mood):
    cx, cy = S / 2, S / 2 + 2
    grey = rgb('#a493dc')
    for sx in (-1, 1):
        ear = ellipse(cx + sx * 50, cy - 6, 30, 38, sx * 0.2)
        soft_body(c, ear, shade(grey, -0.05), width=5, highlight=False)
        c.fill(ellipse(cx + sx * 52, cy - 4, 18, 25, sx * 0.2), rgb('#f2a8c8'))
    soft_body(c, circle(cx, cy, 52), grey, width=5)
    for sx in (-1, 1):
        tusk = quad_bezier((cx + sx * 14, cy + 22), (cx + sx * 24, cy + 38), (cx + sx * 14, cy + 46), 8) + \
            [(cx + sx * 8, cy + 30)]
        c.fill(tusk, rgb('#fffaf0'))
        c.stroke(tusk, 3, INK, closed=True)
    trunk = quad_bezier((cx, cy + 4), (cx - 2, cy + 44), (cx + 22, cy + 56), 16)
    c.stroke(trunk, 25, INK)
    c.stroke(trunk, 17, shade(grey, 0.0))
    for i in range(3):
        t = 0.4 + i * 0.18
        p = trunk[int(t * (len(trunk) - 1))]
        c.stroke([(p[0] - 6, p[1] - 1), (p[0] + 5, p[1] + 2)], 2, shade(grey, -0.35))
    face.blush(c, cx - 34, cy + 12, 8)
    face.blush(c, cx + 34, cy + 12, 8)
    return Face(((cx - 20, cy - 14), (cx + 20, cy - 14)), 10, (cx + 26, cy + 30), 16, (cx, cy - 42), 84,
                (cx + 36, cy - 36, 12), grey)


def body_gorilla(c, S, mood):
    cx, cy = S / 2, S / 2 + 4
    fur, skin = rgb('#3d4152'), rgb('#a9afc2')
    for sx in (-1, 1):
        soft_body(c, circle(cx + sx * 50, cy - 2, 12), fur, width=4)
        c.fill(circle(cx + sx * 50, cy - 2, 6), skin)
    head = [(cx, cy - 58)] + quad_bezier((cx, cy - 58), (cx + 56, cy - 52), (cx + 52, cy + 8), 12) + \
        quad_bezier((cx + 52, cy + 8), (cx + 46, cy + 52), (cx, cy + 52), 12) + \
        quad_bezier((cx, cy + 52), (cx - 46, cy + 52), (cx - 52, cy + 8), 12) + \
        quad_bezier((cx - 52, cy + 8), (cx - 56, cy - 52), (cx, cy - 58), 12)
    soft_body(c, head, fur, width=5)
    muzzle = [ellipse(cx, cy + 20, 34, 24), ellipse(cx - 15, cy - 10, 17, 15), ellipse(cx + 15, cy - 10, 17, 15)]
    c.fill(muzzle, skin)
    c.fill(muzzle, linear_paint(cy - 25, cy + 45, skin), mode='atop')
    # heavy brow ridge
    ridge = rounded_rect(cx - 34, cy - 30, 68, 12, 6)
    c.fill(ridge, shade(fur, -0.2))
    c.fill(ellipse(cx - 6, cy + 10, 4, 3), INK)
    c.fill(ellipse(cx + 6, cy + 10, 4, 3), INK)
    return Face(((cx - 15, cy - 11), (cx + 15, cy - 11)), 8.5, (cx, cy + 28), 26, (cx, cy - 48), 80,
                (cx + 34, cy - 40, 11), fur)


def linear_paint(y0, y1, colour):
    return linear_gradient(0, y0, 0, y1, [(0, with_alpha(shade(colour, 0.25), 0.5)), (1, with_alpha(shade(colour, -0.2), 0.5))])


def body_sloth(c, S, mood):
    cx, cy = S / 2, S / 2 + 4
    fur = rgb('#b39466')
    soft_body(c, ellipse(cx, cy, 44, 42), fur, width=4.5)
    # shaggy fringe
    fringe = []
    for i in range(9):
        a = math.pi * (1.1 + 0.8 * i / 8)
        r = 44 if i % 2 == 0 else 38
        fringe.append((cx + math.cos(a) * r, cy - 4 + math.sin(a) * r))
    c.fill(ellipse(cx, cy + 4, 34, 30), rgb('#f1e2bf'))
    for sx in (-1, 1):
        stripe = ellipse(cx + sx * 15, cy - 2, 14, 8, sx * 0.45)
        c.fill(stripe, rgb('#5b3b22'))
    c.fill(ellipse(cx, cy + 10, 6, 4.5), rgb('#3a2414'))
    leaf = [(cx + 8, cy - 40)] + quad_bezier((cx + 8, cy - 40), (cx + 30, cy - 60), (cx + 36, cy - 40), 8) + \
        quad_bezier((cx + 36, cy - 40), (cx + 22, cy - 32), (cx + 8, cy - 40), 8)
    c.fill(leaf, rgb('#6cc04a'))
    c.stroke(leaf, 3, INK, closed=True)
    c.stroke([(cx + 10, cy - 40), (cx + 30, cy - 44)], 1.8, INK)
    return Face(((cx - 15, cy - 3), (cx + 15, cy - 3)), 7, (cx, cy + 22), 18, (cx, cy - 34), 70,
                (cx + 28, cy - 30, 9), rgb('#5b3b22'), sleepy=True)


def body_panda(c, S, mood):
    cx, cy = S / 2, S / 2 + 4
    black, white = rgb('#26232c'), rgb('#f7f6f1')
    for sx in (-1, 1):
        soft_body(c, circle(cx + sx * 31, cy - 33, 14), black, width=3.5)
    soft_body(c, ellipse(cx, cy, 45, 41), white, width=4.5, outline=INK)
    for sx in (-1, 1):
        c.fill(ellipse(cx + sx * 16, cy - 4, 13, 16, sx * 0.5), black)
    c.fill(ellipse(cx, cy + 12, 6, 4.5), black)
    face.blush(c, cx - 30, cy + 12, 6)
    face.blush(c, cx + 30, cy + 12, 6)
    return Face(((cx - 16, cy - 5), (cx + 16, cy - 5)), 7, (cx, cy + 22), 16, (cx, cy - 34), 70,
                (cx + 30, cy - 30, 9), black)


def body_redpanda(c, S, mood):
    cx, cy = S / 2, S / 2 + 4
    orange, white, brown = rgb('#de6428'), rgb('#fff6ea'), rgb('#5a2a18')
    for sx in (-1, 1):
        ear = [(cx + sx * 16, cy - 34), (cx + sx * 40, cy - 48), (cx + sx * 42, cy - 18)]
        soft_body(c, ear, orange, width=4, highlight=False)
        c.fill([(cx + sx * 24, cy - 33), (cx + sx * 37, cy - 41), (cx + sx * 37, cy - 25)], white)
    soft_body(c, ellipse(cx, cy, 46, 40), orange, width=4.5)
    for sx in (-1, 1):
        c.fill(ellipse(cx + sx * 15, cy - 20, 9, 5), white)                 # brow marks
        c.fill(ellipse(cx + sx * 26, cy + 10, 14, 11), white)              # cheeks
        c.fill(ellipse(cx + sx * 15, cy + 8, 4, 9, sx * -0.3), brown)       # tear marks
    c.fill(ellipse(cx, cy + 14, 14, 10), white)
    c.fill(ellipse(cx, cy + 8, 5, 3.8), INK)
    return Face(((cx - 15, cy - 6), (cx + 15, cy - 6)), 7.5, (cx, cy + 19), 15, (cx, cy - 32), 70,
                (cx + 30, cy - 28, 9), orange)


ANIMALS = {
    # name: (canvas size, body function)
    'Monkey': (136, body_monkey),
    'Hog': (136, body_hog),
    'Rabbit': (146, body_rabbit),
    'Boom': (140, body_boom),
    'Bigboi': (184, body_bigboi),
    'Gorillaaa': (156, body_gorilla),
    'Slothhh': (136, body_sloth),
    'Panda': (136, body_panda),
    'Pandaver2': (136, body_redpanda),
}


# ---------------------------------------------------------------- looks

def draw_face(c, f, anim, skin, S, body_bottom):
    (lx, ly), (rx, ry) = f.eyes
    r = f.eye_r
    glasses = skin == 'summer'
    if anim == 'attack':
        face.speed_lines(c, S / 2, body_bottom + 2, S * 0.16, S * 0.12)
    if glasses:
        tilt = 0.28 if anim == 'Hit' else 0.0
        dy = r * 0.5 if anim == 'Hit' else 0.0
        face.sunglasses(c, (lx + rx) / 2, (ly + ry) / 2 + dy, (rx - lx) / 2, r, tilt)
        if anim in ('attack', 'skill', 'explode'):
            face.brows(c, lx, ly - r * 0.3, rx, ry - r * 0.3, r, 'angry')
    else:
        if anim == 'idle':
            lid = (0.45, 0, f.lid) if f.sleepy else None
            face.eye(c, lx, ly, r, 'open', (0.2, 0.1), lid)
            face.eye(c, rx, ry, r, 'open', (0.2, 0.1), lid)
        elif anim == 'Happy':
            face.eye(c, lx, ly, r, 'happy')
            face.eye(c, rx, ry, r, 'happy')
        elif anim == 'attack':
            face.eye(c, lx, ly, r, 'open', (0.0, -0.8), (0.3, r * 0.35, f.lid))
            face.eye(c, rx, ry, r, 'open', (0.0, -0.8), (0.3, -r * 0.35, f.lid))
            face.brows(c, lx, ly, rx, ry, r, 'angry')
        elif anim == 'Hit':
            face.eye(c, lx, ly, r, 'dizzy')
            face.eye(c, rx, ry, r, 'dizzy')
        elif anim == 'skill':
            face.eye(c, lx, ly, r, 'open', (0.0, 0.0), (0.38, r * 0.45, f.lid))
            face.eye(c, rx, ry, r, 'open', (0.0, 0.0), (0.38, -r * 0.45, f.lid))
            face.brows(c, lx, ly, rx, ry, r, 'angry')
        elif anim == 'explode':
            face.eye(c, lx, ly, r, 'wide')
            face.eye(c, rx, ry, r, 'wide')
            face.brows(c, lx, ly, rx, ry, r, 'worried')
    mx, my = f.mouth
    mouth = {'idle': 'smile', 'Happy': 'grin', 'attack': 'yell', 'Hit': 'wobble', 'skill': 'teeth',
             'explode': 'o'}[anim]
    face.mouth(c, mx, my, f.mouth_w, mouth)
    if anim == 'Happy':
        face.blush(c, lx - r * 0.6, ly + r * 1.6, r * 0.8)
        face.blush(c, rx + r * 0.6, ry + r * 1.6, r * 0.8)
    if skin == 'summer':
        fx, fy, fr = f.flower
        face.flower(c, fx, fy, fr)
    elif skin == 'cowbow':
        tx, ty = f.top
        rot, dy = (0.35, -8) if anim == 'Hit' else (-0.08, 0)
        face.cowboy_hat(c, tx, ty + 5 + dy, f.hat_w * 0.85, rot)
    if anim == 'Hit':
        face.dizzy_stars(c, S / 2, f.top[1] - 4, S * 0.3)
    if anim in ('skill',):
        for i in range(6):
            a = i * math.pi / 3 + 0.3
            x, y = S / 2 + math.cos(a) * S * 0.45, S / 2 + math.sin(a) * S * 0.45
            c.stroke([(x, y), (x + math.cos(a) * S * 0.04, y + math.sin(a) * S * 0.04)], 3.5, rgb('#ffd23a'))


def draw_animal(name, skin, anim, scale=1.0):
    S, body = ANIMALS[name]
    if scale != 1.0:
        S = int(S * scale)
    c = Canvas(S, S)
    if name == 'Rabbit':
        f = body_rabbit(c, S, anim, scale)
        bottom = S / 2 + 14 * scale + 37 * scale
    else:
        f = body(c, S, anim)
        bottom = S * 0.86
    draw_face(c, f, anim, skin, S, bottom)
    return c


def rabbit_skin_names(skin):
    """Skeleton skin names of the rabbit and of its two split copies."""
    suffix = '' if skin == 'normal' else '_' + skin
    return 'rappid1' + suffix, 'rappid2' + suffix, 'rappid3' + suffix


# ---------------------------------------------------------------- enemies

ENEMY_KINDS = {
    # kind: (canvas, body colour, belly colour, extra)
    'green': (110, rgb('#78c641'), rgb('#c6ec8f'), None),
    'helmet': (110, rgb('#6cbd3f'), rgb('#c2e98a'), 'helmet'),
    'chief': (130, rgb('#4f9e34'), rgb('#aee07a'), 'crown'),
}
ENEMY_ANIMS = ['idle', 'idle2', 'alert', 'hurt1', 'hurt2']


def draw_enemy(kind, anim):
    S, col, belly, extra = ENEMY_KINDS[kind]
    c = Canvas(S, S)
    cx, cy = S / 2, S / 2 + 8
    R = S * 0.36
    # little horns
    for sx in (-1, 1):
        horn = [(cx + sx * R * 0.35, cy - R * 0.85), (cx + sx * R * 0.62, cy - R * 1.35), (cx + sx * R * 0.75, cy - R * 0.7)]
        soft_body(c, horn, rgb('#f4e7b0'), width=3.5, highlight=False)
    blob = [(cx + math.cos(a) * R * (1.12 if math.sin(a) > 0 else 1.0) * (1 + 0.04 * math.sin(5 * a)),
             cy + math.sin(a) * R * 0.95) for a in (2 * math.pi * i / 60 for i in range(60))]
    soft_body(c, blob, col, width=4.5)
    c.fill(ellipse(cx, cy + R * 0.45, R * 0.7, R * 0.4), belly)
    for sx in (-1, 1):  # spots
        c.fill(circle(cx + sx * R * 0.75, cy - R * 0.15, R * 0.1), shade(col, -0.25))
    ey = cy - R * 0.18
    ex = R * 0.38
    er = R * 0.25
    lid = shade(col, -0.1)
    if anim == 'idle':
        face.eye(c, cx - ex, ey, er, 'open', (0.4, 0.2), (0.35, er * 0.5, lid))
        face.eye(c, cx + ex, ey, er, 'open', (0.4, 0.2), (0.35, -er * 0.5, lid))
        face.brows(c, cx - ex, ey, cx + ex, ey, er, 'angry')
        face.mouth(c, cx, cy + R * 0.38, R * 0.6, 'teeth')
    elif anim == 'idle2':
        face.eye(c, cx - ex, ey, er, 'open', (-0.5, 0.2), (0.35, er * 0.5, lid))
        face.eye(c, cx + ex, ey, er, 'squint')
        face.brows(c, cx - ex, ey, cx + ex, ey, er, 'angry')
        face.mouth(c, cx, cy + R * 0.38, R * 0.5, 'flat')
        c.fill(ellipse(cx + R * 0.12, cy + R * 0.48, R * 0.12, R * 0.14), face.TONGUE)
    elif anim == 'alert':
        face.eye(c, cx - ex, ey, er, 'wide', (0.0, 0.0))
        face.eye(c, cx + ex, ey, er, 'wide', (0.0, 0.0))
        face.brows(c, cx - ex, ey - er * 0.2, cx + ex, ey - er * 0.2, er, 'raised')
        face.mouth(c, cx, cy + R * 0.42, R * 0.6, 'yell')
        face.sweat(c, cx + R * 0.95, cy - R * 0.7, R * 0.15)
        excl = rounded_rect(cx - R * 1.15, cy - R * 1.4, R * 0.16, R * 0.45, 2)
        c.fill(excl, rgb('#ff4040'))
        c.stroke(excl, 2, INK, closed=True)
        c.fill(circle(cx - R * 1.07, cy - R * 0.82, R * 0.09), rgb('#ff4040'))
        c.stroke(circle(cx - R * 1.07, cy - R * 0.82, R * 0.09), 2, INK, closed=True)
    else:
        bad = anim == 'hurt2'
        face.eye(c, cx - ex, ey, er, 'dizzy' if bad else 'squint')
        face.eye(c, cx + ex, ey, er, 'open', (0, 0.3), (0.5, 0, lid))
        if bad:
            c.fill(ellipse(cx + ex, ey, er * 1.5, er * 1.4), rgb('#6a3a8a', 0.45))
        face.brows(c, cx - ex, ey, cx + ex, ey, er, 'worried')
        face.mouth(c, cx, cy + R * 0.4, R * 0.55, 'wobble')
        face.bandage(c, cx - R * 0.55, cy - R * 0.7, R * 0.3, -0.5)
        if bad:
            face.bandage(c, cx + R * 0.7, cy + R * 0.25, R * 0.26, 0.7)
            face.dizzy_stars(c, cx, cy - R * 1.05, R * 0.9)
        c.fill([(cx + ex + er * 0.3, ey + er), (cx + ex + er * 0.6, ey + er * 1.8), (cx + ex, ey + er * 1.8)],
               rgb('#8fd8ff'))
    if extra == 'helmet':
        dome = arc_points(cx, cy - R * 0.45, R * 0.95, R * 0.8, math.pi, 2 * math.pi)
        soft_body(c, dome, rgb('#a5adb8'), width=4)
        rim = rounded_rect(cx - R * 1.05, cy - R * 0.55, R * 2.1, R * 0.22, 4)
        soft_body(c, rim, rgb('#8a929e'), width=3.5, highlight=False)
        for sx in (-0.6, 0.0, 0.6):
            c.fill(circle(cx + sx * R, cy - R * 0.44, 2.2), rgb('#e4e8ee'))
        if anim in ('hurt1', 'hurt2'):
            c.stroke([(cx + R * 0.1, cy - R * 1.2), (cx + R * 0.25, cy - R * 0.9), (cx + R * 0.1, cy - R * 0.7)], 2.2, INK)
    elif extra == 'crown':
        cr = [(cx - R * 0.5, cy - R * 0.8), (cx - R * 0.55, cy - R * 1.35), (cx - R * 0.25, cy - R * 1.05),
              (cx, cy - R * 1.45), (cx + R * 0.25, cy - R * 1.05), (cx + R * 0.55, cy - R * 1.35), (cx + R * 0.5, cy - R * 0.8)]
        if anim in ('hurt1', 'hurt2'):
            cr = transform(cr, R * 0.15, R * 0.05, 0.25, ox=cx, oy=cy - R)
        soft_body(c, cr, rgb('#ffcc33'), width=3.5, highlight=False)
        c.fill(circle(cr[3][0], cr[3][1] + R * 0.25, R * 0.08), rgb('#e8384f'))
        # a big moustache
        for sx in (-1, 1):
            m = ellipse(cx + sx * R * 0.26, cy + R * 0.2, R * 0.3, R * 0.12, sx * -0.3)
            c.fill(m, rgb('#3a2a1a'))
    return c


# ---------------------------------------------------------------- friends

FRIEND_KINDS = ['a', 'b']


def draw_friend(kind, anim):
    S = 84
    c = Canvas(S, S)
    cx, cy = S / 2, S / 2 + 4
    happy = anim == 'freed'
    if kind == 'a':  # a little yellow chick
        col = rgb('#ffd93d')
        if happy:
            for sx in (-1, 1):
                wing = ellipse(cx + sx * 28, cy - 12, 8, 14, sx * 0.7)
                soft_body(c, wing, shade(col, -0.05), width=3, highlight=False)
        tuft = [(cx - 3, cy - 28), (cx, cy - 40), (cx + 4, cy - 28)]
        soft_body(c, tuft, col, width=3, highlight=False)
        soft_body(c, circle(cx, cy, 28), col, width=3.5)
        if not happy:
            for sx in (-1, 1):
                soft_body(c, ellipse(cx + sx * 24, cy + 8, 7, 11, sx * -0.3), shade(col, -0.05), width=3, highlight=False)
        beak = [(cx - 6, cy + 3), (cx + 6, cy + 3), (cx, cy + 11)]
        c.fill(beak, rgb('#ff9a2a'))
        c.stroke(beak, 2, INK, closed=True)
        ey, er = cy - 6, 5.5
    else:  # a fluffy white lamb
        col = rgb('#fbf7ef')
        for sx in (-1, 1):
            soft_body(c, ellipse(cx + sx * 27, cy - 6, 9, 5, sx * 0.5), rgb('#f3b7a3'), width=3, highlight=False)
        fluff = [circle(cx + math.cos(a) * 21, cy + math.sin(a) * 19, 10) for a in (i * math.pi / 5 for i in range(10))]
        for p in fluff:
            c.stroke(p, 6, INK, closed=True)
        for p in fluff:
            c.fill(p, col)
        c.fill(circle(cx, cy, 22), col)
        c.fill(ellipse(cx, cy + 4, 15, 14), rgb('#f6cdb9'))
        c.fill(ellipse(cx, cy + 7, 3, 2.2), INK)
        ey, er = cy + 0, 4.5
    if happy:
        face.eye(c, cx - 10, ey, er, 'happy')
        face.eye(c, cx + 10, ey, er, 'happy')
        face.mouth(c, cx, cy + 14, 13, 'grin')
        face.blush(c, cx - 16, ey + 8, 4)
        face.blush(c, cx + 16, ey + 8, 4)
        for x, y in ((cx - 34, cy - 30), (cx + 33, cy - 28)):
            s = star(x, y, 6, 2.5, 4)
            c.fill(s, rgb('#fff27a'))
            c.stroke(s, 1.5, INK, closed=True)
    else:
        face.eye(c, cx - 10, ey, er, 'open', (0, 0.4))
        face.eye(c, cx + 10, ey, er, 'open', (0, 0.4))
        face.brows(c, cx - 10, ey, cx + 10, ey, er, 'worried')
        face.mouth(c, cx, cy + 16, 10, 'frown')
        c.fill([(cx + 13, ey + 6), (cx + 16, ey + 13), (cx + 10, ey + 13)], rgb('#8fd8ff'))
    return c


# ---------------------------------------------------------------- output

def generate():
    base = 'Sprites/Characters/'
    for name in ANIMALS:
        skins = ['normal'] if name in ONE_LOOK else SKINS
        anims = ANIMS + EXTRA_ANIMS.get(name, [])
        for skin in skins:
            if name == 'Rabbit':
                main, copy2, copy3 = rabbit_skin_names(skin)
                looks = [(main, 1.0), (copy2, 0.65), (copy3, 0.65)]
            else:
                looks = [(skin, 1.0)]
            for skin_name, scale in looks:
                for anim in anims:
                    img = draw_animal(name, skin, anim, scale)
                    save(base + '%s/%s_%s' % (name, skin_name, anim), img)
                    if anim == 'idle':
                        save(base + '%s/%s' % (name, skin_name), img)
    for kind in ENEMY_KINDS:
        for anim in ENEMY_ANIMS:
            img = draw_enemy(kind, anim)
            save(base + 'Enemy/%s_%s' % (kind, anim), img)
            if anim == 'idle':
                save(base + 'Enemy/%s' % kind, img)
    for kind in FRIEND_KINDS:
        for anim in ('idle', 'freed'):
            img = draw_friend(kind, anim)
            save(base + 'Friend/%s_%s' % (kind, anim), img)
            if anim == 'idle':
                save(base + 'Friend/%s' % kind, img)
