"""Output registry and shared drawing style for the sprite generator."""
import math
import os
import random

from raster import Canvas, rgb, shade, with_alpha, linear_gradient, ellipse, write_png

INK = rgb('#231a24')          # the bold outline colour shared by characters and UI
WHITE = rgb('#ffffff')

_out_root = None
_only = None
_written = []                 # (resource path, w, h, rgba bytes) for contact sheets
_bytes_total = 0


def configure(out_root, only=None):
    global _out_root, _only
    _out_root = out_root
    _only = only


def wants(group):
    return _only is None or group in _only


def save(rel, canvas, border=None):
    """Write canvas as <out_root>/<rel>.png; rel is the resource path without extension.

    border (left, bottom, right, top in pixels) makes the picture nine-sliced: the game keeps those edges at
    their size and stretches only the middle, written beside it as <rel>.sprite.json."""
    global _bytes_total
    path = os.path.join(_out_root, rel + '.png')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = canvas.rgba_bytes()
    write_png(path, canvas.w, canvas.h, data)
    if border is not None:
        with open(os.path.join(_out_root, rel + '.sprite.json'), 'w') as f:
            f.write('{"border": [%d, %d, %d, %d]}\n' % tuple(border))
    _bytes_total += os.path.getsize(path)
    if canvas.w * canvas.h > 300 * 300:  # keep previews small in memory
        f = max(2, int(math.ceil(max(canvas.w, canvas.h) / 512.0)))
        small = canvas.scaled(f)
        data = small.rgba_bytes()
        _written.append((rel, small.w, small.h, data))
    else:
        _written.append((rel, canvas.w, canvas.h, data))


def written():
    return _written


def bytes_total():
    return _bytes_total


def rng(*key):
    """A deterministic random source per sprite, independent of generation order."""
    return random.Random('|'.join(str(k) for k in key))


def soft_body(canvas, contour, colour, outline=INK, width=4.0, light=(0.30, 0.28), dark=0.22,
              highlight=True, bbox=None):
    """A filled cartoon shape: base colour, darker lower-right, soft highlight, bold outline."""
    layer = Canvas(canvas.w, canvas.h)
    layer.fill(contour, colour)
    xs = [p[0] for p in contour]
    ys = [p[1] for p in contour]
    x0, x1, y0, y1 = (min(xs), max(xs), min(ys), max(ys)) if bbox is None else bbox
    w, h = x1 - x0, y1 - y0
    lo = shade(colour, -dark)
    hi = shade(colour, light[0])
    layer.fill(contour, linear_gradient(x0 + w * 0.3, y0 + h * 0.2, x0 + w * 0.75, y1,
                                        [(0.0, with_alpha(hi, 0.0)), (0.45, with_alpha(lo, 0.0)),
                                         (1.0, with_alpha(lo, 0.85))]), mode='atop')
    if highlight and w > 8 and h > 8:
        layer.fill(ellipse(x0 + w * 0.34, y0 + h * 0.26, w * 0.2, h * 0.13, -0.5),
                   with_alpha(shade(colour, 0.75), light[1] + 0.25), mode='atop')
    canvas.draw(layer)
    if outline is not None and width > 0:
        canvas.stroke(contour, width, outline, closed=True)
