"""A small anti-aliased vector rasteriser and PNG writer (standard library only).

Shapes are lists of contours (lists of (x, y) points in pixel space, y down).
Coverage is exact horizontally and supersampled vertically, which is enough for
crisp cartoon edges at the sizes the game uses.
"""
import math
import struct
import zlib

SUBROWS = 5  # vertical samples per pixel row


# ---------------------------------------------------------------- colours

def rgb(hexstr, a=1.0):
    """'#rrggbb' -> (r, g, b, a) floats in 0..1."""
    h = hexstr.lstrip('#')
    return (int(h[0:2], 16) / 255.0, int(h[2:4], 16) / 255.0, int(h[4:6], 16) / 255.0, a)


def mix(c1, c2, t):
    return tuple(c1[i] + (c2[i] - c1[i]) * t for i in range(4))


def shade(c, f):
    """f < 0 darkens toward black, f > 0 lightens toward white."""
    if f < 0:
        return (c[0] * (1 + f), c[1] * (1 + f), c[2] * (1 + f), c[3])
    return (c[0] + (1 - c[0]) * f, c[1] + (1 - c[1]) * f, c[2] + (1 - c[2]) * f, c[3])


def with_alpha(c, a):
    return (c[0], c[1], c[2], a)


def linear_gradient(x0, y0, x1, y1, stops):
    """Paint function; stops = [(t, colour), ...] ascending t."""
    dx, dy = x1 - x0, y1 - y0
    d2 = dx * dx + dy * dy or 1.0

    def paint(x, y):
        t = ((x - x0) * dx + (y - y0) * dy) / d2
        return _stop_colour(stops, t)
    return paint


def radial_gradient(cx, cy, r, stops):
    def paint(x, y):
        t = math.hypot(x - cx, y - cy) / r
        return _stop_colour(stops, t)
    return paint


def _stop_colour(stops, t):
    if t <= stops[0][0]:
        return stops[0][1]
    for i in range(1, len(stops)):
        if t <= stops[i][0]:
            t0, c0 = stops[i - 1]
            t1, c1 = stops[i]
            return mix(c0, c1, (t - t0) / ((t1 - t0) or 1.0))
    return stops[-1][1]


# ---------------------------------------------------------------- geometry

def _steps(r, arc=2 * math.pi):
    return max(8, int(abs(arc) * max(r, 1.0) / 2.5) + 4)


def ellipse(cx, cy, rx, ry, rot=0.0):
    n = _steps(max(rx, ry))
    c, s = math.cos(rot), math.sin(rot)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + x * c - y * s, cy + x * s + y * c))
    return pts


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def arc_points(cx, cy, rx, ry, a0, a1, n=None):
    n = n or _steps(max(rx, ry), a1 - a0)
    return [(cx + rx * math.cos(a0 + (a1 - a0) * i / n), cy + ry * math.sin(a0 + (a1 - a0) * i / n))
            for i in range(n + 1)]


def rect(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def rounded_rect(x, y, w, h, r):
    r = max(0.0, min(r, w / 2.0, h / 2.0))
    if r < 0.5:
        return rect(x, y, w, h)
    pts = []
    pts += arc_points(x + w - r, y + r, r, r, -math.pi / 2, 0)
    pts += arc_points(x + w - r, y + h - r, r, r, 0, math.pi / 2)
    pts += arc_points(x + r, y + h - r, r, r, math.pi / 2, math.pi)
    pts += arc_points(x + r, y + r, r, r, math.pi, 1.5 * math.pi)
    return pts


def star(cx, cy, ro, ri, n=5, rot=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = rot + math.pi * i / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_poly(pts, r, n=6):
    """Polygon with its corners rounded by radius r (approximate fillet)."""
    out = []
    m = len(pts)
    for i in range(m):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % m]
        d1 = math.hypot(p0[0] - p1[0], p0[1] - p1[1]) or 1
        d2 = math.hypot(p2[0] - p1[0], p2[1] - p1[1]) or 1
        rr = min(r, d1 / 2, d2 / 2)
        a = (p1[0] + (p0[0] - p1[0]) * rr / d1, p1[1] + (p0[1] - p1[1]) * rr / d1)
        b = (p1[0] + (p2[0] - p1[0]) * rr / d2, p1[1] + (p2[1] - p1[1]) * rr / d2)
        out += quad_bezier(a, p1, b, n)
    return out


def quad_bezier(p0, p1, p2, n=12):
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
            for t in (i / n for i in range(n + 1))]


def cubic_bezier(p0, p1, p2, p3, n=16):
    out = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


def transform(pts, dx=0.0, dy=0.0, rot=0.0, sx=1.0, sy=1.0, ox=0.0, oy=0.0):
    """Scale and rotate about (ox, oy), then translate by (dx, dy)."""
    c, s = math.cos(rot), math.sin(rot)
    out = []
    for x, y in pts:
        x, y = (x - ox) * sx, (y - oy) * sy
        out.append((ox + x * c - y * s + dx, oy + x * s + y * c + dy))
    return out


def _area(pts):
    a = 0.0
    for i in range(len(pts)):
        x0, y0 = pts[i - 1]
        x1, y1 = pts[i]
        a += x0 * y1 - x1 * y0
    return a / 2.0


def stroke_contours(pts, width, closed=False):
    """Contours whose non-zero union is the polyline stroked with round joins and caps."""
    hw = width / 2.0
    out = []
    n = len(pts)
    segs = n if closed else n - 1
    for i in range(segs):
        x0, y0 = pts[i]
        x1, y1 = pts[(i + 1) % n]
        dx, dy = x1 - x0, y1 - y0
        d = math.hypot(dx, dy)
        if d < 1e-9:
            continue
        nx, ny = -dy / d * hw, dx / d * hw
        out.append([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)])
    for x, y in pts:
        out.append(circle(x, y, hw))
    return out


# ---------------------------------------------------------------- canvas

class Canvas:
    def __init__(self, w, h, fill=None):
        self.w, self.h = w, h
        n = w * h
        if fill is None:
            self.r = [0.0] * n
            self.g = [0.0] * n
            self.b = [0.0] * n
            self.a = [0.0] * n
        else:
            a = fill[3]
            self.r = [fill[0] * a] * n
            self.g = [fill[1] * a] * n
            self.b = [fill[2] * a] * n
            self.a = [a] * n

    # -- coverage -------------------------------------------------------
    def coverage(self, contours, rule='nonzero'):
        """Yields (y, x0, list_of_coverages) rows for the union of the contours."""
        edges = []
        ymin, ymax = float('inf'), float('-inf')
        xmin, xmax = float('inf'), float('-inf')
        for pts in contours:
            if len(pts) < 3:
                continue
            sign = 1 if (rule != 'nonzero' or _area(pts) >= 0) else -1
            for i in range(len(pts)):
                x0, y0 = pts[i - 1]
                x1, y1 = pts[i]
                xmin, xmax = min(xmin, x0), max(xmax, x0)
                if y0 == y1:
                    continue
                if y0 < y1:
                    edges.append((y0, y1, x0, (x1 - x0) / (y1 - y0), sign))
                else:
                    edges.append((y1, y0, x1, (x0 - x1) / (y0 - y1), -sign))
                ymin, ymax = min(ymin, y0, y1), max(ymax, y0, y1)
        if not edges:
            return
        edges.sort(key=lambda e: e[0])
        py0 = max(0, int(math.floor(ymin)))
        py1 = min(self.h - 1, int(math.ceil(ymax)))
        bx0 = max(0, int(math.floor(xmin)))
        bx1 = min(self.w, int(math.ceil(xmax)) + 1)
        bw = bx1 - bx0
        if bw <= 0:
            return
        inv = 1.0 / SUBROWS
        ei = 0
        active = []
        nonzero = rule == 'nonzero'
        for py in range(py0, py1 + 1):
            cov = [0.0] * (bw + 1)
            run = [0.0] * (bw + 2)
            touched = False
            for s in range(SUBROWS):
                sy = py + (s + 0.5) * inv
                while ei < len(edges) and edges[ei][0] <= sy:
                    active.append(edges[ei])
                    ei += 1
                if not active:
                    continue
                active = [e for e in active if e[1] > sy]
                xs = []
                for (ey0, ey1, ex, slope, wd) in active:
                    if ey0 <= sy:
                        xs.append((ex + (sy - ey0) * slope, wd))
                if len(xs) < 2:
                    continue
                xs.sort()
                wind = 0
                start = None
                for x, wd in xs:
                    was_in = (wind != 0) if nonzero else (wind % 2 == 1)
                    wind += wd
                    now_in = (wind != 0) if nonzero else (wind % 2 == 1)
                    if now_in and not was_in:
                        start = x
                    elif was_in and not now_in:
                        xa = max(start - bx0, 0.0)
                        xb = min(x - bx0, float(bw))
                        if xb <= xa:
                            continue
                        touched = True
                        ia, ib = int(xa), int(xb)
                        if ia == ib:
                            cov[ia] += (xb - xa) * inv
                        else:
                            cov[ia] += (ia + 1 - xa) * inv
                            if ib < bw + 1:
                                cov[ib] += (xb - ib) * inv
                            run[ia + 1] += inv
                            run[ib] -= inv
            if not touched:
                continue
            acc = 0.0
            for i in range(bw):
                acc += run[i]
                cov[i] += acc
            yield py, bx0, cov[:bw]

    def mask(self, contours, rule='nonzero'):
        m = [0.0] * (self.w * self.h)
        for py, x0, cov in self.coverage(contours, rule):
            base = py * self.w + x0
            for i, c in enumerate(cov):
                if c > 0:
                    m[base + i] = min(c, 1.0)
        return m

    # -- painting -------------------------------------------------------
    def fill(self, contours, paint, rule='nonzero', opacity=1.0, mode='over', clip=None):
        """Fill contours (a contour or a list of contours) with a colour or a paint function.

        mode 'over' paints on top, 'atop' only where something is drawn already
        (for shading inside a shape), 'erase' cuts the shape out.
        """
        if contours and isinstance(contours[0], tuple):
            contours = [contours]
        const = not callable(paint)
        if const:
            cr, cg, cb, ca = paint
        R, G, B, A = self.r, self.g, self.b, self.a
        W = self.w
        for py, x0, cov in self.coverage(contours, rule):
            base = py * W + x0
            for i, c in enumerate(cov):
                if c <= 0.0:
                    continue
                if c > 1.0:
                    c = 1.0
                k = base + i
                if clip is not None:
                    c *= clip[k]
                    if c <= 0.0:
                        continue
                if mode == 'erase':
                    f = 1.0 - c * opacity
                    R[k] *= f
                    G[k] *= f
                    B[k] *= f
                    A[k] *= f
                    continue
                if not const:
                    cr, cg, cb, ca = paint(x0 + i + 0.5, py + 0.5)
                sa = c * ca * opacity
                if mode == 'atop':
                    da = A[k]
                    if da <= 0.0:
                        continue
                    f = 1.0 - sa
                    R[k] = cr * sa * da + R[k] * f
                    G[k] = cg * sa * da + G[k] * f
                    B[k] = cb * sa * da + B[k] * f
                else:
                    f = 1.0 - sa
                    R[k] = cr * sa + R[k] * f
                    G[k] = cg * sa + G[k] * f
                    B[k] = cb * sa + B[k] * f
                    A[k] = sa + A[k] * f

    def stroke(self, pts, width, paint, closed=False, opacity=1.0, mode='over', clip=None):
        if len(pts) < 2:
            return
        self.fill(stroke_contours(pts, width, closed), paint, 'nonzero', opacity, mode, clip)

    def shape(self, contour, fill, outline=None, width=0.0, shading=None):
        """Filled contour, optional shading paint atop it, optional outline stroke on top."""
        if shading is None:
            self.fill(contour, fill)
        else:
            layer = Canvas(self.w, self.h)
            layer.fill(contour, fill)
            for s in shading:
                layer.fill(s[0], s[1], mode='atop', opacity=s[2] if len(s) > 2 else 1.0)
            self.draw(layer)
        if outline is not None and width > 0:
            self.stroke(contour, width, outline, closed=True)

    def draw(self, other, dx=0, dy=0, opacity=1.0):
        """Composite another canvas over this one at an integer offset."""
        R, G, B, A = self.r, self.g, self.b, self.a
        oR, oG, oB, oA = other.r, other.g, other.b, other.a
        for y in range(other.h):
            ty = y + dy
            if ty < 0 or ty >= self.h:
                continue
            for x in range(other.w):
                tx = x + dx
                if tx < 0 or tx >= self.w:
                    continue
                j = y * other.w + x
                sa = oA[j] * opacity
                if sa <= 0.0:
                    continue
                k = ty * self.w + tx
                f = 1.0 - sa
                R[k] = oR[j] * opacity + R[k] * f
                G[k] = oG[j] * opacity + G[k] * f
                B[k] = oB[j] * opacity + B[k] * f
                A[k] = sa + A[k] * f

    def scaled(self, factor):
        """Box-filtered downscale by an integer factor (for previews)."""
        w, h = max(1, self.w // factor), max(1, self.h // factor)
        out = Canvas(w, h)
        n = factor * factor
        for y in range(h):
            for x in range(w):
                r = g = b = a = 0.0
                for yy in range(y * factor, y * factor + factor):
                    row = yy * self.w
                    for xx in range(x * factor, x * factor + factor):
                        k = row + xx
                        r += self.r[k]
                        g += self.g[k]
                        b += self.b[k]
                        a += self.a[k]
                k = y * w + x
                out.r[k], out.g[k], out.b[k], out.a[k] = r / n, g / n, b / n, a / n
        return out

    def resized(self, w, h):
        """Nearest-sample resize to any size (for previews and icons)."""
        out = Canvas(w, h)
        for y in range(h):
            sy = min(self.h - 1, int((y + 0.5) * self.h / h))
            for x in range(w):
                sx = min(self.w - 1, int((x + 0.5) * self.w / w))
                j = sy * self.w + sx
                k = y * w + x
                out.r[k], out.g[k], out.b[k], out.a[k] = self.r[j], self.g[j], self.b[j], self.a[j]
        return out

    def scaled_to(self, w, h, samples=4):
        """Area-averaged resize (each target pixel averages samples x samples source points)."""
        out = Canvas(w, h)
        fx, fy = self.w / float(w), self.h / float(h)
        n = samples * samples
        offs = [(i + 0.5) / samples for i in range(samples)]
        for y in range(h):
            rows = [min(self.h - 1, int((y + o) * fy)) * self.w for o in offs]
            for x in range(w):
                cols = [min(self.w - 1, int((x + o) * fx)) for o in offs]
                r = g = b = a = 0.0
                for row in rows:
                    for col in cols:
                        k = row + col
                        r += self.r[k]
                        g += self.g[k]
                        b += self.b[k]
                        a += self.a[k]
                k = y * w + x
                out.r[k], out.g[k], out.b[k], out.a[k] = r / n, g / n, b / n, a / n
        return out

    def copy(self):
        c = Canvas(self.w, self.h)
        c.r, c.g, c.b, c.a = self.r[:], self.g[:], self.b[:], self.a[:]
        return c

    # -- output ---------------------------------------------------------
    def rgba_bytes(self):
        out = bytearray(self.w * self.h * 4)
        R, G, B, A = self.r, self.g, self.b, self.a
        for k in range(self.w * self.h):
            a = A[k]
            if a <= 0.002:
                continue  # fully transparent pixels stay 0,0,0,0 (compresses well)
            if a > 1.0:
                a = 1.0
            ia = 1.0 / a
            o = k * 4
            out[o] = _byte(R[k] * ia)
            out[o + 1] = _byte(G[k] * ia)
            out[o + 2] = _byte(B[k] * ia)
            out[o + 3] = _byte(a)
        return out

    def save_png(self, path):
        write_png(path, self.w, self.h, self.rgba_bytes())


def _byte(v):
    v = int(v * 255.0 + 0.5)
    return 0 if v < 0 else (255 if v > 255 else v)


def write_png(path, w, h, rgba):
    stride = w * 4
    raw = bytearray()
    prev = bytes(stride)
    for y in range(h):
        row = bytes(rgba[y * stride:(y + 1) * stride])
        # Rows equal to the previous one (flat fills, gradients along x) go as an "up" row of zeros.
        if y > 0 and row == prev:
            raw.append(2)
            raw += bytes(stride)
        else:
            raw.append(0)
            raw += row
        prev = row
    png = b'\x89PNG\r\n\x1a\n'
    png += _chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
    png += _chunk(b'IDAT', zlib.compress(bytes(raw), 9))
    png += _chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(png)


def _chunk(tag, data):
    return struct.pack('>I', len(data)) + tag + data + struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff)
