"""The pictures loaded by file: the board, its grids and the two full-screen backgrounds."""

import math

from . import materials
from .raster import (Canvas, Noise, Shape, circle, clamp, linear_gradient, mix, polyline,
                     radial_gradient, rgb, rounded_rect, segment, smoothstep)

# The board picture. The board view puts intersection i at margin + i * cell + cell / 2 from
# the left (and from the top), and lays the grid picture over the middle 0.9 of the board;
# 628 pixels keeps the lines of every size inside that grid area and the 15-line board centred.
BOARD_SIZE = 628
GRID_FRACTION = 0.9
GRID_SIZE = round(BOARD_SIZE * GRID_FRACTION)

# lines -> (cell, margin), as the board view places its stones.
BOARD_LINES = {13: (46.5, 10), 15: (40.0, 13), 17: (35.0, 17), 19: (31.3, 17)}

STAR_POINTS = {
    13: [(3, 3), (3, 9), (9, 3), (9, 9), (6, 6)],
    15: [(3, 3), (3, 11), (11, 3), (11, 11), (7, 7)],
    17: [(3, 3), (3, 13), (13, 3), (13, 13), (8, 8), (3, 8), (8, 3), (13, 8), (8, 13)],
    19: [(3, 3), (3, 15), (15, 3), (15, 15), (9, 9), (3, 9), (9, 3), (15, 9), (9, 15)],
}

GRID_INK = rgb("#2a1a0c", 0.88)
PAGE_W, PAGE_H = 640, 960


def board_background():
    """The plain board (the view draws its grid separately): kaya-like wood, rounded corners."""
    size = BOARD_SIZE
    c = Canvas(size, size)
    body = rounded_rect(0, 0, size, size, 16)
    c.fill(body, materials.wood(materials.LIGHT_WOOD, seed=11))
    # A soft light from the top left and a darker rim give the slab some thickness.
    c.fill(body, linear_gradient(0, 0, size, size, [(0.0, (255, 246, 220, 0.16)),
                                                    (0.5, (255, 246, 220, 0.0)),
                                                    (1.0, (60, 30, 10, 0.14))]))
    c.fill(body.subtract(body.grow(-7)), (90, 50, 20, 0.16))
    c.fill(body.outline(2.0), (70, 38, 14, 0.55))
    c.fill(rounded_rect(4, 4, size - 4, size - 4, 13).outline(1.2), (255, 240, 205, 0.35))
    # A thin inked frame just outside the outermost line of every board size.
    c.fill(rounded_rect(12, 12, size - 12, size - 12, 6).outline(1.4), (60, 34, 14, 0.35))
    return c


def line_position(lines, i):
    """Pixel of line i inside the grid picture (the same on both axes)."""
    cell, margin = BOARD_LINES[lines]
    board_units = margin + i * cell + cell / 2.0
    inset = BOARD_SIZE * (1.0 - GRID_FRACTION) / 2.0
    return (board_units - inset) * GRID_SIZE / (BOARD_SIZE * GRID_FRACTION)


def board_grid(lines):
    """The transparent grid of one board size, with its star points."""
    c = Canvas(GRID_SIZE, GRID_SIZE)
    pos = [line_position(lines, i) for i in range(lines)]
    lo, hi = pos[0], pos[-1]
    for i, p in enumerate(pos):
        half = 1.2 if i in (0, lines - 1) else 0.75
        c.fill(segment(lo, p, hi, p, half), GRID_INK)
        c.fill(segment(p, lo, p, hi, half), GRID_INK)
    radius = 3.2 + 0.12 * (19 - lines)
    for x, y in STAR_POINTS[lines]:
        c.fill(circle(pos[x], pos[y], radius), GRID_INK)
    return c


def main_background():
    """The main menu, hall and login background: rice paper, a red sun and ink mountains."""
    c = Canvas(PAGE_W, PAGE_H)
    c.fill_all(materials.paper(seed=21))
    # Sun, with a faint halo, to the right of the menu buttons.
    c.fill(circle(530, 330, 110), (214, 78, 52, 0.10), soft=55)
    c.fill(circle(530, 330, 56), radial_gradient(516, 316, 64, [(0.0, rgb("#e0644a", 0.85)),
                                                                 (1.0, rgb("#b83a2a", 0.80))]))
    # Three mountain layers, far to near, each fading into mist.
    layers = [(700, 120, 150.0, 31, rgb("#6f7f86"), 0.30, 170),
              (790, 140, 120.0, 32, rgb("#4a5459"), 0.48, 150),
              (880, 120, 90.0, 33, rgb("#25292b"), 0.70, 140)]
    for base, amplitude, scale, seed, color, strength, fade in layers:
        heights = materials.ridge(PAGE_W, base, amplitude, scale, seed)
        top = min(heights)
        shape = Shape(lambda x, y, h=heights: h[min(PAGE_W - 1, max(0, int(x)))] - y,
                      (0, top - 2, PAGE_W, PAGE_H))
        c.fill(shape, materials.ink_wash(heights, color, strength, fade, seed))
    # A low mist band across the mountains' feet.
    c.fill(rounded_rect(-40, 880, PAGE_W + 40, 1000, 40), (246, 238, 220, 0.55), soft=40)
    # A few birds, brushed in ink.
    for bx, by, s in [(80, 330, 1.0), (120, 352, 0.7), (58, 366, 0.55)]:
        wing = [(bx - 16 * s, by - 5 * s), (bx - 6 * s, by - 7 * s), (bx, by),
                (bx + 7 * s, by - 8 * s), (bx + 18 * s, by - 6 * s)]
        c.fill(polyline(wing, 1.3 * s + 0.4), materials.INK)
    # A gentle vignette keeps the eye in the middle.
    c.fill(Shape(lambda x, y: -1.0, (0, 0, PAGE_W, PAGE_H)), _vignette(0.22))
    return c


def game_background():
    """The game scene's background: a dark walnut table (the board shows through a hole)."""
    c = Canvas(PAGE_W, PAGE_H)
    c.fill_all(materials.wood(materials.DARK_WOOD, seed=41, grain_scale=1.6, angle=math.pi / 2))
    c.fill(Shape(lambda x, y: -1.0, (0, 0, PAGE_W, PAGE_H)), _vignette(0.45))
    # A soft shadow where the board lies, so it seems to rest on the table.
    c.fill(rounded_rect(6, 168, PAGE_W - 6, 808, 20), (0, 0, 0, 0.45), soft=14)
    # Carved lines framing the title strip and the button strip.
    for y in (150.0, 812.0):
        c.fill(segment(28, y, PAGE_W - 28, y, 1.0), (255, 220, 170, 0.22))
        c.fill(segment(28, y + 2.2, PAGE_W - 28, y + 2.2, 1.0), (0, 0, 0, 0.30))
    return c


def _vignette(strength):
    cx, cy = PAGE_W / 2.0, PAGE_H / 2.0
    reach = math.hypot(cx, cy)

    def color(x, y):
        d = math.hypot(x - cx, y - cy) / reach
        return (20, 10, 4, strength * smoothstep(0.45, 1.05, d))

    return color


def all_pictures():
    """name -> (canvas, opaque)."""
    pictures = {"Board_bg.png": (board_background(), False)}
    for lines in sorted(BOARD_LINES):
        pictures["Board_line%d.png" % lines] = (board_grid(lines), False)
    pictures["MainLayer.png"] = (main_background(), True)
    return pictures
