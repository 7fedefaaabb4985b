"""The launcher: eleven barrel skins with matching wheels, its carriage, trajectory dot and warning marker."""
import math

from raster import (Canvas, rgb, shade, with_alpha, linear_gradient, circle, ellipse, rounded_rect,
                    star, quad_bezier, rounded_poly)
from common import INK, WHITE, save, rng, soft_body

# id: (name, body colour, band colour, pattern)
SKINS = {
    1: ('Classic', '#4d5363', '#d9a441', 'plain'),
    2: ('Fire Truck', '#e33d3d', '#ffffff', 'stripe'),
    3: ('Ocean', '#2f7fe0', '#ffffff', 'stars'),
    4: ('Jungle', '#5f8a3a', '#3b2a1a', 'camo'),
    5: ('Golden', '#f2c230', '#b5791c', 'shine'),
    6: ('Candy', '#ff7eb6', '#ffffff', 'candy'),
    7: ('Timber', '#b5743b', '#555b66', 'wood'),
    8: ('Galaxy', '#5a37a8', '#ffd45a', 'dots'),
    9: ('Frost', '#8fdcff', '#ffffff', 'frost'),
    10: ('Blaze', '#ff7a1a', '#7a2a10', 'flames'),
    11: ('Rainbow', '#ffffff', '#3b3b4f', 'rainbow'),
}

BARREL_W, BARREL_H = 220, 100  # axle at px (60, 50), muzzle at px (192, 50); ART.md gives the offsets


def _barrel_outline():
    top = quad_bezier((40, 20), (120, 24), (172, 28), 10)
    bottom = quad_bezier((172, 72), (120, 76), (40, 80), 10)
    back = [(p[0], p[1]) for p in
            [(40 - 30 * math.sin(a), 50 - 30 * math.cos(a)) for a in (i * math.pi / 12 for i in range(13))]]
    return top + bottom + back


def _pattern(layer, pattern, body, band, skin_id):
    r = rng('cannon', skin_id)
    if pattern == 'stripe':
        layer.fill(rect_band(70, 48, 100, 10), with_alpha(band, 0.95), mode='atop')
    elif pattern == 'stars':
        for x, y in ((80, 40), (112, 58), (145, 42)):
            layer.fill(star(x, y, 9, 4), with_alpha(band, 0.95), mode='atop')
    elif pattern == 'camo':
        for _ in range(9):
            x, y = r.uniform(30, 170), r.uniform(22, 78)
            layer.fill(ellipse(x, y, r.uniform(8, 15), r.uniform(5, 9), r.uniform(0, 3)),
                       with_alpha(r.choice([rgb('#3f5f24'), rgb('#8aa85a'), rgb('#4a3a22')]), 0.95), mode='atop')
    elif pattern == 'shine':
        layer.fill(rect_band(40, 30, 130, 7), rgb('#fff4b0', 0.9), mode='atop')
    elif pattern == 'candy':
        for i in range(8):
            x = 20 + i * 24
            layer.fill([(x, 16), (x + 11, 16), (x - 15, 84), (x - 26, 84)], with_alpha(band, 0.95), mode='atop')
    elif pattern == 'wood':
        for i in range(5):
            y = 30 + i * 10
            pts = [(20 + t * 8, y + 1.5 * math.sin(t * 0.8 + i)) for t in range(20)]
            layer.stroke(pts, 1.8, rgb('#7a4a20', 0.8), mode='atop')
    elif pattern == 'dots':
        for _ in range(14):
            x, y = r.uniform(25, 170), r.uniform(24, 76)
            layer.fill(circle(x, y, r.uniform(1.2, 3)), rgb('#ffffff', 0.9), mode='atop')
        layer.fill(star(120, 48, 8, 3.2, 4), with_alpha(band, 1.0), mode='atop')
    elif pattern == 'frost':
        for x in (70, 105, 140):
            for a in range(3):
                ang = a * math.pi / 3
                layer.stroke([(x - 9 * math.cos(ang), 50 - 9 * math.sin(ang)),
                              (x + 9 * math.cos(ang), 50 + 9 * math.sin(ang))], 2.4, rgb('#ffffff', 0.95), mode='atop')
    elif pattern == 'flames':
        for i in range(4):
            x = 40 + i * 30
            fl = [(x, 78)] + quad_bezier((x, 78), (x + 4, 50), (x + 16, 34), 8) + quad_bezier((x + 16, 34), (x + 14, 58), (x + 26, 78), 8)
            layer.fill(fl, rgb('#ffd23a', 0.95), mode='atop')
    elif pattern == 'rainbow':
        cols = ['#ff4d4d', '#ff9d2e', '#ffe23a', '#5fd35a', '#3fa8ff', '#8a5cff']
        for i, col in enumerate(cols):
            layer.fill([(0, 18 + i * 11), (220, 18 + i * 11), (220, 29 + i * 11), (0, 29 + i * 11)], rgb(col), mode='atop')


def rect_band(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def draw_barrel(skin_id, firing=False):
    name, body_hex, band_hex, pattern = SKINS[skin_id]
    body, band = rgb(body_hex), rgb(band_hex)
    c = Canvas(BARREL_W, BARREL_H)
    outline = _barrel_outline()
    layer = Canvas(BARREL_W, BARREL_H)
    layer.fill(outline, body)
    _pattern(layer, pattern, body, band, skin_id)
    layer.fill(outline, linear_gradient(0, 20, 0, 80, [(0, rgb('#ffffff', 0.35)), (0.35, rgb('#ffffff', 0.0)),
                                                       (0.6, rgb('#000000', 0.0)), (1, rgb('#000000', 0.35))]), mode='atop')
    c.draw(layer)
    c.stroke(outline, 5, INK, closed=True)
    # reinforcing bands and the muzzle ring
    for x in (70, 120):
        b = rounded_rect(x, 20, 12, 60, 4)
        soft_body(c, b, band, width=3.5, highlight=False)
    muzzle = rounded_rect(166, 18, 26, 64, 8)
    soft_body(c, muzzle, band, width=4.5, highlight=False)
    c.fill(ellipse(190, 50, 5, 22), shade(band, -0.5))
    # the breech knob
    soft_body(c, circle(12, 50, 10), band, width=3.5)
    if firing:
        flash = star(204, 50, 18, 8, 8, 0.2)
        c.fill(flash, rgb('#ffd23a'))
        c.fill(star(204, 50, 10, 5, 8, 0.5), rgb('#fff7c0'))
        c.stroke(flash, 2.5, rgb('#e0571d'), closed=True)
    return c


def draw_wheel(skin_id):
    name, body_hex, band_hex, pattern = SKINS[skin_id]
    body, band = rgb(body_hex), rgb(band_hex)
    if pattern == 'rainbow':
        body = rgb('#8a5cff')
    c = Canvas(100, 100)
    cx = cy = 50
    soft_body(c, circle(cx, cy, 45), shade(band, -0.1) if pattern != 'plain' else rgb('#6b4424'), width=5)
    c.fill(circle(cx, cy, 33), with_alpha(shade(body, -0.35), 1.0))
    for i in range(8):
        a = i * math.pi / 4
        c.stroke([(cx, cy), (cx + math.cos(a) * 34, cy + math.sin(a) * 34)], 8, INK)
        c.stroke([(cx, cy), (cx + math.cos(a) * 33, cy + math.sin(a) * 33)], 4.5, body)
    c.stroke(circle(cx, cy, 34), 4, INK, closed=True)
    soft_body(c, circle(cx, cy, 11), band, width=3.5)
    c.fill(circle(cx, cy, 3.5), INK)
    for i in range(8):
        a = i * math.pi / 4 + math.pi / 8
        c.fill(circle(cx + math.cos(a) * 40, cy + math.sin(a) * 40, 2.2), shade(band, 0.5))
    return c


def draw_base():
    c = Canvas(160, 90)
    wood = rgb('#a86a34')
    carriage = [(12, 82), (30, 28), (66, 14), (104, 22), (148, 82)]
    soft_body(c, carriage, wood, width=5)
    for y in (46, 64):
        c.stroke([(26, y), (134, y)], 2.2, rgb('#7a4a20', 0.9))
    c.fill(circle(80, 32, 9), rgb('#555b66'))
    c.stroke(circle(80, 32, 9), 3.5, INK, closed=True)
    return c


def draw_dot():
    # Amber with a dark ring: unlike the white flight trail and snowflakes, it reads on every sky; a red
    # or green tint (the tutorial's verdict) still colours the core.
    c = Canvas(32, 32)
    c.fill(circle(16, 16, 14.5), with_alpha(INK, 0.9))
    c.fill(circle(16, 16, 10.5), rgb('#ffc83a'))
    c.fill(circle(13, 13, 4), rgb('#fff4c8'))
    return c


def draw_warning():
    c = Canvas(72, 72)
    tri = [(36, 6), (68, 64), (4, 64)]
    tri = rounded_poly(tri, 8)
    soft_body(c, tri, rgb('#ff4a3a'), width=5)
    c.fill(rounded_rect(32, 22, 8, 26, 4), WHITE)
    c.fill(circle(36, 55, 4.5), WHITE)
    return c


def generate():
    for sid in SKINS:
        barrel = draw_barrel(sid)
        save('Sprites/Cannon/%d' % sid, barrel)
        save('Sprites/Cannon/%d_animation' % sid, draw_barrel(sid, firing=True))
        save('Skin/Cannon/skin%02d' % sid, barrel)
        save('Skin/Cannon/skin%02d_wheel' % sid, draw_wheel(sid))
    save('Sprites/Cannon/base', draw_base())
    save('Sprites/Cannon/dot', draw_dot())
    save('Sprites/Cannon/warning', draw_warning())
