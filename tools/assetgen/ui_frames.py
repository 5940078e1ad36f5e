"""Sprite frames of the interface: buttons, panel frames, fields, spinner, icons and the like.

Most are nine-slice pictures; CAP_INSETS gives, per frame, the stretchable centre rectangle
[x, y, w, h] that the layouts use with them.
"""

import math

from . import materials
from .game_frames import BLACK_STONE, WHITE_STONE, stone
from .raster import (Canvas, circle, linear_gradient, polygon, polyline, radial_gradient, rgb,
                     rounded_rect, segment, shade)

# name -> (top colour, bottom colour, border colour) of the button families.
BUTTON_PALETTES = {
    "amber": (rgb("#c98a45"), rgb("#8a5220"), rgb("#4f2c0e")),
    "jade": (rgb("#5fa578"), rgb("#2f6a46"), rgb("#1b4029")),
    "cinnabar": (rgb("#d0654a"), rgb("#973522"), rgb("#5a1d11")),
    "ink": (rgb("#6b625a"), rgb("#3b3530"), rgb("#1f1b18")),
}
GREY = (rgb("#a9a39b"), rgb("#7c766f"), rgb("#4e4944"))

BUTTON_W, BUTTON_H, BUTTON_R = 120, 84, 18
# Corners (with the shadow and, when pressed, the lowered face) stay out of the stretched part,
# so buttons down to 48 x 52 keep round corners.
_BUTTON_CAPS = [BUTTON_R + 6, BUTTON_R + 8, BUTTON_W - 2 * (BUTTON_R + 6),
                BUTTON_H - 2 * (BUTTON_R + 8)]

# The stretchable centre [x, y, w, h] of every nine-slice frame, from the sizes drawn below.
CAP_INSETS = {
    "btn_amber_n.png": _BUTTON_CAPS, "btn_amber_p.png": _BUTTON_CAPS,
    "btn_jade_n.png": _BUTTON_CAPS, "btn_jade_p.png": _BUTTON_CAPS,
    "btn_cinnabar_n.png": _BUTTON_CAPS, "btn_cinnabar_p.png": _BUTTON_CAPS,
    "btn_ink_n.png": _BUTTON_CAPS, "btn_ink_p.png": _BUTTON_CAPS,
    "btn_grey_d.png": _BUTTON_CAPS,
    "panel_frame.png": [44, 44, 40, 40],
    "title_plaque.png": [30, 26, 100, 20],
    "field_frame.png": [16, 16, 32, 32],
    "back_9_black.png": [22, 22, 20, 20],
    "row_frame.png": [16, 16, 64, 32],
    "row_selected.png": [16, 16, 64, 32],
    "slider_bar.png": [8, 7, 24, 2],
    "slider_progress.png": [8, 7, 24, 2],
    "bubble_up.png": [60, 22, 8, 22],
    "bubble_down.png": [60, 36, 8, 22],
}


def _button(top, bottom, border, pressed):
    w, h, r = BUTTON_W, BUTTON_H, BUTTON_R
    c = Canvas(w, h)
    drop = 0 if pressed else 4
    body = rounded_rect(4, 4 + (4 - drop), w - 4, h - 4 - drop, r)
    if not pressed:
        c.fill(rounded_rect(4, 8, w - 4, h - 2, r), (0, 0, 0, 0.38), soft=3.0)
        # The lip: a darker band under the face gives the button its height.
        c.fill(rounded_rect(4, 8, w - 4, h - 4, r), shade(bottom, 0.62))
    if pressed:
        top, bottom = shade(top, 0.86), shade(bottom, 0.86)
    y0, y1 = body.bbox[1], body.bbox[3]
    c.fill(body, linear_gradient(0, y0, 0, y1, [(0.0, top), (1.0, bottom)]))
    # Gloss on the upper half and a fine inner highlight along the top edge.
    gloss = rounded_rect(10, y0 + 4, w - 10, (y0 + y1) / 2.0, r - 8)
    c.fill(gloss, linear_gradient(0, y0, 0, (y0 + y1) / 2, [(0.0, (255, 255, 255, 0.30)),
                                                            (1.0, (255, 255, 255, 0.04))]))
    c.fill(rounded_rect(5.5, y0 + 1.5, w - 5.5, y1 - 1.5, r - 1.5).outline(1.0),
           (255, 255, 255, 0.22))
    c.fill(body.outline(2.0), border)
    return c


def buttons():
    frames = {}
    for name, (top, bottom, border) in BUTTON_PALETTES.items():
        frames["btn_%s_n.png" % name] = _button(top, bottom, border, pressed=False)
        frames["btn_%s_p.png" % name] = _button(top, bottom, border, pressed=True)
    frames["btn_grey_d.png"] = _button(*GREY, pressed=False)
    return frames


def panel_frame():
    """A dark lacquered panel with a gilded inner line; light text reads well on it."""
    s = 128
    c = Canvas(s, s)
    outer = rounded_rect(6, 6, s - 6, s - 6, 30)
    c.fill(outer.offset(0, 3), (0, 0, 0, 0.45), soft=5)
    c.fill(outer, materials.wood(materials.DARK_WOOD, seed=91, grain_scale=0.7))
    inner = rounded_rect(18, 18, s - 18, s - 18, 20)
    c.fill(inner, linear_gradient(0, 18, 0, s - 18, [(0.0, rgb("#3a2619", 0.92)),
                                                     (1.0, rgb("#23160e", 0.95))]))
    c.fill(inner.outline(2.0), rgb("#d9a95b", 0.9))
    c.fill(rounded_rect(22, 22, s - 22, s - 22, 16).outline(1.0), rgb("#d9a95b", 0.35))
    c.fill(outer.outline(2.4), rgb("#24130a"))
    c.fill(rounded_rect(8, 8, s - 8, s - 8, 28).outline(1.0), (255, 220, 170, 0.25))
    return c


def title_plaque():
    """A gilded plaque that carries a panel's title."""
    w, h = 160, 72
    c = Canvas(w, h)
    body = rounded_rect(4, 6, w - 4, h - 8, 18)
    c.fill(body.offset(0, 3), (0, 0, 0, 0.4), soft=3)
    c.fill(body, linear_gradient(0, 6, 0, h - 8, [(0.0, rgb("#f0cf8a")), (0.5, rgb("#c9913f")),
                                                  (1.0, rgb("#8d5a1f"))]))
    c.fill(rounded_rect(9, 11, w - 9, h - 13, 13), linear_gradient(
        0, 11, 0, h - 13, [(0.0, rgb("#6a3f1a")), (1.0, rgb("#3d220d"))]))
    c.fill(body.outline(1.6), rgb("#4a2a0c"))
    return c


def field_frame():
    """The frame behind an edit box: light paper sunk into a dark rim."""
    s = 64
    c = Canvas(s, s)
    box = rounded_rect(2, 2, s - 2, s - 2, 12)
    c.fill(box, rgb("#2a1a10"))
    c.fill(box.grow(-2.5), linear_gradient(0, 4, 0, s - 4, [(0.0, rgb("#e6dcc6")),
                                                            (0.25, rgb("#fbf6ea")),
                                                            (1.0, rgb("#fffdf6"))]))
    c.fill(box.grow(-2.5).outline(1.0), (255, 255, 255, 0.5))
    return c


def toast_frame():
    """The toast: translucent black with round corners."""
    s = 64
    c = Canvas(s, s)
    c.fill(rounded_rect(0, 0, s, s, 20), (0, 0, 0, 0.72))
    c.fill(rounded_rect(1, 1, s - 1, s - 1, 19).outline(1.0), (255, 255, 255, 0.12))
    return c


def _row(name, fill, edge):
    w, h = 96, 64
    c = Canvas(w, h)
    body = rounded_rect(2, 2, w - 2, h - 2, 12)
    c.fill(body, linear_gradient(0, 2, 0, h - 2, fill))
    c.fill(body.outline(1.6), edge)
    return c


def row_frame():
    """A list row: a dark translucent strip, so the coloured row texts stay readable."""
    return _row("row_frame.png", [(0.0, rgb("#3b2a1e", 0.85)), (1.0, rgb("#24180f", 0.85))],
                rgb("#d9a95b", 0.45))


def row_selected():
    """The highlighted list row."""
    return _row("row_selected.png", [(0.0, rgb("#8a5a26", 0.95)), (1.0, rgb("#5a3512", 0.95))],
                rgb("#f0cf8a"))


def divider():
    """A gilded rule that fades out at both ends."""
    w, h = 320, 8
    c = Canvas(w, h)

    def gold(x, y):
        t = min(x, w - x) / (w * 0.35)
        return (217, 169, 91, 0.85 * min(1.0, t))

    c.fill(segment(6, h / 2, w - 6, h / 2, 1.2), gold)
    return c


def spinner():
    """Twelve tapered spokes of fading ink; it turns in 30-degree steps."""
    s = 100
    c = Canvas(s, s)
    mid = s / 2.0
    c.fill(circle(mid, mid, 48), (20, 12, 6, 0.55), soft=2)
    for i in range(12):
        a = -math.pi / 2 + i * math.pi / 6
        alpha = 0.25 + 0.75 * (i + 1) / 12.0
        x0, y0 = mid + 18 * math.cos(a), mid + 18 * math.sin(a)
        x1, y1 = mid + 37 * math.cos(a), mid + 37 * math.sin(a)
        c.fill(segment(x0, y0, x1, y1, 4.2), (246, 214, 150, alpha))
    return c


def slider_parts():
    frames = {}
    w, h = 40, 16
    bar = Canvas(w, h)
    bar.fill(rounded_rect(1, 1, w - 1, h - 1, 7), rgb("#2a1a10", 0.85))
    bar.fill(rounded_rect(1, 1, w - 1, h - 1, 7).outline(1.0), rgb("#d9a95b", 0.5))
    frames["slider_bar.png"] = bar
    progress = Canvas(w, h)
    progress.fill(rounded_rect(1, 1, w - 1, h - 1, 7), linear_gradient(
        0, 1, 0, h - 1, [(0.0, rgb("#f0cf8a")), (1.0, rgb("#b07a30"))]))
    frames["slider_progress.png"] = progress
    ball = Canvas(36, 36)
    ball.fill(circle(18, 19.5, 15), (0, 0, 0, 0.4), soft=2)
    ball.fill(circle(18, 18, 14), radial_gradient(13, 12, 22, [(0.0, rgb("#fff3d6")),
                                                               (1.0, rgb("#c9913f"))]))
    ball.fill(circle(18, 18, 14).outline(1.6), rgb("#5a3214"))
    frames["slider_ball.png"] = ball
    return frames


def bubbles():
    """Chat bubbles: one with its tail below (shown above a player), one with it above."""
    frames = {}
    w, h = 120, 80
    for name, tail_down in (("bubble_up.png", True), ("bubble_down.png", False)):
        c = Canvas(w, h)
        body_top, body_bottom = (4, h - 18) if tail_down else (18, h - 4)
        body = rounded_rect(4, body_top, w - 4, body_bottom, 18)
        if tail_down:
            tail = polygon([(30, body_bottom - 2), (52, body_bottom - 2), (30, h - 2)])
        else:
            tail = polygon([(30, body_top + 2), (52, body_top + 2), (30, 2)])
        shape = body.union(tail)
        c.fill(shape.offset(0, 2), (0, 0, 0, 0.3), soft=2.5)
        c.fill(shape, rgb("#fffaf0"))
        c.fill(shape.outline(2.0), rgb("#6b4a2a"))
        frames[name] = c
    return frames


def avatar():
    s = 96
    c = Canvas(s, s)
    frame = rounded_rect(4, 4, s - 4, s - 4, 16)
    c.fill(frame.offset(0, 2), (0, 0, 0, 0.4), soft=3)
    c.fill(frame, linear_gradient(0, 4, 0, s - 4, [(0.0, rgb("#e9dcc0")), (1.0, rgb("#c8b48c"))]))
    ink = rgb("#5a4630")
    c.fill(circle(s / 2, 38, 15), ink)
    c.fill(rounded_rect(s / 2 - 26, 56, s / 2 + 26, 96, 22).intersect(frame.grow(-3)), ink)
    c.fill(frame.outline(3.0), rgb("#d9a95b"))
    c.fill(frame.outline(1.0).grow(1.5), rgb("#3a2210", 0.8))
    return c


def colour_flag(kind):
    """The colour a player holds at the table: a stone on a small gold-edged disc."""
    s = 56
    c = Canvas(s, s)
    c.fill(circle(s / 2, s / 2 + 1, 26), (0, 0, 0, 0.35), soft=2)
    c.fill(circle(s / 2, s / 2, 25), rgb("#3a2619"))
    c.fill(circle(s / 2, s / 2, 25).outline(2.0), rgb("#d9a95b"))
    if kind == "none":
        for i in range(3):
            c.fill(circle(16 + 12 * i, s / 2, 3.4), rgb("#d9a95b"))
    else:
        stops = BLACK_STONE if kind == "black" else WHITE_STONE
        rim = (0, 0, 0, 0.5) if kind == "black" else (120, 108, 92, 0.45)
        c.draw(stone(stops, rim, size=44, radius=18, shadow=0.3), 6, 6)
    return c


# ---------------------------------------------------------------- icons

ICON = 48
ICON_INK = rgb("#fff4dc")


def _icon(draw):
    c = Canvas(ICON, ICON)
    draw(c, ICON_INK)
    return c


def _back(c, ink):
    c.fill(polyline([(30, 10), (16, 24), (30, 38)], 3.2), ink)
    c.fill(segment(18, 24, 38, 24, 3.2), ink)


def _gear(c, ink):
    shapes = [circle(24, 24, 14)]
    for i in range(8):
        a = i * math.pi / 4
        shapes.append(circle(24 + 16 * math.cos(a), 24 + 16 * math.sin(a), 4.2))
    body = shapes[0]
    for s in shapes[1:]:
        body = body.union(s)
    c.fill(body.subtract(circle(24, 24, 6.5)), ink)


def _info(c, ink):
    c.fill(circle(24, 24, 19).outline(3.2), ink)
    c.fill(circle(24, 15, 3.0), ink)
    c.fill(rounded_rect(21.5, 20.5, 26.5, 35, 2.0), ink)


def _power(c, ink):
    ring = circle(24, 26, 15).outline(3.4)
    gap = polygon([(24, 26), (12, 0), (36, 0)])
    c.fill(ring.subtract(gap), ink)
    c.fill(segment(24, 7, 24, 24, 2.0), ink)


def _close(c, ink):
    c.fill(segment(13, 13, 35, 35, 3.4), ink)
    c.fill(segment(35, 13, 13, 35, 3.4), ink)


def _user(c, ink):
    c.fill(circle(24, 16, 8.5), ink)
    c.fill(rounded_rect(9, 28, 39, 46, 12).intersect(rounded_rect(0, 0, 48, 42, 0)), ink)


def _trophy(c, ink):
    c.fill(rounded_rect(13, 8, 35, 12, 1.5), ink)
    cup = rounded_rect(14, 8, 34, 30, 10).intersect(rounded_rect(14, 10, 34, 40, 0))
    c.fill(cup, ink)
    c.fill(circle(13, 17, 6).outline(2.6).subtract(rounded_rect(14, 0, 34, 48, 0)), ink)
    c.fill(circle(35, 17, 6).outline(2.6).subtract(rounded_rect(14, 0, 34, 48, 0)), ink)
    c.fill(rounded_rect(21.5, 28, 26.5, 36, 1), ink)
    c.fill(rounded_rect(15, 36, 33, 41, 2), ink)


def _chat(c, ink):
    body = rounded_rect(6, 9, 42, 34, 9)
    tail = polygon([(13, 31), (23, 31), (12, 42)])
    c.fill(body.union(tail), ink)
    for i in range(3):
        c.fill(circle(15 + 9 * i, 21.5, 2.6), rgb("#5a3214"))


def _menu(c, ink):
    for y in (14, 24, 34):
        c.fill(segment(11, y, 37, y, 2.6), ink)


def _book(c, ink):
    c.fill(polygon([(5, 12), (23, 16), (23, 40), (5, 36)]), ink)
    c.fill(polygon([(25, 16), (43, 12), (43, 36), (25, 40)]), ink)


def _flag(c, ink):
    c.fill(segment(13, 7, 13, 42, 2.2), ink)
    c.fill(polygon([(14, 8), (37, 15), (14, 23)]), ink)


def _undo(c, ink):
    c.fill(polyline([(36, 38), (36, 24), (29, 17), (18, 17)], 3.2), ink)
    c.fill(polygon([(20, 8), (20, 26), (9, 17)]), ink)


def _draw_game(c, ink):
    c.fill(circle(17, 24, 11), ink)
    c.fill(circle(31, 24, 11).outline(3.0), ink)


def _refresh(c, ink):
    arc = circle(24, 24, 13).outline(3.2).subtract(polygon([(24, 24), (48, 0), (48, 20)]))
    c.fill(arc, ink)
    c.fill(polygon([(31, 6), (42, 16), (30, 19)]), ink)


def _exit(c, ink):
    c.fill(rounded_rect(8, 8, 28, 40, 3).outline(3.0).subtract(rounded_rect(24, 16, 40, 32, 0)),
           ink)
    c.fill(segment(20, 24, 38, 24, 2.6), ink)
    c.fill(polyline([(32, 17), (39, 24), (32, 31)], 2.6), ink)


def _check(c, ink):
    c.fill(polyline([(11, 25), (20, 34), (37, 14)], 3.6), ink)


def _ready(c, ink):
    c.fill(circle(24, 24, 18).outline(3.0), ink)
    c.fill(polyline([(15, 24), (21, 31), (33, 17)], 3.2), ink)


ICONS = {
    "icon_back.png": _back, "icon_settings.png": _gear, "icon_info.png": _info,
    "icon_quit.png": _power, "icon_close.png": _close, "icon_user.png": _user,
    "icon_rank.png": _trophy, "icon_chat.png": _chat, "icon_menu.png": _menu,
    "icon_help.png": _book, "icon_giveup.png": _flag,
    "icon_undo.png": _undo, "icon_draw.png": _draw_game, "icon_change.png": _refresh,
    "icon_exit.png": _exit, "icon_ok.png": _check, "icon_ready.png": _ready,
}


def checkbox(checked):
    s = 52
    c = Canvas(s, s)
    box = rounded_rect(6, 6, s - 6, s - 6, 9)
    c.fill(box.offset(0, 2), (0, 0, 0, 0.35), soft=2)
    c.fill(box, linear_gradient(0, 6, 0, s - 6, [(0.0, rgb("#fbf6ea")), (1.0, rgb("#e0d2b4"))]))
    c.fill(box.outline(2.4), rgb("#4a2a0c"))
    if checked:
        c.fill(polyline([(15, 27), (23, 35), (38, 16)], 4.0), rgb("#2f6a46"))
    return c


def ui_frames():
    """Frames of the interface sheet, name -> canvas."""
    frames = {}
    frames.update(buttons())
    frames["panel_frame.png"] = panel_frame()
    frames["title_plaque.png"] = title_plaque()
    frames["field_frame.png"] = field_frame()
    frames["back_9_black.png"] = toast_frame()
    frames["row_frame.png"] = row_frame()
    frames["row_selected.png"] = row_selected()
    frames["divider.png"] = divider()
    frames["loading_spinner.png"] = spinner()
    frames.update(slider_parts())
    frames.update(bubbles())
    frames["avatar.png"] = avatar()
    for kind in ("black", "white", "none"):
        frames["flag_%s.png" % kind] = colour_flag(kind)
    frames["check_on.png"] = checkbox(True)
    frames["check_off.png"] = checkbox(False)
    for name, draw in ICONS.items():
        frames[name] = _icon(draw)
    return frames

