"""Surface textures shared by the pictures: wood, rice paper and ink wash."""

import math

from .raster import Noise, clamp, mix, rgb, smoothstep

LIGHT_WOOD = (rgb("#e8c68e"), rgb("#c99a5b"))
DARK_WOOD = (rgb("#7a4a2a"), rgb("#3e2414"))
PAPER = (rgb("#f6eedb"), rgb("#e4d3ae"))
INK = rgb("#2b2722")


def wood(palette, seed, grain_scale=1.0, angle=0.0):
    """A colour function for planed wood with gently wavy grain running along x."""
    light, dark = palette
    tone = Noise(seed)
    wobble = Noise(seed + 1)
    streak = Noise(seed + 2)
    ca, sa = math.cos(angle), math.sin(angle)

    def color(x, y):
        u = x * ca + y * sa
        v = -x * sa + y * ca
        t = tone.fbm(u / 260.0, v / 260.0, 3)
        bend = wobble.fbm(u / 380.0, v / 160.0, 3) * 46.0
        rings = 0.5 + 0.5 * math.sin((v + bend) * 0.30 / grain_scale)
        rings = rings * rings * rings
        fine = streak.value(u / 70.0, v / (2.2 * grain_scale))
        k = clamp(0.15 + 0.45 * t + 0.28 * rings + 0.16 * fine - 0.08)
        return mix(light, dark, k)

    return color


def paper(seed):
    """Warm rice paper: a soft vertical tint with fibres and blotches."""
    light, dark = PAPER
    blotch = Noise(seed)
    fibre = Noise(seed + 7)

    def color(x, y):
        t = 0.25 + 0.35 * blotch.fbm(x / 180.0, y / 180.0, 3) + 0.25 * (y / 960.0)
        f = fibre.value(x / 1.7, y / 23.0)
        g = fibre.value(x / 19.0 + 40.0, y / 1.6)
        k = clamp(t + 0.10 * (f - 0.5) + 0.08 * (g - 0.5))
        return mix(light, dark, k)

    return color


def ridge(width, base, amplitude, scale, seed):
    """Heights (one per column) of an ink-wash mountain ridge."""
    n = Noise(seed)
    heights = []
    for x in range(width):
        h = n.fbm(x / scale, seed * 0.37, 5)
        peak = math.sin(x / width * math.pi * 1.3 + seed) * 0.35
        heights.append(base - amplitude * (h + peak))
    return heights


def ink_wash(heights, color, strength, fade, seed):
    """Colour function of a mountain layer: dark at the ridge, fading into mist below it."""
    texture = Noise(seed + 3)

    def fn(x, y):
        top = heights[min(len(heights) - 1, max(0, int(x)))]
        depth = y - top
        a = strength * (1.0 - smoothstep(0.0, fade, depth)) * (0.8 + 0.2 * texture.value(x / 9, y / 4))
        return (color[0], color[1], color[2], a)

    return fn
