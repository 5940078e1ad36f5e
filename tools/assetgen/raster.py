"""A small anti-aliased rasteriser: signed-distance shapes, gradients, noise and an RGBA canvas.

Coordinates are pixels with the origin at the top left and y growing downwards. Colours are
(r, g, b, a) tuples with r, g, b in 0..255 and a in 0..1. Every shape is a signed distance
function (negative inside) plus a bounding box, so edges get one pixel of anti-aliasing and
soft shadows are the same shapes drawn with a wide falloff.
"""

import math

from . import png


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def smoothstep(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0))
    return t * t * (3.0 - 2.0 * t)


def mix(c0, c1, t):
    """Blends two colours (t = 0 gives c0)."""
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


def rgb(hex_text, alpha=1.0):
    """A colour from "#rrggbb"."""
    v = int(hex_text.lstrip("#"), 16)
    return ((v >> 16) & 255, (v >> 8) & 255, v & 255, alpha)


def shade(color, factor):
    """Darkens (factor < 1) or lightens (factor > 1, towards white) a colour."""
    r, g, b, a = color
    if factor <= 1.0:
        return (r * factor, g * factor, b * factor, a)
    t = factor - 1.0
    return (r + (255 - r) * t, g + (255 - g) * t, b + (255 - b) * t, a)


def with_alpha(color, alpha):
    return (color[0], color[1], color[2], alpha)


# ---------------------------------------------------------------- shapes


class Shape:
    """A signed distance function with a bounding box (x0, y0, x1, y1)."""

    def __init__(self, sdf, bbox):
        self.sdf = sdf
        self.bbox = bbox

    def offset(self, dx, dy):
        sdf = self.sdf
        x0, y0, x1, y1 = self.bbox
        return Shape(lambda x, y: sdf(x - dx, y - dy), (x0 + dx, y0 + dy, x1 + dx, y1 + dy))

    def grow(self, amount):
        """The shape widened by `amount` pixels on every side (shrunk when negative)."""
        sdf = self.sdf
        x0, y0, x1, y1 = self.bbox
        a = max(amount, 0.0)
        return Shape(lambda x, y: sdf(x, y) - amount, (x0 - a, y0 - a, x1 + a, y1 + a))

    def outline(self, width):
        """A band of `width` pixels centred on the shape's edge."""
        sdf = self.sdf
        half = width / 2.0
        x0, y0, x1, y1 = self.bbox
        return Shape(lambda x, y: abs(sdf(x, y)) - half,
                     (x0 - half, y0 - half, x1 + half, y1 + half))

    def union(self, other):
        a, b = self.sdf, other.sdf
        return Shape(lambda x, y: min(a(x, y), b(x, y)), _bbox_union(self.bbox, other.bbox))

    def intersect(self, other):
        a, b = self.sdf, other.sdf
        return Shape(lambda x, y: max(a(x, y), b(x, y)), _bbox_meet(self.bbox, other.bbox))

    def subtract(self, other):
        a, b = self.sdf, other.sdf
        return Shape(lambda x, y: max(a(x, y), -b(x, y)), self.bbox)


def _bbox_union(p, q):
    return (min(p[0], q[0]), min(p[1], q[1]), max(p[2], q[2]), max(p[3], q[3]))


def _bbox_meet(p, q):
    return (max(p[0], q[0]), max(p[1], q[1]), min(p[2], q[2]), min(p[3], q[3]))


def union_all(shapes):
    result = shapes[0]
    for s in shapes[1:]:
        result = result.union(s)
    return result


def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry):
    """An approximate distance for an axis-aligned ellipse (exact enough for edges)."""
    k = min(rx, ry)

    def sdf(x, y):
        return (math.hypot((x - cx) / rx, (y - cy) / ry) - 1.0) * k

    return Shape(sdf, (cx - rx, cy - ry, cx + rx, cy + ry))


def rounded_rect(x0, y0, x1, y1, radius):
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    hx, hy = (x1 - x0) / 2.0 - radius, (y1 - y0) / 2.0 - radius

    def sdf(x, y):
        qx = abs(x - cx) - hx
        qy = abs(y - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius

    return Shape(sdf, (x0, y0, x1, y1))


def segment(ax, ay, bx, by, radius):
    """A capsule: the segment from a to b thickened by `radius`."""
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy or 1e-9

    def sdf(x, y):
        px, py = x - ax, y - ay
        t = clamp((px * dx + py * dy) / length2)
        return math.hypot(px - dx * t, py - dy * t) - radius

    return Shape(sdf, (min(ax, bx) - radius, min(ay, by) - radius, max(ax, bx) + radius,
                       max(ay, by) + radius))


def polyline(points, radius):
    return union_all([segment(*points[i], *points[i + 1], radius) for i in range(len(points) - 1)])


def polygon(points):
    """A convex polygon (points in either winding), as the largest edge-plane distance."""
    n = len(points)
    area = sum(points[i][0] * points[(i + 1) % n][1] - points[(i + 1) % n][0] * points[i][1]
               for i in range(n))
    sign = 1.0 if area > 0 else -1.0
    planes = []
    for i in range(n):
        (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
        ex, ey = bx - ax, by - ay
        length = math.hypot(ex, ey)
        # Outward normal for the winding found above.
        nx, ny = sign * ey / length, -sign * ex / length
        planes.append((nx, ny, nx * ax + ny * ay))

    def sdf(x, y):
        return max(nx * x + ny * y - c for nx, ny, c in planes)

    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return Shape(sdf, (min(xs), min(ys), max(xs), max(ys)))


def regular_polygon(cx, cy, r, sides, rotation=0.0):
    return polygon([(cx + r * math.cos(rotation + 2 * math.pi * i / sides),
                     cy + r * math.sin(rotation + 2 * math.pi * i / sides)) for i in range(sides)])


def star(cx, cy, r_outer, r_inner, points=5, rotation=-math.pi / 2):
    """A star, made of its convex kite-shaped arms around a convex core."""
    arms = []
    step = math.pi / points
    for i in range(points):
        a = rotation + 2 * step * i
        tip = (cx + r_outer * math.cos(a), cy + r_outer * math.sin(a))
        left = (cx + r_inner * math.cos(a - step), cy + r_inner * math.sin(a - step))
        right = (cx + r_inner * math.cos(a + step), cy + r_inner * math.sin(a + step))
        arms.append(polygon([(cx, cy), left, tip, right]))
    return union_all(arms)


# ---------------------------------------------------------------- colour sources


def linear_gradient(x0, y0, x1, y1, stops):
    """Colour along the line from (x0, y0) to (x1, y1); stops are (t, colour) pairs."""
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy or 1e-9

    def color(x, y):
        return _sample_stops(stops, ((x - x0) * dx + (y - y0) * dy) / length2)

    return color


def radial_gradient(cx, cy, radius, stops):
    def color(x, y):
        return _sample_stops(stops, math.hypot(x - cx, y - cy) / radius)

    return color


def _sample_stops(stops, t):
    if t <= stops[0][0]:
        return stops[0][1]
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            return mix(c0, c1, (t - t0) / ((t1 - t0) or 1e-9))
    return stops[-1][1]


class Noise:
    """Deterministic value noise from an integer hash, with fractal sums."""

    def __init__(self, seed):
        self.seed = seed
        self._lattice = {}

    def _hash(self, ix, iy):
        key = (ix, iy)
        v = self._lattice.get(key)
        if v is None:
            h = (ix * 374761393 + iy * 668265263 + self.seed * 1442695041) & 0xFFFFFFFF
            h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
            v = (h ^ (h >> 16)) / 4294967295.0
            self._lattice[key] = v
        return v

    def value(self, x, y):
        """Smoothly interpolated noise in 0..1 with one feature per unit."""
        ix, iy = math.floor(x), math.floor(y)
        fx, fy = x - ix, y - iy
        ux, uy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        h = self._hash
        a = h(ix, iy)
        b = h(ix + 1, iy)
        c = h(ix, iy + 1)
        d = h(ix + 1, iy + 1)
        return a + (b - a) * ux + (c - a) * uy + (a - b - c + d) * ux * uy

    def fbm(self, x, y, octaves=4):
        total, amp, norm = 0.0, 1.0, 0.0
        for _ in range(octaves):
            total += self.value(x, y) * amp
            norm += amp
            x, y, amp = x * 2.03, y * 2.03, amp * 0.5
        return total / norm


# ---------------------------------------------------------------- canvas


class Canvas:
    """An RGBA picture stored as premultiplied floats (0..255) in four flat lists."""

    def __init__(self, width, height, fill=(0, 0, 0, 0.0)):
        self.width, self.height = width, height
        n = width * height
        a = fill[3]
        self.r = [fill[0] * a] * n
        self.g = [fill[1] * a] * n
        self.b = [fill[2] * a] * n
        self.a = [a * 255.0] * n

    def _span(self, bbox, margin):
        x0, y0, x1, y1 = bbox
        ix0 = max(0, int(math.floor(x0 - margin)))
        iy0 = max(0, int(math.floor(y0 - margin)))
        ix1 = min(self.width, int(math.ceil(x1 + margin)) + 1)
        iy1 = min(self.height, int(math.ceil(y1 + margin)) + 1)
        return ix0, iy0, ix1, iy1

    def fill(self, shape, color, soft=0.0, opacity=1.0):
        """Composites `color` (a colour or a function of x, y) over the shape.

        soft = 0 gives a crisp anti-aliased edge; soft > 0 fades the edge over about 2*soft
        pixels, which is how shadows and glows are drawn.
        """
        sdf = shape.sdf
        const = None if callable(color) else color
        reach = soft if soft > 0 else 1.0
        ix0, iy0, ix1, iy1 = self._span(shape.bbox, reach + 1)
        R, G, B, A, w = self.r, self.g, self.b, self.a, self.width
        for y in range(iy0, iy1):
            py = y + 0.5
            row = y * w
            for x in range(ix0, ix1):
                px = x + 0.5
                d = sdf(px, py)
                if soft > 0:
                    if d >= soft:
                        continue
                    cov = 1.0 - smoothstep(-soft, soft, d)
                else:
                    if d >= 0.5:
                        continue
                    cov = 0.5 - d
                    if cov > 1.0:
                        cov = 1.0
                cr, cg, cb, ca = const if const is not None else color(px, py)
                sa = ca * cov * opacity
                if sa <= 0.0:
                    continue
                i = row + x
                inv = 1.0 - sa
                R[i] = cr * sa + R[i] * inv
                G[i] = cg * sa + G[i] * inv
                B[i] = cb * sa + B[i] * inv
                A[i] = 255.0 * sa + A[i] * inv

    def fill_all(self, color):
        self.fill(Shape(lambda x, y: -1.0, (0, 0, self.width, self.height)), color)

    def erase(self, shape):
        """Makes the shape transparent (with an anti-aliased edge)."""
        sdf = shape.sdf
        ix0, iy0, ix1, iy1 = self._span(shape.bbox, 2)
        w = self.width
        for y in range(iy0, iy1):
            for x in range(ix0, ix1):
                d = sdf(x + 0.5, y + 0.5)
                if d >= 0.5:
                    continue
                keep = clamp(d + 0.5)
                i = y * w + x
                self.r[i] *= keep
                self.g[i] *= keep
                self.b[i] *= keep
                self.a[i] *= keep

    def draw(self, other, dx, dy, opacity=1.0):
        """Composites another canvas with its top left at (dx, dy) (whole pixels)."""
        for y in range(other.height):
            ty = y + dy
            if ty < 0 or ty >= self.height:
                continue
            for x in range(other.width):
                tx = x + dx
                if tx < 0 or tx >= self.width:
                    continue
                j = y * other.width + x
                sa = other.a[j] / 255.0 * opacity
                if sa <= 0.0:
                    continue
                i = ty * self.width + tx
                inv = 1.0 - sa
                self.r[i] = other.r[j] * opacity + self.r[i] * inv
                self.g[i] = other.g[j] * opacity + self.g[i] * inv
                self.b[i] = other.b[j] * opacity + self.b[i] * inv
                self.a[i] = other.a[j] * opacity + self.a[i] * inv

    def to_bytes(self, channels=4):
        """8-bit straight-alpha pixels (RGBA, or RGB over nothing for opaque pictures)."""
        out = bytearray(self.width * self.height * channels)
        k = 0
        for r, g, b, a in zip(self.r, self.g, self.b, self.a):
            if channels == 4:
                if a <= 0.0:
                    k += 4
                    continue
                s = 255.0 / a
                out[k] = min(255, int(r * s + 0.5))
                out[k + 1] = min(255, int(g * s + 0.5))
                out[k + 2] = min(255, int(b * s + 0.5))
                out[k + 3] = min(255, int(a + 0.5))
                k += 4
            else:
                out[k] = min(255, int(r + 0.5))
                out[k + 1] = min(255, int(g + 0.5))
                out[k + 2] = min(255, int(b + 0.5))
                k += 3
        return bytes(out)

    def png(self, opaque=False):
        channels = 3 if opaque else 4
        return png.encode(self.width, self.height, self.to_bytes(channels), channels)
