"""Faces and accessories shared by animals, enemies and friends."""
import math

from raster import (rgb, shade, circle, ellipse, rounded_rect, star, arc_points, quad_bezier,
                    transform)
from common import INK, WHITE

PUPIL = rgb('#1b1420')
TONGUE = rgb('#ff6f7d')
MOUTH = rgb('#5a1a26')
BLUSH = rgb('#ff7f9a', 0.45)


def eye(c, x, y, r, mood, look=(0.0, 0.0), lid=None):
    """One eye at (x, y) with radius r. mood: open, angry (same eye, brows separately),
    wide, happy, dizzy, squint, sleepy."""
    if mood == 'happy':
        c.stroke(arc_points(x, y + r * 0.35, r * 0.85, r * 0.8, math.pi * 1.1, math.pi * 1.9), r * 0.42, INK)
        return
    if mood == 'dizzy':
        w = r * 0.32
        c.stroke([(x - r * 0.7, y - r * 0.7), (x + r * 0.7, y + r * 0.7)], w, INK)
        c.stroke([(x - r * 0.7, y + r * 0.7), (x + r * 0.7, y - r * 0.7)], w, INK)
        return
    if mood == 'squint':
        c.stroke([(x - r * 0.8, y - r * 0.3), (x + r * 0.6, y + r * 0.1), (x - r * 0.8, y + r * 0.45)], r * 0.35, INK)
        return
    rr = r * (1.2 if mood == 'wide' else 1.0)
    c.fill(ellipse(x, y, rr * 0.88, rr), WHITE)
    pr = rr * (0.38 if mood == 'wide' else 0.55)
    px, py = x + look[0] * rr * 0.35, y + look[1] * rr * 0.35
    c.fill(circle(px, py, pr), PUPIL)
    c.fill(circle(px - pr * 0.35, py - pr * 0.4, pr * 0.36), WHITE)
    if lid is not None:
        # an upper lid (fraction of the eye covered, tilt in pixels, colour) for sleepy or cross looks
        frac, tilt, colour = lid
        m = c.mask([ellipse(x, y, rr * 0.88, rr)])
        ly = y - rr + frac * 2 * rr
        c.fill([(x - rr * 1.2, y - rr * 1.3), (x + rr * 1.2, y - rr * 1.3), (x + rr * 1.2, ly + tilt),
                (x - rr * 1.2, ly - tilt)], colour, clip=m)
        c.stroke([(x - rr * 0.85, ly - tilt * 0.85), (x + rr * 0.85, ly + tilt * 0.85)], max(1.5, rr * 0.25), INK)
    c.stroke(ellipse(x, y, rr * 0.88, rr), max(1.5, r * 0.22), INK, closed=True)


def brows(c, x0, y0, x1, y1, r, kind):
    """Eyebrows above eyes at (x0, y0) and (x1, y1). kind: angry, worried, raised, none."""
    if kind == 'none':
        return
    w = r * 0.42
    h = r * 1.35
    if kind == 'angry':
        c.stroke([(x0 - r * 0.9, y0 - h - r * 0.3), (x0 + r * 0.8, y0 - h + r * 0.35)], w, INK)
        c.stroke([(x1 + r * 0.9, y1 - h - r * 0.3), (x1 - r * 0.8, y1 - h + r * 0.35)], w, INK)
    elif kind == 'worried':
        c.stroke([(x0 - r * 0.9, y0 - h + r * 0.25), (x0 + r * 0.7, y0 - h - r * 0.35)], w, INK)
        c.stroke([(x1 + r * 0.9, y1 - h + r * 0.25), (x1 - r * 0.7, y1 - h - r * 0.35)], w, INK)
    elif kind == 'raised':
        c.stroke(arc_points(x0, y0 - h * 0.95, r * 0.8, r * 0.35, math.pi * 1.15, math.pi * 1.85), w, INK)
        c.stroke(arc_points(x1, y1 - h * 0.95, r * 0.8, r * 0.35, math.pi * 1.15, math.pi * 1.85), w, INK)


def mouth(c, x, y, w, kind):
    """Mouth centred at (x, y), w wide. kind: smile, grin, yell, o, wobble, frown, teeth, flat."""
    lw = max(1.6, w * 0.14)
    if kind == 'smile':
        c.stroke(arc_points(x, y - w * 0.25, w * 0.5, w * 0.45, math.pi * 0.18, math.pi * 0.82), lw, INK)
    elif kind == 'grin':
        pts = [(x - w * 0.55, y - w * 0.12)] + quad_bezier((x - w * 0.55, y - w * 0.12), (x, y + w * 0.95),
                                                           (x + w * 0.55, y - w * 0.12), 14)
        c.fill(pts, MOUTH)
        c.fill(ellipse(x, y + w * 0.32, w * 0.26, w * 0.13), TONGUE)
        c.stroke(pts, lw, INK, closed=True)
    elif kind == 'yell':
        o = ellipse(x, y, w * 0.36, w * 0.42)
        c.fill(o, MOUTH)
        c.fill(ellipse(x, y + w * 0.22, w * 0.22, w * 0.14), TONGUE)
        c.stroke(o, lw, INK, closed=True)
    elif kind == 'o':
        o = ellipse(x, y, w * 0.2, w * 0.24)
        c.fill(o, MOUTH)
        c.stroke(o, lw, INK, closed=True)
    elif kind == 'wobble':
        pts = [(x - w * 0.5 + w * i / 8.0, y + (w * 0.08 if i % 2 else -w * 0.08)) for i in range(9)]
        c.stroke(pts, lw, INK)
    elif kind == 'frown':
        c.stroke(arc_points(x, y + w * 0.35, w * 0.45, w * 0.35, math.pi * 1.2, math.pi * 1.8), lw, INK)
    elif kind == 'teeth':  # a grumpy frown with one tooth
        c.stroke(arc_points(x, y + w * 0.35, w * 0.5, w * 0.32, math.pi * 1.18, math.pi * 1.82), lw, INK)
        t = [(x + w * 0.08, y + w * 0.06), (x + w * 0.3, y + w * 0.08), (x + w * 0.2, y + w * 0.32)]
        c.fill(t, WHITE)
        c.stroke(t, lw * 0.6, INK, closed=True)
    elif kind == 'flat':
        c.stroke([(x - w * 0.35, y), (x + w * 0.35, y)], lw, INK)


def blush(c, x, y, r):
    c.fill(ellipse(x, y, r, r * 0.6), BLUSH)


def dizzy_stars(c, cx, cy, rx):
    for i, a in enumerate((-2.6, -1.57, -0.5)):
        x, y = cx + math.cos(a) * rx, cy + math.sin(a) * rx * 0.45
        s = star(x, y, rx * 0.2, rx * 0.09, 5, a)
        c.fill(s, rgb('#ffd83a'))
        c.stroke(s, max(1.2, rx * 0.04), INK, closed=True)


def speed_lines(c, cx, bottom, spread, length):
    """Streaks trailing below a flying body (its flight points along the sprite's up)."""
    for i, dx in enumerate((-spread, 0.0, spread)):
        y0 = bottom + (4 if i != 1 else 0)
        c.stroke([(cx + dx, y0), (cx + dx * 1.1, y0 + length * (0.8 if i != 1 else 1.0))],
                 max(2.0, length * 0.16), rgb('#ffffff', 0.85))


def sweat(c, x, y, s):
    drop = [(x, y - s)] + arc_points(x, y + s * 0.3, s * 0.6, s * 0.6, -0.2, math.pi + 0.2)
    c.fill(drop, rgb('#8fd8ff'))
    c.stroke(drop, max(1.2, s * 0.2), INK, closed=True)


def bandage(c, x, y, s, rot):
    b = transform(rounded_rect(-s, -s * 0.32, 2 * s, s * 0.64, s * 0.25), x, y, rot)
    c.fill(b, rgb('#f6e2c0'))
    c.fill(transform(rounded_rect(-s * 0.3, -s * 0.32, s * 0.6, s * 0.64, 2), x, y, rot), rgb('#e9c796'))
    c.stroke(b, max(1.2, s * 0.14), INK, closed=True)


# ---------------------------------------------------------------- skin accessories

def sunglasses(c, cx, cy, spacing, r, rot=0.0, frame=rgb('#ff4f8b')):
    lenses = []
    for sx in (-1, 1):
        lens = rounded_rect(-r * 1.15, -r * 0.8, r * 2.3, r * 1.6, r * 0.6)
        lenses.append(transform(lens, cx + sx * spacing, cy, rot, ox=0, oy=0))
    bridge = transform([(-spacing + r * 1.0, -r * 0.2), (spacing - r * 1.0, -r * 0.2)], cx, cy, rot)
    c.stroke(bridge, r * 0.35, INK)
    for lens in lenses:
        c.fill(lens, rgb('#1f2233'))
        c.stroke(lens, r * 0.36, frame, closed=True)
        c.stroke(lens, r * 0.12, INK, closed=True)
    for sx in (-1, 1):
        shine = transform([(-r * 0.7, -r * 0.1), (-r * 0.15, -r * 0.55)], cx + sx * spacing, cy, rot)
        c.stroke(shine, r * 0.25, rgb('#ffffff', 0.8))


def flower(c, x, y, r):
    for i in range(5):
        a = i * 2 * math.pi / 5 - math.pi / 2
        p = ellipse(x + math.cos(a) * r * 0.55, y + math.sin(a) * r * 0.55, r * 0.55, r * 0.42, a)
        c.fill(p, rgb('#ff5a7a'))
        c.stroke(p, max(1.2, r * 0.12), INK, closed=True)
    c.fill(circle(x, y, r * 0.3), rgb('#ffd93a'))
    c.stroke(circle(x, y, r * 0.3), max(1.0, r * 0.1), INK, closed=True)


def cowboy_hat(c, cx, top, w, rot=0.0):
    """Hat centred at cx, its brim at y = top, w wide."""
    felt = rgb('#a8662d')
    brim = quad_bezier((-w * 0.55, -w * 0.02), (0, w * 0.16), (w * 0.55, -w * 0.02), 16) + \
        list(reversed(quad_bezier((-w * 0.5, -w * 0.14), (0, w * 0.02), (w * 0.5, -w * 0.14), 16)))
    crown = [(-w * 0.3, -w * 0.08)] + quad_bezier((-w * 0.3, -w * 0.08), (-w * 0.32, -w * 0.5), (-w * 0.1, -w * 0.48), 8) + \
        [(0, -w * 0.4)] + quad_bezier((w * 0.1, -w * 0.48), (w * 0.32, -w * 0.5), (w * 0.3, -w * 0.08), 8)
    crown = transform(crown, cx, top, rot)
    brim = transform(brim, cx, top, rot)
    band = transform(rounded_rect(-w * 0.31, -w * 0.2, w * 0.62, w * 0.1, 2), cx, top, rot)
    lw = max(2.0, w * 0.05)
    c.fill(crown, felt)
    c.fill(band, rgb('#5a2b12'))
    c.stroke(crown, lw, INK, closed=True)
    c.fill(brim, shade(felt, 0.12))
    c.stroke(brim, lw, INK, closed=True)
    st = transform(star(0, -w * 0.15, w * 0.07, w * 0.03), cx, top, rot)
    c.fill(st, rgb('#ffd23a'))
    c.stroke(st, max(1.0, lw * 0.4), INK, closed=True)
