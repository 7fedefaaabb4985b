"""Interface art at the 1920x1080 reference: coins, stars, powerups, panels, buttons, icons, HUD."""
import math

from raster import (Canvas, rgb, shade, with_alpha, linear_gradient, radial_gradient, circle, ellipse,
                    rounded_rect, star, arc_points, transform, rounded_poly)
from common import INK, WHITE, save
import characters
import effects
import pieces

BUTTON_COLOURS = {'green': '#5ccf3a', 'orange': '#ff9d2e', 'blue': '#3fa8ff', 'red': '#ff5050', 'grey': '#a7adb8'}


# ---------------------------------------------------------------- small helpers

def rect(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def glossy(c, contour, colour, width=6, lip=8):
    """A chunky candy-like plate: darker lip below, gradient face, gloss band, outline."""
    lipped = transform(contour, 0, lip)
    c.fill(lipped, shade(colour, -0.35))
    c.stroke(lipped, width, INK, closed=True)
    xs = [p[0] for p in contour]
    ys = [p[1] for p in contour]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    layer = Canvas(c.w, c.h)
    layer.fill(contour, linear_gradient(0, y0, 0, y1, [(0, shade(colour, 0.25)), (1, shade(colour, -0.08))]))
    gloss = rounded_rect(x0 + (x1 - x0) * 0.1, y0 + (y1 - y0) * 0.07, (x1 - x0) * 0.8, (y1 - y0) * 0.3,
                         (y1 - y0) * 0.15)
    layer.fill(gloss, rgb('#ffffff', 0.35), mode='atop')
    c.draw(layer)
    c.stroke(contour, width, INK, closed=True)


def glyph(c, ops, shadow=True, colour=WHITE, width=7):
    """Icon glyph: ops are ('fill', contour), ('line', points, w), ('hole', contour), ('red', points, w)."""
    if shadow:
        for op in ops:
            if op[0] == 'fill':
                c.fill(transform(op[1], 0, 4), rgb('#000000', 0.25))
            elif op[0] in ('line', 'red'):
                c.stroke(transform(op[1], 0, 4), op[2] + width, rgb('#000000', 0.25))
    for op in ops:
        if op[0] == 'fill':
            c.fill(op[1], INK)
            c.stroke(op[1], width, INK, closed=True)
        elif op[0] in ('line', 'red'):
            c.stroke(op[1], op[2] + width, INK)
    for op in ops:
        if op[0] == 'fill':
            c.fill(op[1], colour)
        elif op[0] == 'line':
            c.stroke(op[1], op[2], colour)
        elif op[0] == 'red':
            c.stroke(op[1], op[2], rgb('#ff4a3a'))
        elif op[0] == 'hole':
            c.fill(op[1], INK)


# ---------------------------------------------------------------- icons (96 x 96)

def _speaker():
    return [('fill', [(14, 36), (30, 36), (50, 18), (50, 78), (30, 60), (14, 60)])]


def _note():
    return [('fill', ellipse(26, 68, 12, 9, -0.4)), ('fill', ellipse(64, 60, 12, 9, -0.4)),
            ('line', [(36, 66), (36, 22), (74, 14), (74, 58)], 8), ('line', [(36, 28), (74, 20)], 10)]


def icon_ops(name):
    if name == 'play':
        return [('fill', rounded_poly([(30, 16), (80, 48), (30, 80)], 8))]
    if name == 'pause':
        return [('fill', rounded_rect(24, 18, 16, 60, 6)), ('fill', rounded_rect(56, 18, 16, 60, 6))]
    if name == 'replay':
        arc = arc_points(48, 50, 27, 27, -2.4, 2.9)
        return [('line', arc, 12), ('fill', [(10, 30), (34, 14), (38, 42)])]
    if name == 'home':
        return [('fill', rounded_poly([(48, 10), (88, 46), (76, 46), (76, 84), (20, 84), (20, 46), (8, 46)], 4)),
                ('hole', rounded_rect(40, 56, 16, 28, 4))]
    if name in ('next', 'back'):
        ops = [('fill', rounded_poly([(12, 38), (50, 38), (50, 18), (86, 48), (50, 78), (50, 58), (12, 58)], 4))]
        if name == 'back':
            ops = [('fill', [(96 - x, y) for x, y in ops[0][1]])]
        return ops
    if name == 'settings':
        teeth = []
        for i in range(16):
            a = i * math.pi / 8
            r = 40 if i % 2 == 0 else 30
            teeth.append((48 + math.cos(a - 0.12) * r, 48 + math.sin(a - 0.12) * r))
            teeth.append((48 + math.cos(a + 0.12) * r, 48 + math.sin(a + 0.12) * r))
        return [('fill', teeth), ('hole', circle(48, 48, 12))]
    if name == 'music_on':
        return _note()
    if name == 'music_off':
        return _note() + [('red', [(14, 14), (82, 82)], 9)]
    if name == 'sound_on':
        return _speaker() + [('line', arc_points(50, 48, 16, 16, -0.9, 0.9), 7),
                             ('line', arc_points(50, 48, 32, 32, -0.9, 0.9), 7)]
    if name == 'sound_off':
        return _speaker() + [('red', [(62, 34), (86, 62)], 8), ('red', [(86, 34), (62, 62)], 8)]
    if name == 'vibration':
        return [('fill', rounded_rect(32, 12, 32, 72, 8)), ('hole', rounded_rect(38, 20, 20, 50, 3)),
                ('line', [(20, 28), (12, 38), (20, 48), (12, 58), (20, 68)], 5),
                ('line', [(76, 28), (84, 38), (76, 48), (84, 58), (76, 68)], 5)]
    if name == 'lock':
        return [('line', [(32, 46)] + arc_points(48, 34, 16, 18, math.pi, 2 * math.pi) + [(64, 46)], 10),
                ('fill', rounded_rect(20, 42, 56, 42, 10)), ('hole', circle(48, 58, 6)),
                ('hole', [(45, 60), (51, 60), (53, 74), (43, 74)])]
    if name == 'shop':
        return [('line', [(34, 36)] + arc_points(48, 34, 14, 16, math.pi, 2 * math.pi) + [(62, 36)], 8),
                ('fill', rounded_poly([(16, 34), (80, 34), (74, 86), (22, 86)], 8))]
    if name == 'spin':
        ops = [('fill', circle(48, 48, 38))]
        for i in range(4):
            a = i * math.pi / 4
            ops.append(('hole', transform(rect(-2.5, -32, 5, 64), 48, 48, a)))
        ops.append(('hole', circle(48, 48, 8)))
        return ops
    if name == 'gift':
        return [('fill', rounded_rect(14, 40, 68, 44, 6)), ('fill', rounded_rect(10, 28, 76, 16, 5)),
                ('hole', rect(44, 28, 8, 56)),
                ('line', [(48, 28), (30, 12), (24, 24), (48, 28)], 6), ('line', [(48, 28), (66, 12), (72, 24), (48, 28)], 6)]
    if name == 'quest':
        return [('fill', rounded_rect(18, 14, 60, 72, 8)), ('hole', rounded_rect(36, 8, 24, 12, 4)),
                ('hole', rect(30, 36, 36, 5)), ('hole', rect(30, 50, 36, 5)), ('hole', rect(30, 64, 24, 5))]
    if name == 'close':
        return [('line', [(22, 22), (74, 74)], 14), ('line', [(74, 22), (22, 74)], 14)]
    if name == 'ad':
        return [('fill', rounded_rect(8, 24, 60, 48, 10)), ('fill', [(64, 48), (90, 28), (90, 68)]),
                ('hole', [(30, 36), (50, 48), (30, 60)])]
    if name == 'fast_forward':
        return [('fill', rounded_poly([(10, 20), (48, 48), (10, 76)], 6)), ('fill', rounded_poly([(46, 20), (84, 48), (46, 76)], 6))]
    if name == 'check':
        return [('line', [(18, 50), (40, 70), (80, 26)], 14)]
    if name == 'plus':
        return [('line', [(48, 16), (48, 80)], 16), ('line', [(16, 48), (80, 48)], 16)]
    raise KeyError(name)


ICONS = ['play', 'pause', 'replay', 'home', 'next', 'back', 'settings', 'music_on', 'music_off', 'sound_on',
         'sound_off', 'vibration', 'lock', 'shop', 'spin', 'gift', 'quest', 'close', 'ad', 'fast_forward', 'check', 'plus']


def icon(name):
    c = Canvas(96, 96)
    glyph(c, icon_ops(name))
    return c


# ---------------------------------------------------------------- coins, stars

def coin(size=96):
    c = Canvas(size, size)
    k = size / 96.0
    cx = cy = size / 2
    edge = circle(cx, cy + 3 * k, 42 * k)
    c.fill(edge, rgb('#c98a12'))
    c.stroke(edge, 5 * k, INK, closed=True)
    face_ = circle(cx, cy, 42 * k)
    c.fill(face_, radial_gradient(cx - 12 * k, cy - 14 * k, 60 * k, [(0, rgb('#fff3a0')), (0.6, rgb('#ffc928')), (1, rgb('#e89a10'))]))
    c.stroke(circle(cx, cy, 31 * k), 4 * k, rgb('#e39512'), closed=True)
    s = star(cx, cy + 1 * k, 20 * k, 9 * k)
    c.fill(s, rgb('#ffe56a'))
    c.stroke(s, 3 * k, rgb('#c07a08'), closed=True)
    c.stroke(face_, 5 * k, INK, closed=True)
    return c


def coin_stack():
    c = Canvas(160, 128)
    one = coin(72)
    for dx, dy in ((20, 44), (68, 44), (44, 12), (44, 34)):
        c.draw(one, dx, dy)
    return c


def star_icon(size, on):
    c = Canvas(size, size)
    k = size / 128.0
    s = rounded_poly(star(64 * k, 68 * k, 60 * k, 28 * k), 7 * k)
    if on:
        c.fill(transform(s, 0, 5 * k), rgb('#d9820a'))
        c.stroke(transform(s, 0, 5 * k), 6 * k, INK, closed=True)
        layer = Canvas(size, size)
        layer.fill(s, linear_gradient(0, 10 * k, 0, 120 * k, [(0, rgb('#fff27a')), (0.5, rgb('#ffc928')), (1, rgb('#ff9d1c'))]))
        layer.fill(rounded_poly(star(58 * k, 58 * k, 28 * k, 12 * k), 4 * k), rgb('#ffffff', 0.35), mode='atop')
        c.draw(layer)
    else:
        c.fill(transform(s, 0, 5 * k), rgb('#4b5166'))
        c.stroke(transform(s, 0, 5 * k), 6 * k, INK, closed=True)
        c.fill(s, rgb('#7d86a3'))
    c.stroke(s, 6 * k, INK, closed=True)
    return c


# ---------------------------------------------------------------- buttons, panels

# Nine-slice borders (left, bottom, right, top px): the rounded corners, outlines and the plate's lip stay
# crisp at any size; only the flat middle stretches.
PANEL_BORDER = (72, 72, 72, 72)
INNER_BORDER = (40, 40, 40, 40)
RIBBON_BORDER = (110, 0, 110, 0)       # three-slice: the tails keep their size, the band stretches
WIDE_BORDER = (64, 70, 64, 60)
ROUND_BORDER = (76, 84, 76, 80)       # a round plate drawn wider becomes a pill

def button_round(colour):
    c = Canvas(160, 168)
    glossy(c, circle(80, 78, 70), rgb(colour), 7, 9)
    return c


def button_wide(colour):
    c = Canvas(360, 148)
    glossy(c, rounded_rect(8, 8, 344, 122, 48), rgb(colour), 7, 10)
    return c


def tab(on):
    c = Canvas(240, 104)
    shape = rounded_rect(6, 6, 228, 120, 30)
    col = rgb('#ffcf5a') if on else rgb('#c9a679')
    c.fill(shape, linear_gradient(0, 6, 0, 104, [(0, shade(col, 0.2)), (1, shade(col, -0.1))]))
    c.stroke(shape, 7, INK, closed=True)
    return c


def panel(fill_hex, border_hex):
    c = Canvas(256, 256)
    outer = rounded_rect(6, 6, 244, 244, 52)
    c.fill(outer, linear_gradient(0, 6, 0, 250, [(0, shade(rgb(border_hex), 0.25)), (1, shade(rgb(border_hex), -0.15))]))
    inner = rounded_rect(24, 24, 208, 208, 36)
    c.fill(inner, linear_gradient(0, 24, 0, 232, [(0, shade(rgb(fill_hex), 0.08)), (1, shade(rgb(fill_hex), -0.06))]))
    c.stroke(inner, 4, with_alpha(shade(rgb(border_hex), -0.4), 0.8), closed=True)
    c.stroke(outer, 7, INK, closed=True)
    return c


def panel_inner():
    c = Canvas(128, 128)
    shape = rounded_rect(4, 4, 120, 120, 26)
    c.fill(shape, rgb('#f2dfb8'))
    c.stroke(transform(rounded_rect(4, 4, 120, 120, 26), 0, 3), 6, rgb('#c9a56e', 0.8), closed=True, mode='atop')
    c.stroke(shape, 4, rgb('#b08850'), closed=True)
    return c


def ribbon():
    c = Canvas(512, 136)
    red = rgb('#e8403a')
    for sx in (0, 1):
        tail = [(8, 40), (96, 40), (96, 112), (8, 112), (34, 76)]
        if sx:
            tail = [(512 - x, y) for x, y in tail]
        c.fill(tail, shade(red, -0.3))
        c.stroke(tail, 6, INK, closed=True)
    band = rounded_rect(56, 16, 400, 92, 18)
    glossy(c, band, red, 7, 8)
    return c


def overlay():
    return Canvas(8, 8, fill=rgb('#000000', 0.6))


def level_button(state):
    c = Canvas(160, 168)
    col = {'open': '#3fa8ff', 'current': '#ff9d2e', 'locked': '#9aa1b0', 'hard': '#b04adf'}[state]
    if state == 'current':
        c.fill(circle(80, 80, 80), radial_gradient(80, 80, 80, [(0, rgb('#fff27a', 0.7)), (1, rgb('#fff27a', 0.0))]))
    glossy(c, rounded_rect(14, 12, 132, 132, 34), rgb(col), 7, 10)
    if state == 'locked':
        lock = Canvas(96, 96)
        glyph(lock, icon_ops('lock'), shadow=False)
        c.draw(lock, 32, 30)
    return c


def star_bar(fill):
    c = Canvas(420, 56)
    shape = rounded_rect(4, 4, 412, 48, 24)
    if fill:
        c.fill(shape, linear_gradient(0, 4, 0, 52, [(0, rgb('#fff27a')), (0.5, rgb('#ffc928')), (1, rgb('#ff9d1c'))]))
        c.fill(rounded_rect(20, 10, 380, 10, 5), rgb('#ffffff', 0.45))
    else:
        c.fill(shape, rgb('#2b2f45', 0.85))
        c.stroke(shape, 6, INK, closed=True)
    return c


def slider_handle():
    c = Canvas(72, 72)
    glossy(c, circle(36, 33, 28), rgb('#ffffff'), 5, 5)
    return c


def badge():
    c = Canvas(44, 44)
    c.fill(circle(22, 22, 18), rgb('#ff3b3b'))
    c.stroke(circle(22, 22, 18), 4, INK, closed=True)
    c.fill(rounded_rect(19, 10, 6, 16, 3), WHITE)
    c.fill(circle(22, 32, 3.2), WHITE)
    return c


def hud_counter(kind):
    c = Canvas(220, 100)
    pill = rounded_rect(34, 20, 180, 64, 32)
    c.fill(pill, rgb('#1e2238', 0.78))
    c.stroke(pill, 5, INK, closed=True)
    if kind == 'enemy':
        head = characters.draw_enemy('green', 'idle')
    else:
        head = characters.draw_friend('a', 'idle')
        cage = pieces.draw_cage(0).scaled_to(head.w, head.h)
        head.draw(cage)
    head = head.scaled_to(96, 96)
    c.draw(head, 2, 2)
    return c


def hud_frame(size):
    c = Canvas(size, size)
    ring = circle(size / 2, size / 2, size / 2 - 6)
    c.fill(ring, rgb('#ffffff', 0.75))
    c.stroke(ring, 8, rgb('#ffcf5a'), closed=True)
    c.stroke(ring, 3, INK, closed=True)
    return c


def powerup_icon(kind):
    c = Canvas(160, 160)
    plate = {'StrengthPotion': '#ff7eb6', 'TNT': '#ff9d2e', 'ChillingCloud': '#5fc8ff', 'EarthQuake': '#b5793b',
             'Rain': '#ffd93a'}[kind]
    glossy(c, circle(80, 76, 68), rgb(plate), 7, 8)
    if kind == 'StrengthPotion':
        c.draw(effects.potion_bottle(104), 28, 22)
    elif kind == 'TNT':
        c.draw(effects.tnt(0).scaled_to(92, 92), 34, 30)
    elif kind == 'ChillingCloud':
        c.draw(effects.cloud(True).scaled_to(124, 88), 18, 34)
    elif kind == 'EarthQuake':
        ground = rounded_rect(26, 70, 108, 44, 10)
        c.fill(ground, rgb('#8a5a2c'))
        c.fill(rounded_rect(26, 66, 108, 16, 8), rgb('#6cc04a'))
        c.stroke(ground, 5, INK, closed=True)
        c.stroke([(70, 70), (82, 84), (74, 96), (88, 112)], 5, INK)
        for sx in (-1, 1):
            for k in range(2):
                x = 80 + sx * (30 + k * 14)
                c.stroke([(x, 26 + k * 8), (x + sx * 6, 38 + k * 8), (x, 50 + k * 8)], 5, WHITE)
    elif kind == 'Rain':
        b = effects.banana()
        for dx, dy in ((22, 40), (76, 28), (50, 72)):
            c.draw(b, dx, dy)
    return c


def spin_wheel():
    S = 720
    c = Canvas(S, S)
    cx = cy = S / 2
    R = 340
    cols = ['#ff5050', '#ffd93a', '#3fa8ff', '#5ccf3a', '#ff9d2e', '#b46bff', '#ff7eb6', '#5fd3c8']
    for i, col in enumerate(cols):
        a0, a1 = i * math.pi / 4 - math.pi / 2 - math.pi / 8, (i + 1) * math.pi / 4 - math.pi / 2 - math.pi / 8
        seg = [(cx, cy)] + arc_points(cx, cy, R - 20, R - 20, a0, a1)
        c.fill(seg, rgb(col))
        c.stroke([(cx, cy), (cx + math.cos(a0) * (R - 20), cy + math.sin(a0) * (R - 20))], 6, rgb('#ffffff', 0.9))
    c.stroke(circle(cx, cy, R - 10), 26, rgb('#ffcf5a'), closed=True)
    for i in range(16):
        a = i * math.pi / 8
        c.fill(circle(cx + math.cos(a) * (R - 10), cy + math.sin(a) * (R - 10), 7), WHITE)
    c.stroke(circle(cx, cy, R + 4), 8, INK, closed=True)
    c.stroke(circle(cx, cy, R - 24), 5, INK, closed=True)
    return c


def spin_pointer():
    c = Canvas(100, 130)
    p = rounded_poly([(50, 122), (14, 40), (86, 40)], 8)
    c.fill(circle(50, 42, 34), rgb('#ff4a3a'))
    c.fill(p, rgb('#ff4a3a'))
    c.stroke(p, 6, INK, closed=True)
    c.stroke(circle(50, 42, 34), 6, INK, closed=True)
    c.fill(circle(50, 42, 28), rgb('#ff4a3a'))
    c.fill([(24, 44), (76, 44), (50, 110)], rgb('#ff4a3a'))
    c.fill(circle(50, 42, 12), WHITE)
    return c


def generate():
    save('UI/Coins/coin', coin(96))
    save('UI/Coins/coin_small', coin(48))
    save('UI/Coins/coin_stack', coin_stack())
    save('UI/Stars/star_on', star_icon(128, True))
    save('UI/Stars/star_off', star_icon(128, False))
    save('UI/Stars/star_small_on', star_icon(48, True))
    save('UI/Stars/star_small_off', star_icon(48, False))
    for kind in ('StrengthPotion', 'TNT', 'ChillingCloud', 'EarthQuake', 'Rain'):
        save('UI/Powerups/' + kind, powerup_icon(kind))
    save('UI/Panels/panel', panel('#fff4dc', '#ffb84a'), PANEL_BORDER)
    save('UI/Panels/panel_dark', panel('#34416e', '#1f2a4d'), PANEL_BORDER)
    save('UI/Panels/panel_inner', panel_inner(), INNER_BORDER)
    save('UI/Panels/ribbon', ribbon(), RIBBON_BORDER)
    save('UI/Panels/overlay', overlay())
    # Copies that the quest panel draws nine-sliced (borders in their .sprite.json beside them).
    save('UI/Quest/window', panel('#fff4dc', '#ffb84a'), PANEL_BORDER)
    save('UI/Quest/plate', panel_inner(), INNER_BORDER)
    for name, col in BUTTON_COLOURS.items():
        save('UI/Buttons/%s_round' % name, button_round(col), ROUND_BORDER)
        save('UI/Buttons/%s_wide' % name, button_wide(col), WIDE_BORDER)
    save('UI/Buttons/tab_on', tab(True))
    save('UI/Buttons/tab_off', tab(False))
    for name in ICONS:
        save('UI/Icons/' + name, icon(name))
    for state in ('open', 'current', 'locked', 'hard'):
        save('UI/Level/level_button' + ('' if state == 'open' else '_' + state), level_button(state))
    save('UI/HUD/star_bar_bg', star_bar(False))
    save('UI/HUD/star_bar_fill', star_bar(True))
    save('UI/HUD/counter_enemy', hud_counter('enemy'))
    save('UI/HUD/counter_friend', hud_counter('friend'))
    save('UI/HUD/frame', hud_frame(130))
    save('UI/HUD/frame_small', hud_frame(90))
    save('UI/Slider/bar', _slider_bar(False))
    save('UI/Slider/fill', _slider_bar(True))
    save('UI/Slider/handle', slider_handle())
    save('UI/Misc/badge', badge())
    save('UI/Spin/wheel', spin_wheel())
    save('UI/Spin/pointer', spin_pointer())


def _slider_bar(fill):
    c = Canvas(520, 40)
    shape = rounded_rect(4, 6, 512, 28, 14)
    if fill:
        c.fill(shape, linear_gradient(0, 6, 0, 34, [(0, rgb('#8ef06a')), (1, rgb('#3fae2a'))]))
    else:
        c.fill(shape, rgb('#2b2f45', 0.85))
        c.stroke(shape, 5, INK, closed=True)
    return c
