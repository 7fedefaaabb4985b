"""Effects, projectiles and level devices."""
import math

from raster import (Canvas, rgb, shade, with_alpha, linear_gradient, radial_gradient, circle, ellipse,
                    rounded_rect, star, arc_points, quad_bezier, transform)
from common import INK, WHITE, save, rng, soft_body
import face
import pieces

PORTAL_COLOURS = ['#3fa8ff', '#ff9d2e', '#5fd35a', '#b46bff']


def puff_cluster(c, cx, cy, rad, colour, r, count=7, outline=rgb('#5b6478')):
    blobs = []
    for i in range(count):
        a = 2 * math.pi * i / count + r.uniform(-0.3, 0.3)
        d = rad * r.uniform(0.35, 0.6)
        blobs.append(circle(cx + math.cos(a) * d, cy + math.sin(a) * d, rad * r.uniform(0.35, 0.5)))
    blobs.append(circle(cx, cy, rad * 0.5))
    for b in blobs:
        c.stroke(b, 5, outline, closed=True)
    layer = Canvas(c.w, c.h)
    layer.fill(blobs, colour)
    layer.fill(blobs, linear_gradient(cx - rad, cy - rad, cx + rad * 0.5, cy + rad,
                                      [(0, rgb('#ffffff', 0.0)), (0.5, rgb('#ffffff', 0.0)), (1, with_alpha(shade(colour, -0.25), 0.9))]),
               mode='atop')
    c.draw(layer)


def launch_puff():
    c = Canvas(128, 128)
    puff_cluster(c, 64, 64, 52, rgb('#f4f6fa'), rng('launch'))
    return c


def vanish_puff():
    c = Canvas(128, 128)
    r = rng('vanish')
    puff_cluster(c, 64, 64, 48, rgb('#f0ecff'), r, 8, rgb('#7a6aa8'))
    for x, y, s in ((20, 22, 9), (108, 30, 7), (100, 104, 9), (24, 100, 6)):
        st = star(x, y, s, s * 0.4, 4)
        c.fill(st, rgb('#ffe35a'))
        c.stroke(st, 2, INK, closed=True)
    return c


def explosion():
    c = Canvas(256, 256)
    r = rng('explosion')
    for i in range(9):
        a = 2 * math.pi * i / 9
        b = circle(128 + math.cos(a) * 78, 128 + math.sin(a) * 78, r.uniform(26, 36))
        c.fill(b, rgb('#6a6470', 0.85))
        c.stroke(b, 4, rgb('#3a3440', 0.9), closed=True)
    burst = star(128, 128, 118, 70, 12, r.uniform(0, 1))
    c.fill(burst, rgb('#ff5a1f'))
    c.stroke(burst, 6, rgb('#8a1f0a'), closed=True)
    c.fill(star(128, 128, 86, 52, 12, 0.3), rgb('#ffa21f'))
    c.fill(star(128, 128, 54, 34, 10, 0.1), rgb('#ffe45a'))
    c.fill(circle(128, 128, 24), rgb('#fffbe0'))
    return c


def cloud(snow=False):
    w, h = (256, 180) if snow else (200, 120)
    c = Canvas(w, h)
    col = rgb('#c9d8ee') if snow else rgb('#ffffff')
    r = rng('cloud', snow)
    cy = 60 if snow else 64
    blobs = [circle(w * 0.3, cy + 8, 34), circle(w * 0.5, cy - 10, 44), circle(w * 0.7, cy + 4, 36),
             ellipse(w * 0.5, cy + 22, w * 0.38, 24)]
    for b in blobs:
        c.stroke(b, 5, rgb('#6b7a99'), closed=True)
    layer = Canvas(w, h)
    layer.fill(blobs, col)
    layer.fill(blobs, linear_gradient(0, cy - 50, 0, cy + 46, [(0, rgb('#ffffff', 0.0)), (0.55, rgb('#ffffff', 0.0)),
                                                             (1, with_alpha(shade(col, -0.22), 1.0))]), mode='atop')
    c.draw(layer)
    if snow:
        for i in range(9):
            x, y = w * 0.2 + i * w * 0.075, cy + 58 + (i % 3) * 18 + r.uniform(-4, 4)
            snowflake(c, x, y, 7)
    return c


def snowflake(c, x, y, s):
    for k in range(3):
        a = k * math.pi / 3
        c.stroke([(x - math.cos(a) * s, y - math.sin(a) * s), (x + math.cos(a) * s, y + math.sin(a) * s)], s * 0.55,
                 rgb('#5b7fb0'))
    for k in range(3):
        a = k * math.pi / 3
        c.stroke([(x - math.cos(a) * s, y - math.sin(a) * s), (x + math.cos(a) * s, y + math.sin(a) * s)], s * 0.28, WHITE)


def skill_burst(colour):
    c = Canvas(160, 160)
    col = rgb(colour)
    for i in range(12):
        a = i * math.pi / 6
        ray = [(80 + math.cos(a - 0.12) * 34, 80 + math.sin(a - 0.12) * 34), (80 + math.cos(a) * 76, 80 + math.sin(a) * 76),
               (80 + math.cos(a + 0.12) * 34, 80 + math.sin(a + 0.12) * 34)]
        c.fill(ray, with_alpha(col, 0.95))
        c.stroke(ray, 2.5, with_alpha(shade(col, -0.45), 0.9), closed=True)
    c.stroke(circle(80, 80, 40), 8, with_alpha(shade(col, 0.5), 0.9), closed=True)
    return c


def potion_glow():
    c = Canvas(160, 160)
    c.fill(circle(80, 80, 76), radial_gradient(80, 80, 76, [(0, rgb('#ff4fa8', 0.0)), (0.55, rgb('#ff4fa8', 0.15)),
                                                             (0.8, rgb('#ff2f6a', 0.55)), (1.0, rgb('#ff2f6a', 0.0))]))
    for i in range(6):
        a = i * math.pi / 3 + 0.4
        s = star(80 + math.cos(a) * 62, 80 + math.sin(a) * 62, 8, 3, 4)
        c.fill(s, rgb('#ffe8f4'))
    return c


def potion_bottle(size=80):
    c = Canvas(size, size)
    k = size / 80.0
    flask = [(x * k, y * k) for x, y in
             [(32, 12), (48, 12), (48, 28)] + arc_points(40, 50, 25, 25, -1.25, math.pi + 1.25)[1:-1] + [(32, 28)]]
    c.fill(flask, rgb('#e8f6ff', 0.9))
    liquid = [(x * k, y * k) for x, y in arc_points(40, 50, 22, 22, -0.25, math.pi + 0.25)]
    c.fill(liquid, rgb('#ff2f5a'))
    c.fill([(x * k, y * k) for x, y in arc_points(40, 50, 22, 22, 0.5, math.pi - 0.5)], rgb('#c81d45'))
    c.fill(circle(31 * k, 47 * k, 4 * k), rgb('#ffffff', 0.8))
    c.stroke(flask, 4 * k, INK, closed=True)
    cork = rounded_rect(30 * k, 4 * k, 20 * k, 11 * k, 3 * k)
    c.fill(cork, rgb('#c08850'))
    c.stroke(cork, 3.5 * k, INK, closed=True)
    return c


def banana():
    c = Canvas(64, 64)
    outer = arc_points(18, 14, 40, 42, 0.2, 1.75)
    inner = arc_points(14, 6, 36, 34, 1.62, 0.32)
    shape = outer + inner
    soft_body(c, shape, rgb('#ffd93a'), width=4)
    c.stroke(arc_points(16, 10, 36, 37, 0.55, 1.45), 2.2, rgb('#e0a81f'))
    c.fill(circle(outer[0][0] - 2, outer[0][1] - 2, 4), rgb('#6b4a1a'))
    c.fill(circle(outer[-1][0] + 1, outer[-1][1] - 2, 3.5), rgb('#6b4a1a'))
    return c


def snowball():
    c = Canvas(72, 72)
    soft_body(c, circle(36, 36, 30), rgb('#f2f8ff'), outline=rgb('#3f6a9a'), width=4)
    c.fill(ellipse(44, 46, 12, 8, -0.6), rgb('#b9d4f0', 0.9))
    snowflake(c, 30, 30, 7)
    return c


def tnt(stage=0):
    c = pieces.draw_piece('Wood', 'block', stage)
    red = rgb('#e0322a')
    plate = rounded_rect(12, 30, 76, 40, 6)
    c.fill(plate, red)
    c.stroke(plate, 3.5, INK, closed=True)
    # "TNT" in block letters
    def T(x):
        return [[(x, 38), (x + 18, 38), (x + 18, 44), (x + 12, 44), (x + 12, 62), (x + 6, 62), (x + 6, 44), (x, 44)]]
    N = [[(40, 38), (46, 38), (54, 52), (54, 38), (60, 38), (60, 62), (54, 62), (46, 48), (46, 62), (40, 62)]]
    for glyph in (T(18), N, T(64)):
        c.fill(glyph, WHITE)
        c.stroke(glyph[0], 1.6, INK, closed=True)
    return c


def lightning_beam():
    w, h = 128, 48
    c = Canvas(w, h)
    c.fill(rect(0, 8, w, 32), linear_gradient(0, 8, 0, 40, [(0, rgb('#7fd8ff', 0.0)), (0.5, rgb('#7fd8ff', 0.55)), (1, rgb('#7fd8ff', 0.0))]))
    # a zigzag that starts and ends at mid-height so the tile repeats seamlessly
    pts = [(0, 24), (16, 12), (34, 32), (52, 14), (70, 34), (88, 16), (106, 30), (128, 24)]
    c.stroke(pts, 9, rgb('#2f7fe0', 0.9))
    c.stroke(pts, 4.5, rgb('#ffffff'))
    return c


def rect(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def lightning_node():
    c = Canvas(72, 72)
    soft_body(c, circle(36, 36, 26), rgb('#6b7280'), width=4.5)
    c.fill(circle(36, 36, 14), rgb('#7fd8ff'))
    bolt = [(40, 24), (28, 39), (36, 39), (32, 50), (45, 34), (37, 34)]
    c.fill(bolt, rgb('#fff27a'))
    c.stroke(bolt, 2.2, INK, closed=True)
    return c


def saw():
    c = Canvas(128, 128)
    teeth = []
    n = 18
    for i in range(n):
        a0 = 2 * math.pi * i / n
        teeth += [(64 + math.cos(a0) * 48, 64 + math.sin(a0) * 48),
                  (64 + math.cos(a0 + 0.22) * 61, 64 + math.sin(a0 + 0.22) * 61)]
    soft_body(c, teeth, rgb('#c9d1dc'), width=4)
    c.stroke(circle(64, 64, 36), 3, rgb('#8d96a3'), closed=True)
    soft_body(c, circle(64, 64, 14), rgb('#e0322a'), width=3.5)
    c.fill(circle(64, 64, 4), INK)
    return c


def fan_base():
    c = Canvas(120, 60)
    body = rounded_rect(10, 10, 100, 44, 12)
    soft_body(c, body, rgb('#5d7fa8'), width=4.5)
    for x in (30, 50, 70, 90):
        c.stroke([(x, 18), (x, 46)], 3, rgb('#2e3f57'))
    return c


def fan_blades():
    c = Canvas(100, 100)
    for i in range(4):
        a = i * math.pi / 2 + 0.3
        blade = transform(ellipse(0, -24, 13, 24), 50, 50, a)
        soft_body(c, blade, rgb('#e9eef5'), width=3.5, highlight=False)
    soft_body(c, circle(50, 50, 10), rgb('#e0322a'), width=3)
    return c


def fan_wind():
    c = Canvas(100, 240)
    for i, x in enumerate((22, 50, 78)):
        pts = [(x + 6 * math.sin(y * 0.06 + i), y) for y in range(236, 10, -12)]
        c.stroke(pts, 5, rgb('#dff4ff', 0.7))
    return c


def portal(index):
    col = rgb(PORTAL_COLOURS[index])
    c = Canvas(90, 150)
    ring = ellipse(45, 75, 36, 66)
    c.fill(ring, radial_gradient(45, 75, 66, [(0, rgb('#ffffff', 0.9)), (0.5, with_alpha(shade(col, 0.4), 0.8)),
                                              (1, with_alpha(col, 0.95))]))
    for k in range(3):
        sw = arc_points(45, 75, 24 - k * 7, 48 - k * 14, k * 1.7, k * 1.7 + 3.6)
        c.stroke(sw, 3.2, rgb('#ffffff', 0.8))
    c.stroke(ring, 10, shade(col, -0.25), closed=True)
    c.stroke(ring, 4, INK, closed=True)
    c.stroke(ellipse(45, 75, 41, 71), 3, INK, closed=True)
    return c


def mushroom(trigger=False):
    c = Canvas(140, 120)
    sq = 0.78 if trigger else 1.0
    base_y = 112
    stem = rounded_rect(52, base_y - 50 * sq, 36, 50 * sq, 10)
    soft_body(c, stem, rgb('#f4e6cc'), width=4.5)
    cap_y = base_y - 46 * sq
    cap = arc_points(70, cap_y, 62 / sq ** 0.5, 54 * sq, math.pi, 2 * math.pi) + \
        quad_bezier((70 + 62 / sq ** 0.5, cap_y), (70, cap_y + 16), (70 - 62 / sq ** 0.5, cap_y), 12)
    soft_body(c, cap, rgb('#e8403a'), width=5)
    for x, y, rr in ((50, cap_y - 28 * sq, 9), (84, cap_y - 34 * sq, 11), (106, cap_y - 12 * sq, 7), (30, cap_y - 8 * sq, 6)):
        c.fill(ellipse(x, y, rr, rr * sq), WHITE)
    face.eye(c, 62, base_y - 28 * sq, 4.5, 'happy' if trigger else 'open')
    face.eye(c, 78, base_y - 28 * sq, 4.5, 'happy' if trigger else 'open')
    return c


def gate():
    c = Canvas(50, 200)
    body = rounded_rect(6, 4, 38, 192, 8)
    soft_body(c, body, rgb('#7a8596'), width=4.5)
    for y in range(24, 190, 28):
        c.stroke([(12, y), (38, y - 10)], 5, rgb('#f2c230'))
        c.stroke([(12, y + 6), (38, y - 4)], 3, rgb('#2b3036', 0.6))
    return c


def press_button(pressed=False):
    c = Canvas(80, 40)
    h = 8 if pressed else 18
    top = rounded_rect(16, 30 - h, 48, h + 4, 6)
    soft_body(c, top, rgb('#e0322a'), width=3.5, highlight=False)
    base = rounded_rect(4, 28, 72, 10, 4)
    soft_body(c, base, rgb('#6b7280'), width=3.5, highlight=False)
    return c


def trail(index):
    c = Canvas(24, 24)
    rad = (9, 7, 5)[index]
    c.fill(circle(12, 12, rad), rgb('#ffffff', 0.85))
    c.stroke(circle(12, 12, rad), 1.5, rgb('#9aa6bf', 0.6), closed=True)
    return c


def shockwave():
    c = Canvas(200, 200)
    c.stroke(circle(100, 100, 88), 16, rgb('#ffffff', 0.55), closed=True)
    c.stroke(circle(100, 100, 88), 5, rgb('#7fd8ff', 0.9), closed=True)
    c.stroke(circle(100, 100, 70), 3, rgb('#ffffff', 0.5), closed=True)
    return c


def sparkle():
    c = Canvas(40, 40)
    s = star(20, 20, 18, 5, 4)
    c.fill(s, rgb('#fff6a8'))
    c.stroke(s, 2, rgb('#e0a41f'), closed=True)
    return c


def generate():
    out = 'Sprites/Effects/'
    save(out + 'launch_puff', launch_puff())
    save(out + 'vanish_puff', vanish_puff())
    save(out + 'explosion', explosion())
    save(out + 'cloud', cloud(False))
    save(out + 'snow_cloud', cloud(True))
    save(out + 'snowflake', _snowflake_sprite())
    for name, col in (('skill_burst', '#ffd23a'), ('skill_burst_blue', '#5fc8ff'), ('skill_burst_red', '#ff5a4a')):
        save(out + name, skill_burst(col))
    save(out + 'potion_glow', potion_glow())
    save(out + 'potion', potion_bottle())
    save(out + 'banana', banana())
    save(out + 'snowball', snowball())
    for stage in range(3):
        save(out + 'tnt_%d' % stage, tnt(stage))
    save(out + 'lightning_beam', lightning_beam())
    save(out + 'lightning_node', lightning_node())
    save(out + 'saw', saw())
    save(out + 'fan_base', fan_base())
    save(out + 'fan_blades', fan_blades())
    save(out + 'fan_wind', fan_wind())
    for i in range(4):
        save(out + 'portal_%d' % i, portal(i))
    # the mushroom is skeleton-driven: skin "normal", animations "idle" and "trigger"
    save(out + 'Mushroom/normal', mushroom(False))
    save(out + 'Mushroom/normal_idle', mushroom(False))
    save(out + 'Mushroom/normal_trigger', mushroom(True))
    save(out + 'gate', gate())
    save(out + 'button_up', press_button(False))
    save(out + 'button_down', press_button(True))
    for i in range(3):
        save(out + 'trail_%d' % i, trail(i))
    save(out + 'shockwave', shockwave())
    save(out + 'sparkle', sparkle())


def _snowflake_sprite():
    c = Canvas(32, 32)
    snowflake(c, 16, 16, 12)
    return c
