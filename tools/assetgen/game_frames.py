"""Sprite frames of the game itself: stones, the last-move mark, turn indicators, logo, titles."""

import math

from . import materials
from .raster import (Canvas, circle, ellipse, linear_gradient, polygon, radial_gradient, rgb,
                     rounded_rect, segment)

STONE = 70  # the step label sits at (35, 35), the stone's centre
STONE_R = 30.5

BLACK_STONE = [(0.0, rgb("#6d6e73")), (0.28, rgb("#34353a")), (0.75, rgb("#141517")),
               (1.0, rgb("#050506"))]
WHITE_STONE = [(0.0, rgb("#ffffff")), (0.45, rgb("#f1eee6")), (0.85, rgb("#d2ccbf")),
               (1.0, rgb("#b7afa0"))]


def stone(stops, rim, size=STONE, radius=STONE_R, shadow=0.42):
    c = Canvas(size, size)
    mid = size / 2.0
    k = radius / STONE_R
    c.fill(circle(mid + 1.5 * k, mid + 2.5 * k, radius - 0.5), (0, 0, 0, shadow), soft=3.0 * k)
    hx, hy = mid - 10 * k, mid - 12 * k
    c.fill(circle(mid, mid, radius), radial_gradient(hx, hy, radius * 1.55, stops))
    c.fill(circle(mid, mid, radius).outline(1.0), rim)
    # Soft specular highlight, upper left.
    c.fill(ellipse(hx + 1 * k, hy, 8 * k, 5 * k), (255, 255, 255, 0.30), soft=4.0 * k)
    return c


def black_stone():
    return stone(BLACK_STONE, (0, 0, 0, 0.5))


def white_stone():
    return stone(WHITE_STONE, (120, 108, 92, 0.45))


def last_mark():
    """A cinnabar ring hugging the stone's edge, so the step number stays readable."""
    c = Canvas(STONE, STONE)
    ring = circle(STONE / 2, STONE / 2, STONE_R + 1.0).outline(3.6)
    c.fill(ring.grow(1.5), (255, 90, 60, 0.35), soft=2.5)
    c.fill(ring, rgb("#e03a24"))
    return c


def _indicator_frame(c, size, glow):
    box = rounded_rect(5, 5, size - 5, size - 5, 16)
    c.fill(box.grow(2), glow, soft=4)
    c.fill(box, materials.wood(materials.LIGHT_WOOD, seed=61))
    c.fill(box, linear_gradient(0, 5, 0, size - 5, [(0.0, (255, 250, 235, 0.25)),
                                                    (1.0, (80, 40, 10, 0.20))]))
    c.fill(box.outline(2.0), rgb("#6b3d18"))


def turn_box(stops, rim):
    """The turn indicator: the colour to move, set in a small wooden tile."""
    size = 80
    c = Canvas(size, size)
    _indicator_frame(c, size, (255, 214, 120, 0.55))
    c.draw(stone(stops, rim, size=64, radius=26, shadow=0.35), 8, 8)
    return c


def computer_thinking():
    """The computer's turn: a small screen with three dots, on a round jade badge."""
    size = 80
    c = Canvas(size, size)
    mid = size / 2.0
    c.fill(circle(mid, mid + 1.5, 33), (0, 0, 0, 0.35), soft=3)
    c.fill(circle(mid, mid, 32), radial_gradient(30, 26, 48, [(0.0, rgb("#7fc49a")),
                                                              (1.0, rgb("#2c6e48"))]))
    c.fill(circle(mid, mid, 32).outline(2.0), rgb("#1d4a30"))
    screen = rounded_rect(19, 21, 61, 49, 5)
    c.fill(screen, rgb("#f6f1e2"))
    c.fill(screen.outline(2.0), rgb("#1d3b2a"))
    c.fill(rounded_rect(34, 49, 46, 55, 1), rgb("#f6f1e2"))
    c.fill(rounded_rect(27, 55, 53, 59, 2), rgb("#f6f1e2"))
    for i in range(3):
        c.fill(circle(30 + 10 * i, 35, 3.4), rgb("#2c6e48"))
    return c


def logo():
    """The title emblem: five black stones in a row across a slice of board, with a seal."""
    w, h = 460, 220
    c = Canvas(w, h)
    plaque = rounded_rect(20, 24, w - 20, h - 24, 26)
    c.fill(plaque.offset(0, 6), (0, 0, 0, 0.35), soft=10)
    c.fill(plaque, materials.wood(materials.LIGHT_WOOD, seed=71))
    c.fill(plaque, linear_gradient(0, 24, 0, h - 24, [(0.0, (255, 248, 225, 0.30)),
                                                      (1.0, (90, 45, 15, 0.22))]))
    c.fill(plaque.outline(3.0), rgb("#5a3214"))
    c.fill(rounded_rect(32, 36, w - 32, h - 36, 16).outline(1.4), (70, 38, 14, 0.45))
    step = 40.0
    xs = [56 + step * i for i in range(7)]
    ys = [56 + step * j for j in range(4)]
    for x in xs:
        c.fill(segment(x, ys[0], x, ys[-1], 0.8), (50, 30, 12, 0.75))
    for y in ys:
        c.fill(segment(xs[0], y, xs[-1], y, 0.8), (50, 30, 12, 0.75))
    # Five black stones in a row, white stones beside them, and the winning line in cinnabar.
    for x, y in [(xs[2], ys[2]), (xs[4], ys[0]), (xs[5], ys[3])]:
        c.draw(stone(WHITE_STONE, (120, 108, 92, 0.45), size=40, radius=17), int(x - 20),
               int(y - 20))
    for i in range(5):
        c.draw(stone(BLACK_STONE, (0, 0, 0, 0.5), size=40, radius=17), int(xs[1 + i] - 20),
               int(ys[1] - 20))
    c.fill(segment(xs[1] - 22, ys[1], xs[5] + 22, ys[1], 2.2), (214, 58, 36, 0.85))
    # A square seal stamp on the right.
    seal = rounded_rect(w - 150, 62, w - 62, 150, 8)
    c.fill(seal, rgb("#c23b26", 0.92))
    c.fill(rounded_rect(w - 142, 70, w - 70, 142, 5).outline(2.4), rgb("#f6e7d0", 0.9))
    c.fill(circle(w - 106, 106, 20), rgb("#f6e7d0", 0.92))
    c.fill(circle(w - 106, 106, 13), rgb("#c23b26"))
    for i in range(5):
        a = -math.pi / 2 + 2 * math.pi * i / 5
        c.fill(circle(w - 106 + 27 * math.cos(a), 106 + 27 * math.sin(a), 3.2),
               rgb("#f6e7d0", 0.92))
    return c


def _person(c, cx, cy, scale, color):
    c.fill(circle(cx, cy - 13 * scale, 9 * scale), color)
    c.fill(rounded_rect(cx - 15 * scale, cy, cx + 15 * scale, cy + 22 * scale, 12 * scale),
           color)


def _computer(c, cx, cy, scale, color, paper):
    screen = rounded_rect(cx - 19 * scale, cy - 20 * scale, cx + 19 * scale, cy + 8 * scale,
                          4 * scale)
    c.fill(screen, color)
    c.fill(screen.grow(-4 * scale), paper)
    c.fill(rounded_rect(cx - 5 * scale, cy + 8 * scale, cx + 5 * scale, cy + 15 * scale, 1),
           color)
    c.fill(rounded_rect(cx - 15 * scale, cy + 15 * scale, cx + 15 * scale, cy + 21 * scale,
                        3 * scale), color)


def title_banner(right_is_computer):
    """The game title: a paper scroll with the two sides facing each other across a stone."""
    w, h = 380, 120
    c = Canvas(w, h)
    scroll = rounded_rect(30, 18, w - 30, h - 18, 14)
    c.fill(scroll.offset(0, 5), (0, 0, 0, 0.40), soft=8)
    c.fill(scroll, materials.paper(seed=81))
    c.fill(scroll.outline(2.4), rgb("#5a3214"))
    for x in (22, w - 22):
        rod = rounded_rect(x - 9, 8, x + 9, h - 8, 8)
        c.fill(rod, linear_gradient(x - 9, 0, x + 9, 0, [(0.0, rgb("#5b2f12")),
                                                         (0.5, rgb("#a8652e")),
                                                         (1.0, rgb("#4a260e"))]))
    ink = rgb("#2b2722")
    _person(c, 100, 62, 1.25, ink)
    if right_is_computer:
        _computer(c, w - 100, 62, 1.2, ink, rgb("#f3ead5"))
    else:
        _person(c, w - 100, 62, 1.25, rgb("#7a2a1c"))
    c.draw(stone(BLACK_STONE, (0, 0, 0, 0.5), size=40, radius=16), int(w / 2 - 30), 40)
    c.draw(stone(WHITE_STONE, (120, 108, 92, 0.45), size=40, radius=16), int(w / 2 - 10), 40)
    # Facing arrows (a small ink flourish) between the sides and the stones.
    for sx in (-1, 1):
        x0 = w / 2 + sx * 58
        c.fill(polygon([(x0 + sx * 6, 52), (x0 + sx * 6, 72), (x0 - sx * 6, 62)]),
               rgb("#a83a26"))
    return c


def game_frames():
    """Frames of the game sheet, name -> canvas."""
    return {
        "piece_black.png": black_stone(),
        "piece_white.png": white_stone(),
        "last_mark.png": last_mark(),
        "blackbox.png": turn_box(BLACK_STONE, (0, 0, 0, 0.5)),
        "whitebox.png": turn_box(WHITE_STONE, (120, 108, 92, 0.45)),
        "chesspad_ai.png": computer_thinking(),
        "logo.png": logo(),
        "title-hc.png": title_banner(right_is_computer=True),
        "title-hh.png": title_banner(right_is_computer=False),
    }
