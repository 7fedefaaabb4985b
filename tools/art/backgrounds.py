"""Background themes: sky, far and near parallax layers (horizontally tileable), ground textures, and the
theme templates "BG/ThemeN" and ground shapes "BG/Ground N" that place them."""
import json
import math
import os

from raster import (Canvas, rgb, shade, with_alpha, linear_gradient, radial_gradient, circle, ellipse,
                    rounded_rect)
import common
from common import save, rng

TILE_W = 2048
SKY_H = 1424                 # 14.24 units: the whole height of the view a theme is laid out for
SUN_SIZE = 384
SKY_STRETCH = 40             # the top rows, clear of sun and clouds, stretch upward on taller views

THEMES = {
    0: dict(name='meadow', sky=('#6cc8ff', '#d8f3ff'), sun='#fff3a0',
            far='#9fd39a', far_line='#6aa46e', near='#63b84a', near_line='#2f6e2a',
            fill='#8a5a34', fill_dot='#6e4526', fill_light='#a87444', edge='#6cc04a', edge_dark='#3f8a2e'),
    1: dict(name='desert', sky=('#ffb86b', '#ffe9c2'), sun='#fff7d0',
            far='#e8b07a', far_line='#b97a4a', near='#d9954f', near_line='#8a5028',
            fill='#e0b070', fill_dot='#c4904e', fill_light='#f0c88a', edge='#f3d28f', edge_dark='#c9995a'),
    2: dict(name='snow', sky=('#8fb8e8', '#eef6ff'), sun='#ffffff',
            far='#c5d8ee', far_line='#8ea8c8', near='#e8f1fb', near_line='#7f98b8',
            fill='#8aa4c4', fill_dot='#6f89aa', fill_light='#a9c0dc', edge='#ffffff', edge_dark='#b9cde6'),
    3: dict(name='autumn', sky=('#f2a65a', '#fde7c8'), sun='#fff0c0',
            far='#c98a5a', far_line='#8e5a36', near='#b8612e', near_line='#6e3416',
            fill='#6e4a30', fill_dot='#573824', fill_light='#8a603e', edge='#d9822b', edge_dark='#9a4e17'),
    4: dict(name='volcano', sky=('#3a1f3d', '#d8643a'), sun='#ffb070',
            far='#5a3a48', far_line='#2e1a26', near='#4a3a3a', near_line='#1e1414',
            fill='#3e3434', fill_dot='#2a2222', fill_light='#5c4c48', edge='#6a5a54', edge_dark='#e0582a'),
    5: dict(name='night', sky=('#101a3c', '#3c4a86'), sun='#f4f0d8',
            far='#2c3466', far_line='#1a1f44', near='#24405a', near_line='#0f1e2e',
            fill='#3a3050', fill_dot='#2a2240', fill_light='#4c4268', edge='#3f7a6a', edge_dark='#1f4a40'),
}


CLOUD = {'volcano': '#6a5058', 'night': '#8a94c0', 'autumn': '#fff6ea'}


def periodic(x, width, terms):
    """Sum of sines whose periods divide the tile width, so the curve wraps seamlessly."""
    return sum(a * math.sin(2 * math.pi * k * x / width + p) for k, a, p in terms)


def ridge_polygon(w, h, base, terms, step=8):
    pts = [(x, base + periodic(x, w, terms)) for x in range(0, w + 1, step)]
    return [(0, h)] + pts + [(w, h)]


def _wrapped(c, contour_fn, x, *args):
    """Draw something near a tile edge on both sides so the tile repeats seamlessly."""
    for dx in (-c.w, 0, c.w):
        contour_fn(x + dx, *args)


def sky(t, r):
    w, h = TILE_W, SKY_H
    c = Canvas(w, h)
    top, bottom = rgb(t['sky'][0]), rgb(t['sky'][1])
    # the gradient is constant along x, so each row is one colour (this keeps the file small)
    for y in range(h):
        col = [top[i] + (bottom[i] - top[i]) * (y / (h - 1.0)) for i in range(3)]
        base = y * w
        c.r[base:base + w] = [col[0]] * w
        c.g[base:base + w] = [col[1]] * w
        c.b[base:base + w] = [col[2]] * w
        c.a[base:base + w] = [1.0] * w
    for i in range(6):
        cx = (i + 0.5) * w / 6 + r.uniform(-120, 120)
        cy = r.uniform(200, 720)
        s = r.uniform(0.7, 1.3)

        def cloud_at(x, cy=cy, s=s):
            blobs = [circle(x - 70 * s, cy + 10 * s, 46 * s), circle(x, cy - 16 * s, 64 * s), circle(x + 78 * s, cy + 6 * s, 50 * s),
                     ellipse(x, cy + 26 * s, 130 * s, 34 * s)]
            c.fill(blobs, rgb(CLOUD.get(t['name'], '#ffffff'), 0.92 if t['name'] != 'night' else 0.35))
        _wrapped(c, cloud_at, cx)
    if t['name'] == 'night':
        for _ in range(220):
            x, y, rad = r.uniform(0, w), r.uniform(0, h * 0.7), r.uniform(1.5, 3.5)
            _wrapped(c, lambda px, y=y, rad=rad: c.fill(circle(px, y, rad), rgb('#ffffff', 0.85)), x)
    if t['name'] == 'volcano':
        for _ in range(120):
            x, y, rad = r.uniform(0, w), r.uniform(0, h), r.uniform(2, 4)
            _wrapped(c, lambda px, y=y, rad=rad: c.fill(circle(px, y, rad), rgb('#ffb060', 0.6)), x)
    if t['name'] == 'snow':
        for _ in range(160):
            x, y, rad = r.uniform(0, w), r.uniform(SKY_STRETCH + 8, h), r.uniform(2, 5)
            _wrapped(c, lambda px, y=y, rad=rad: c.fill(circle(px, y, rad), rgb('#ffffff', 0.7)), x)
    return c


def sun(t):
    """The sun on its own: the sky tiles repeat along x, the sun must not."""
    c = Canvas(SUN_SIZE, SUN_SIZE)
    m = SUN_SIZE / 2
    c.fill(circle(m, m, 190), radial_gradient(m, m, 190, [(0, rgb(t['sun'], 0.55)), (1, rgb(t['sun'], 0.0))]))
    c.fill(circle(m, m, 90), rgb(t['sun']))
    return c


def far_layer(t, r):
    w, h = TILE_W, 600
    c = Canvas(w, h)
    if t['name'] == 'snow':
        # jagged snowy mountains
        peaks = []
        n = 8
        for i in range(n + 1):
            x = i * w / n
            peaks.append((x, 380 + (i % 2) * 60 + (0 if i in (0, n) else r.uniform(-40, 40))))
            if i < n:
                peaks.append((x + w / n / 2, 150 + r.uniform(-40, 60)))
        peaks[-1] = (w, peaks[0][1])
        poly = [(0, h)] + peaks + [(w, h)]
        c.fill(poly, rgb(t['far']))
        for i in range(1, len(peaks) - 1, 2):
            px, py = peaks[i]
            cap = [(px, py), (px + 70, py + 80), (px + 30, py + 70), (px, py + 95), (px - 35, py + 70), (px - 72, py + 82)]
            c.fill(cap, rgb('#ffffff'))
        c.stroke(peaks, 6, rgb(t['far_line']))
    else:
        terms = [(2, 60, 0.3), (3, 35, 1.7), (5, 18, 2.2)]
        poly = ridge_polygon(w, h, 300, terms)
        if t['name'] == 'volcano':
            # two smoking cones with lava running down
            for x0 in (500, 1500):
                cone = [(x0 - 330, 470), (x0 - 70, 120), (x0 + 70, 120), (x0 + 330, 470)]
                c.fill(cone, shade(rgb(t['far']), -0.1))
                c.stroke(cone, 6, rgb(t['far_line']), closed=True)
                c.fill([(x0 - 60, 122), (x0 + 60, 122), (x0 + 20, 300), (x0 - 10, 260)], rgb('#ff7a2a'))
                for k in range(3):
                    c.fill(circle(x0 + 30 * k - 20, 70 - 40 * k, 40 + 12 * k), rgb('#4a3440', 0.6))
        if t['name'] == 'desert':
            # distant mesas behind the dunes
            for x0 in (300, 1200):
                mesa = [(x0, 420), (x0 + 40, 180), (x0 + 260, 180), (x0 + 300, 420)]
                c.fill(mesa, shade(rgb(t['far']), -0.08))
                c.stroke(mesa, 6, rgb(t['far_line']), closed=True)
        c.fill(poly, rgb(t['far']))
        c.stroke(poly[1:-1], 6, rgb(t['far_line']))
    return c


def near_layer(t, r):
    w, h = TILE_W, 500
    c = Canvas(w, h)
    terms = [(3, 45, 0.9), (4, 22, 0.1), (7, 10, 1.3)]
    poly = ridge_polygon(w, h, 260, terms)
    c.fill(poly, rgb(t['near']))
    c.fill(poly, linear_gradient(0, 200, 0, h, [(0, rgb('#ffffff', 0.0)), (1, with_alpha(shade(rgb(t['near']), -0.3), 0.8))]),
           mode='atop')
    c.stroke(poly[1:-1], 7, rgb(t['near_line']))
    for i in range(7):
        x = (i + 0.5) * w / 7 + r.uniform(-80, 80)
        y = 260 + periodic(x, w, terms)

        def prop(px, y=y, s=r.uniform(0.8, 1.2)):
            if t['name'] == 'meadow':
                c.fill([(px - 6 * s, y + 6), (px - 6 * s, y - 50 * s), (px + 6 * s, y - 50 * s), (px + 6 * s, y + 6)], rgb('#7a4a22'))
                crown = [circle(px, y - 80 * s, 38 * s), circle(px - 26 * s, y - 60 * s, 26 * s), circle(px + 26 * s, y - 58 * s, 26 * s)]
                for b in crown:
                    c.stroke(b, 6, rgb(t['near_line']), closed=True)
                c.fill(crown, rgb('#4fa83c'))
                c.fill(circle(px - 10 * s, y - 92 * s, 12 * s), rgb('#7ad05e'))
            elif t['name'] == 'desert':
                cactus = [rounded_rect(px - 12 * s, y - 90 * s, 24 * s, 96 * s, 12 * s),
                          rounded_rect(px - 40 * s, y - 66 * s, 16 * s, 40 * s, 8 * s),
                          rounded_rect(px + 24 * s, y - 76 * s, 16 * s, 44 * s, 8 * s),
                          rounded_rect(px - 40 * s, y - 34 * s, 40 * s, 14 * s, 7 * s),
                          rounded_rect(px, y - 40 * s, 40 * s, 14 * s, 7 * s)]
                for b in cactus:
                    c.stroke(b, 6, rgb('#2f6e2a'), closed=True)
                c.fill(cactus, rgb('#5fae4a'))
            elif t['name'] == 'autumn':
                c.fill([(px - 7 * s, y + 6), (px - 7 * s, y - 56 * s), (px + 7 * s, y - 56 * s), (px + 7 * s, y + 6)], rgb('#5a3418'))
                crown = [circle(px, y - 88 * s, 40 * s), circle(px - 30 * s, y - 64 * s, 28 * s), circle(px + 30 * s, y - 62 * s, 28 * s)]
                for b in crown:
                    c.stroke(b, 6, rgb(t['near_line']), closed=True)
                c.fill(crown, rgb('#e07b24' if r.random() < 0.5 else '#c9452a'))
                c.fill(circle(px - 12 * s, y - 100 * s, 12 * s), rgb('#f6b24a'))
            elif t['name'] == 'volcano':
                spire = [(px - 30 * s, y + 6), (px - 12 * s, y - 110 * s), (px + 4 * s, y - 124 * s), (px + 26 * s, y + 6)]
                c.fill(spire, rgb('#2e2626'))
                c.stroke(spire, 5, rgb(t['near_line']), closed=True)
                c.stroke([(px - 4 * s, y - 90 * s), (px + 6 * s, y - 50 * s), (px - 2 * s, y - 10 * s)], 4, rgb('#ff8a3a'))
            elif t['name'] == 'night':
                # a lantern on a post
                c.fill([(px - 4 * s, y + 6), (px - 4 * s, y - 90 * s), (px + 4 * s, y - 90 * s), (px + 4 * s, y + 6)], rgb('#1a1a26'))
                c.fill(circle(px, y - 100 * s, 34 * s), radial_gradient(px, y - 100 * s, 34 * s,
                       [(0, rgb('#ffe39a', 0.8)), (1, rgb('#ffe39a', 0.0))]))
                c.fill(rounded_rect(px - 10 * s, y - 112 * s, 20 * s, 24 * s, 5 * s), rgb('#ffd66a'))
                c.stroke(rounded_rect(px - 10 * s, y - 112 * s, 20 * s, 24 * s, 5 * s), 4, rgb('#1a1a26'), closed=True)
            else:
                for k in range(3):
                    tri = [(px, y - (120 - k * 30) * s), (px + (40 - k * 4) * s, y - (60 - k * 30) * s),
                           (px - (40 - k * 4) * s, y - (60 - k * 30) * s)]
                    c.fill(tri, rgb('#3f7a5a'))
                    c.stroke(tri, 5, rgb('#24483a'), closed=True)
                    c.fill([(px, tri[0][1]), (px + 16 * s, tri[0][1] + 22 * s), (px - 16 * s, tri[0][1] + 22 * s)], rgb('#ffffff'))
                c.fill([(px - 6 * s, y - 30 * s), (px + 6 * s, y - 30 * s), (px + 6 * s, y + 6), (px - 6 * s, y + 6)], rgb('#6b4424'))
        _wrapped(c, prop, x)
    return c


def ground_fill(t, r):
    w = h = 256
    c = Canvas(w, h, fill=rgb(t['fill']))
    for _ in range(60):
        x, y = r.uniform(0, w), r.uniform(0, h)
        rx, ry = r.uniform(4, 12), r.uniform(3, 8)
        col = rgb(t['fill_dot']) if r.random() < 0.6 else rgb(t['fill_light'])
        for dx in (-w, 0, w):
            for dy in (-h, 0, h):
                c.fill(ellipse(x + dx, y + dy, rx, ry, r.uniform(0, 3)), col)
    return c


def ground_edge(t, r):
    w, h = 256, 64
    c = Canvas(w, h)
    edge, dark = rgb(t['edge']), rgb(t['edge_dark'])
    if t['name'] in ('meadow', 'autumn', 'night'):
        # grass (or leaf) tufts: a scalloped lip whose period divides the width
        pts = [(x, 22 + 6 * math.sin(2 * math.pi * 8 * x / w)) for x in range(0, w + 1, 2)]
        lip = pts + [(w, 52)] + [(x, 44 + 5 * math.sin(2 * math.pi * 16 * x / w + 1)) for x in range(w, -1, -2)]
    elif t['name'] in ('desert', 'volcano'):
        pts = [(x, 24 + 3 * math.sin(2 * math.pi * 4 * x / w)) for x in range(0, w + 1, 2)]
        lip = pts + [(x, 46 + 3 * math.sin(2 * math.pi * 6 * x / w)) for x in range(w, -1, -2)]
    else:
        pts = [(x, 14 + 5 * math.sin(2 * math.pi * 3 * x / w) + 2 * math.sin(2 * math.pi * 7 * x / w)) for x in range(0, w + 1, 2)]
        lip = pts + [(x, 48 + 6 * math.sin(2 * math.pi * 5 * x / w + 0.5)) for x in range(w, -1, -2)]
    c.fill(lip, edge)
    c.fill(lip, linear_gradient(0, 14, 0, 56, [(0, rgb('#ffffff', 0.0)), (0.6, rgb('#ffffff', 0.0)), (1, with_alpha(dark, 1.0))]), mode='atop')
    c.stroke(pts, 5, shade(dark, -0.35))
    return c


# The layers of a theme template: name, sprite, y, parallax x, vertical tile scale.
LAYERS = [('Sky', 'sky', 0.0, 0.0), ('Far', 'far', -1.2, 0.25), ('Near', 'near', -3.2, 0.5)]
SUN_AT = (4.76, 3.82)        # where the theme places its one sun, in the frame of its view
TILE_UNITS = TILE_W / 100.0


def theme_template(n):
    """Sky, far hills and near hills, three tiles each that the backdrop moves along; the sky drawn sliced at
    the height of the whole view, so it grows upward on taller screens; one sun over the sky."""
    layers = []
    order = 0
    for name, sprite, y, parallax in LAYERS:
        renderer = {"type": "SpriteRenderer", "sprite": "BG/Theme%d/%s" % (n, sprite),
                    "sortingLayerName": "Background", "sortingOrder": order}
        if sprite == 'sky':
            renderer.update({"drawMode": "Sliced", "size": [TILE_UNITS, SKY_H / 100.0]})
        tiles = [{"name": "Tile %d" % i,
                  "transform": {"position": [round(TILE_UNITS * (i - 1), 2), 0, 0], "scale": [1, 1 if sprite == 'sky' else 1.0, 1]},
                  "components": [dict(renderer)]} for i in range(3)]
        layers.append({"name": name, "transform": {"position": [0, y, 0]},
                       "components": [{"type": "MoveBackground", "tileWidth": TILE_UNITS, "parallax": [parallax, 0],
                                       "minY": y, "maxY": y}],
                       "children": tiles})
        order += 1
        if sprite == 'sky':
            layers.append({"name": "Sun", "transform": {"position": [SUN_AT[0], SUN_AT[1], 0]},
                           "components": [{"type": "SpriteRenderer", "sprite": "BG/Theme%d/sun" % n,
                                           "sortingLayerName": "Background", "sortingOrder": order}]})
            order += 1
    return {"name": "Theme%d" % n, "children": layers}


def ground_shape(n):
    return {"fillTexture": "BG/Theme%d/ground_fill" % n, "edgeTexture": "BG/Theme%d/ground_edge" % n,
            "fillPixelsPerUnit": 100, "edgeHeight": 0.64, "edgeOffset": 0.25}


def save_json(rel, data, indent):
    path = os.path.join(common._out_root, rel + '.json')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(json.dumps(data, indent=indent) + '\n')


def generate():
    for n, t in THEMES.items():
        r = rng('bg', n)
        d = 'BG/Theme%d/' % n
        save(d + 'sky', sky(t, r), (0, SKY_H - SKY_STRETCH, 0, 0))
        save(d + 'sun', sun(t))
        save(d + 'far', far_layer(t, r))
        save(d + 'near', near_layer(t, r))
        save(d + 'ground_fill', ground_fill(t, r))
        save(d + 'ground_edge', ground_edge(t, r))
        save_json('BG/Theme%d' % n, theme_template(n), 2)
        save_json('BG/Ground %d' % n, ground_shape(n), 2)
