"""Structure pieces (wood, stone, glass) with their damage stages, debris and the friend cage."""
import math

from raster import (Canvas, rgb, with_alpha, linear_gradient, circle, ellipse, rounded_rect, transform)
from common import save, rng

MATERIALS = {
    'Wood': dict(base=rgb('#d08c45'), outline=rgb('#4a2810'), grain=rgb('#8f5424'),
                 light=rgb('#f4c585'), dark=rgb('#9c5a26'), crack=rgb('#2e1708'),
                 crack_light=rgb('#f6cf98'), width=4.0, alpha=1.0),
    'Stone': dict(base=rgb('#9aa3ad'), outline=rgb('#2b3036'), grain=rgb('#6f7782'),
                  light=rgb('#dfe5ea'), dark=rgb('#626a74'), crack=rgb('#23272c'),
                  crack_light=rgb('#d5dbe0'), width=4.0, alpha=1.0),
    'Glass': dict(base=rgb('#9de8fb'), outline=rgb('#2a86b0'), grain=rgb('#ffffff'),
                  light=rgb('#ffffff'), dark=rgb('#58bedf'), crack=rgb('#1f6f96'),
                  crack_light=rgb('#ffffff'), width=3.5, alpha=0.58),
}

# name -> (width px, height px, kind)
SHAPES = {
    'block': (100, 100, 'rect'),
    'plank2': (200, 25, 'rect'),
    'plank4': (400, 25, 'rect'),
    'triangle': (100, 100, 'tri'),
    'triangle_right': (100, 100, 'rtri'),
    'circle': (100, 100, 'circle'),
}

STAGES = 3


def outline_of(kind, w, h, inset):
    i = inset
    if kind == 'rect':
        r = min(w, h) * 0.12
        return rounded_rect(i, i, w - 2 * i, h - 2 * i, r)
    if kind == 'tri':
        return [(w / 2.0, i * 1.6), (w - i, h - i), (i, h - i)]
    if kind == 'rtri':
        return [(i, i), (w - i, h - i), (i, h - i)]
    return circle(w / 2.0, h / 2.0, w / 2.0 - i)


def _texture(layer, mat_name, m, kind, w, h, r):
    """Material surface detail, painted atop the base fill."""
    if mat_name == 'Wood':
        horizontal = w >= h
        length, across = (w, h) if horizontal else (h, w)
        lines = max(2, int(across / 14))
        for j in range(lines):
            off = across * (j + 0.5) / lines + r.uniform(-2, 2)
            amp = r.uniform(0.8, 2.2) if across < 40 else r.uniform(1.5, 4.0)
            ph = r.uniform(0, 6.28)
            freq = r.uniform(1.0, 2.2) * 2 * math.pi / length
            pts = []
            t0 = r.uniform(0, length * 0.25)
            t1 = length - r.uniform(0, length * 0.25)
            steps = max(6, int((t1 - t0) / 6))
            for s in range(steps + 1):
                t = t0 + (t1 - t0) * s / steps
                o = off + amp * math.sin(ph + t * freq)
                pts.append((t, o) if horizontal else (o, t))
            layer.stroke(pts, 2.0 if across < 40 else 2.6, with_alpha(m['grain'], 0.75), mode='atop')
        if across >= 40:  # knots on blocks and circles
            for _ in range(2):
                kx, ky = r.uniform(w * 0.25, w * 0.75), r.uniform(h * 0.25, h * 0.75)
                layer.fill(ellipse(kx, ky, 6, 4), with_alpha(m['grain'], 0.8), mode='atop')
                layer.stroke(ellipse(kx, ky, 9, 6.5), 1.6, with_alpha(m['grain'], 0.6), closed=True, mode='atop')
    elif mat_name == 'Stone':
        count = int(w * h / 180)
        for _ in range(count):
            x, y = r.uniform(0, w), r.uniform(0, h)
            rad = r.uniform(1.0, 2.6)
            c = m['dark'] if r.random() < 0.6 else m['light']
            layer.fill(circle(x, y, rad), with_alpha(c, r.uniform(0.45, 0.8)), mode='atop')
    else:  # glass: diagonal streaks of light
        for off, wd, a in ((0.22, 0.10, 0.75), (0.36, 0.04, 0.6), (0.70, 0.06, 0.45)):
            if w >= h:
                x = w * off
                poly = [(x, 0), (x + h * 0.6 + w * wd, 0), (x + w * wd, h), (x - h * 0.6, h)]
                if h < 40:
                    poly = [(x, 0), (x + 14 + w * wd * 0.4, 0), (x + w * wd * 0.4, h), (x - 14, h)]
            else:
                y = h * off
                poly = [(0, y + w * 0.6), (0, y + w * 0.6 + h * wd), (w, y + h * wd), (w, y)]
            layer.fill(poly, with_alpha(m['light'], a), mode='atop')


def _cracks(layer, m, kind, w, h, stage, r, mat_name):
    """Jagged cracks radiating from a hit point; more and longer at stage 2."""
    if stage == 0:
        return
    size = min(w, h)
    cx, cy = r.uniform(w * 0.35, w * 0.65), r.uniform(h * 0.3, h * 0.7)
    count = 3 if stage == 1 else 6
    reach = (0.42 if stage == 1 else 0.75) * max(w, h) if max(w, h) <= 100 else (0.18 if stage == 1 else 0.3) * w
    width = max(1.6, size * (0.03 if stage == 1 else 0.045))
    if h < 40:
        width = 1.8 if stage == 1 else 2.4
        reach = w * (0.12 if stage == 1 else 0.22)
    for k in range(count):
        ang = 2 * math.pi * k / count + r.uniform(-0.5, 0.5)
        pts = [(cx, cy)]
        x, y = cx, cy
        seg = reach / 4.0
        for _ in range(4):
            ang += r.uniform(-0.45, 0.45)
            x += math.cos(ang) * seg
            y += math.sin(ang) * seg * (0.35 if h < 40 else 1.0)
            pts.append((x, y))
        # a light edge under the dark crack makes it read as a split, not a drawn line
        layer.stroke(transform(pts, 1.2, 1.4), width, with_alpha(m['crack_light'], 0.8), mode='atop')
        layer.stroke(pts, width, with_alpha(m['crack'], 0.95), mode='atop')
        if stage == 2 and len(pts) > 2:
            bx, by = pts[2]
            b_ang = ang + r.choice((-1, 1)) * 1.0
            layer.stroke([(bx, by), (bx + math.cos(b_ang) * seg, by + math.sin(b_ang) * seg * (0.35 if h < 40 else 1))],
                         width * 0.7, with_alpha(m['crack'], 0.95), mode='atop')
    if stage == 2 and mat_name != 'Glass':
        # a few chips knocked out of the surface
        for _ in range(3 if h >= 40 else 2):
            px, py = r.uniform(w * 0.15, w * 0.85), r.uniform(h * 0.2, h * 0.8)
            s = r.uniform(3, 6) if h >= 40 else 3
            chip = [(px - s, py - s * 0.6), (px + s * 0.8, py - s), (px + s, py + s * 0.7), (px - s * 0.5, py + s)]
            layer.fill(chip, with_alpha(m['dark'], 0.9), mode='atop')
            layer.stroke(chip, 1.2, with_alpha(m['crack'], 0.8), closed=True, mode='atop')


def draw_piece(mat_name, shape_name, stage):
    w, h, kind = SHAPES[shape_name]
    m = MATERIALS[mat_name]
    r = rng('piece', mat_name, shape_name)
    r_crack = rng('crack', mat_name, shape_name)
    ow = m['width'] if h >= 40 else 3.0
    contour = outline_of(kind, w, h, ow / 2.0 + 0.5)
    layer = Canvas(w, h)
    layer.fill(contour, with_alpha(m['base'], m['alpha']))
    # vertical light: lighter top, darker bottom
    layer.fill(contour, linear_gradient(0, 0, 0, h, [(0, with_alpha(m['light'], 0.35)), (0.5, with_alpha(m['light'], 0.0)),
                                                     (1, with_alpha(m['dark'], 0.45))]), mode='atop')
    _texture(layer, mat_name, m, kind, w, h, r)
    bevel = max(3.0, min(w, h) * 0.16) if h >= 40 else 3.0
    layer.stroke(contour, bevel * 2, linear_gradient(0, 0, w * 0.3, h, [
        (0.0, with_alpha(m['light'], 0.7)), (0.5, with_alpha(m['light'], 0.0)),
        (0.55, with_alpha(m['dark'], 0.0)), (1.0, with_alpha(m['dark'], 0.75))]), closed=True, mode='atop')
    if mat_name == 'Wood' and kind == 'rect' and h >= 40:
        # a crate-like inner frame so blocks read as carpentry
        fi = bevel + 3
        layer.stroke(rounded_rect(fi, fi, w - 2 * fi, h - 2 * fi, 6), 2.2, with_alpha(m['grain'], 0.85),
                     closed=True, mode='atop')
    if mat_name == 'Stone' and kind == 'rect' and h >= 40:
        fi = bevel + 2
        layer.stroke(rounded_rect(fi, fi, w - 2 * fi, h - 2 * fi, 5), 2.0, with_alpha(m['dark'], 0.6),
                     closed=True, mode='atop')
    _cracks(layer, m, kind, w, h, stage, r_crack, mat_name)
    out = Canvas(w, h)
    out.draw(layer)
    out.stroke(contour, ow, m['outline'], closed=True)
    return out


def draw_debris(mat_name, index):
    m = MATERIALS[mat_name]
    r = rng('debris', mat_name, index)
    size = (40, 40)
    c = Canvas(*size)
    cx, cy = 20, 20
    if mat_name == 'Wood':
        L, T = r.uniform(26, 34), r.uniform(7, 11)
        ang = r.uniform(-0.6, 0.6)
        pts = [(-L / 2, -T / 2), (L / 2 - 4, -T / 2 - 1), (L / 2, 0), (L / 2 - 6, T / 2), (-L / 2 + 3, T / 2 + 1), (-L / 2 - 2, 1)]
    elif mat_name == 'Stone':
        n = 6
        pts = []
        for i in range(n):
            a = 2 * math.pi * i / n + r.uniform(-0.3, 0.3)
            rr = r.uniform(9, 14)
            pts.append((math.cos(a) * rr, math.sin(a) * rr))
        ang = 0
    else:
        pts = [(0, -15), (r.uniform(7, 11), r.uniform(6, 12)), (r.uniform(-11, -6), r.uniform(4, 10))]
        ang = r.uniform(-1, 1)
    pts = transform(pts, cx, cy, ang)
    layer = Canvas(*size)
    layer.fill(pts, with_alpha(m['base'], max(m['alpha'], 0.7)))
    layer.fill(pts, linear_gradient(0, 8, 0, 32, [(0, with_alpha(m['light'], 0.5)), (1, with_alpha(m['dark'], 0.6))]),
               mode='atop')
    c.draw(layer)
    c.stroke(pts, 2.5, m['outline'], closed=True)
    return c


def draw_cage(stage):
    """The friend's cage: a frame with bars, transparent between the bars so the captive shows."""
    w, h = 100, 100
    c = Canvas(w, h)
    metal = rgb('#c2c9d3')
    ink = rgb('#272a33')
    rc = rng('cagecrack')
    bars = []
    for i in range(5):
        x = 16 + i * 17
        bend = 0.0
        if stage >= 1 and i in (1, 3):
            bend = (4 if i == 1 else -3) * stage
        if stage == 2 and i == 2:
            bars.append([(x, 14), (x + 2, 40)])  # a broken bar
            bars.append([(x + 3, 62), (x, 88)])
            continue
        bars.append([(x, 14), (x + bend, 50), (x, 88)])
    for b in bars:
        c.stroke(b, 7.5, ink)
    for b in bars:
        c.stroke(b, 4.0, metal)
        c.stroke(transform(b, -1, 0), 1.4, rgb('#ffffff', 0.8))
    # top and bottom rails
    for y, hh in ((6, 12), (84, 12)):
        rr = rounded_rect(4, y, 92, hh, 5)
        c.fill(rr, rgb('#8d5a2e'))
        c.fill(rounded_rect(6, y + 1, 88, hh * 0.4, 3), rgb('#c08550', 0.9))
        c.stroke(rr, 3.5, ink, closed=True)
    # padlock
    lock = rounded_rect(40, 54, 20, 16, 4)
    c.stroke([(44, 56), (44, 48), (50, 44), (56, 48), (56, 56)], 5.5, ink)
    c.stroke([(44, 56), (44, 48), (50, 44), (56, 48), (56, 56)], 2.5, rgb('#b7bcc6'))
    c.fill(lock, rgb('#f2c230'))
    c.stroke(lock, 3, ink, closed=True)
    c.fill(circle(50, 61, 2.4), ink)
    if stage >= 1:
        for k in range(stage * 2):
            x0, y0 = rc.uniform(10, 90), rc.choice((10, 88))
            pts = [(x0, y0), (x0 + rc.uniform(-5, 5), y0 + rc.uniform(-4, 4)), (x0 + rc.uniform(-8, 8), y0 + rc.uniform(-5, 5))]
            c.stroke(pts, 1.8, ink)
    return c


def generate():
    for mat in MATERIALS:
        for shape in SHAPES:
            for stage in range(STAGES):
                save('Sprites/Pieces/%s/%s_%d' % (mat, shape, stage), draw_piece(mat, shape, stage))
        for i in range(3):
            save('Sprites/Pieces/%s/debris_%d' % (mat, i), draw_debris(mat, i))
    for stage in range(STAGES):
        save('Sprites/Characters/Friend/cage_%d' % stage, draw_cage(stage))
