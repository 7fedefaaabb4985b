"""The first-run story: three comic pages composed from the game's own generated art.

Each page is one picture (UI/Comic/page1, page2 with page2_animation, page3) drawn by the interface
skeletons UI/Comic/ComicPage1..3. The characters, cages, launcher and backdrops are read back from the
PNGs the other groups wrote, so run this after them (generate.py orders it last).
"""
import os
import struct
import zlib

import common
from common import INK, save
from raster import Canvas, rgb, rounded_rect, rect, linear_gradient, ellipse

PAGE_W = 1600
STRIP_H = 500
FULL_H = 960
BORDER = 14


def load_png(rel):
    """Reads an 8-bit RGBA PNG written by raster.write_png (non-interlaced) into a Canvas."""
    with open(os.path.join(common._out_root, rel + '.png'), 'rb') as f:
        data = f.read()
    pos, idat, w, h = 8, b'', 0, 0
    while pos < len(data):
        length, tag = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if tag == b'IHDR':
            w, h, depth, colour = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and colour == 6, rel + ': only 8-bit RGBA is read'
        elif tag == b'IDAT':
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = w * 4
    prev = bytearray(stride)
    c = Canvas(w, h)
    for y in range(h):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = prev[i]
            ul = prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 255
            elif kind == 4:
                p = left + up - ul
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - ul)
                pred = left if pa <= pb and pa <= pc else (up if pb <= pc else ul)
                line[i] = (line[i] + pred) & 255
        for x in range(w):
            o = x * 4
            a = line[o + 3] / 255.0
            k = y * w + x
            c.r[k], c.g[k], c.b[k], c.a[k] = line[o] / 255.0 * a, line[o + 1] / 255.0 * a, line[o + 2] / 255.0 * a, a
        prev = line
    return c


def put(page, rel, cx, cy, scale=1.0):
    """Draws a sprite centred at (cx, cy)."""
    s = load_png(rel)
    if scale != 1.0:
        s = s.scaled_to(max(1, int(s.w * scale)), max(1, int(s.h * scale)))
    page.draw(s, int(cx - s.w / 2), int(cy - s.h / 2))


def frame(h, sky_top, sky_bottom, ground):
    """A comic panel: sky, a hill along the bottom, a bold ink border."""
    page = Canvas(PAGE_W, h)
    inner = rounded_rect(BORDER, BORDER, PAGE_W - 2 * BORDER, h - 2 * BORDER, 26)
    page.fill([inner], linear_gradient(0, 0, 0, h, [(0, rgb(sky_top)), (1, rgb(sky_bottom))]))
    page.fill([ellipse(PAGE_W * 0.5, h + h * 0.55, PAGE_W * 0.85, h * 0.85)], rgb(ground), clip=page.mask([inner]))
    return page, inner


def finish(page, inner):
    page.stroke(inner, BORDER, INK, closed=True)
    return page


def page1():
    page, inner = frame(STRIP_H, '#6cc8ff', '#e2f6ff', '#63b84a')
    put(page, 'Sprites/Effects/cloud', 260, 110, 0.8)
    put(page, 'Sprites/Effects/cloud', 1300, 90, 0.6)
    put(page, 'Sprites/Characters/Friend/a_freed', 520, 330, 1.6)
    put(page, 'Sprites/Characters/Friend/b_freed', 700, 340, 1.6)
    put(page, 'Sprites/Characters/Monkey/normal_Happy', 960, 320, 1.3)
    put(page, 'Sprites/Characters/Rabbit/rappid1_Happy', 1150, 310, 1.3)
    put(page, 'Sprites/Characters/Hog/normal_Happy', 1340, 330, 1.2)
    return finish(page, inner)


def page2(caged):
    page, inner = frame(STRIP_H, '#7d6bb8', '#f0c6d8', '#4f9a3c')
    put(page, 'Sprites/Characters/Enemy/chief_alert', 1150, 300, 1.6)
    put(page, 'Sprites/Characters/Enemy/green_alert', 1350, 330, 1.4)
    put(page, 'Sprites/Characters/Enemy/helmet_alert', 950, 335, 1.4)
    for x, kind in ((420, 'a'), (620, 'b')):
        put(page, 'Sprites/Characters/Friend/%s_idle' % kind, x, 345, 1.6)
        if caged:
            put(page, 'Sprites/Characters/Friend/cage_0', x, 335, 1.9)
    return finish(page, inner)


def page3():
    page, inner = frame(FULL_H, '#ffb86b', '#fff0d6', '#d9954f')
    # The tower far away with the captives, the heroes lined up by the launcher in front.
    for y in (685, 585, 485):
        put(page, 'Sprites/Pieces/Stone/block_0', 1240, y, 1.0)
        put(page, 'Sprites/Pieces/Wood/block_0', 1340, y, 1.0)
    put(page, 'Sprites/Characters/Friend/cage_0', 1290, 370, 1.3)
    put(page, 'Sprites/Characters/Friend/a_idle', 1290, 375, 1.0)
    put(page, 'Sprites/Characters/Enemy/chief_alert', 1460, 700, 1.2)
    put(page, 'Sprites/Cannon/base', 330, 665, 1.6)
    put(page, 'Sprites/Cannon/1', 360, 585, 1.6)
    x = 600
    for name, skin in (('Monkey', 'normal'), ('Hog', 'normal'), ('Rabbit', 'rappid1'), ('Boom', 'normal'),
                       ('Bigboi', 'normal'), ('Gorillaaa', 'normal')):
        put(page, 'Sprites/Characters/%s/%s_attack' % (name, skin), x, 655, 1.2)
        x += 130
    return finish(page, inner)


def generate():
    save('UI/Comic/page1', page1())
    save('UI/Comic/page2', page2(False))
    save('UI/Comic/page2_animation', page2(True))
    save('UI/Comic/page3', page3())
