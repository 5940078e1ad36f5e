"""Builders for the widget objects of our layout files (see engine/ui/LAYOUT_FORMAT.md)."""

import json

from .ui_frames import CAP_INSETS

PAGE = (640, 960)
TITLE_FONT = "fonts/Marker Felt.ttf"
CREAM = [250, 243, 211]
GOLD = [240, 206, 128]
TITLE_GREEN = [117, 176, 136]


def frame(name):
    """A sprite-frame picture, nine-slice when the frame has cap insets."""
    picture = {"frame": name}
    if name in CAP_INSETS:
        picture["capInsets"] = CAP_INSETS[name]
    return picture


def widget(cls, name, pos, size=None, anchor=None, children=None, options=None, **extra):
    w = {"class": cls, "name": name, "position": [pos[0], pos[1]]}
    if anchor is not None:
        w["anchor"] = list(anchor)
    if size is not None:
        w["size"] = list(size)
    w.update(extra)
    if options:
        w["options"] = options
    if children:
        w["children"] = children
    return w


def page(children, size=PAGE):
    """The layout root: a plain page that takes no touch of its own."""
    return widget("Layout", "root", (0, 0), size=size, children=children)


def panel(name, x, y, w, h, children=None, background="panel_frame.png", options=None, **extra):
    """A frame panel with its lower left corner at (x, y)."""
    options = dict(options or {})
    if background:
        options["background"] = frame(background)
    return widget("Layout", name, (x, y), size=(w, h), children=children, options=options,
                   **extra)


def button(name, x, y, w, h, palette="amber", title="", title_size=42, children=None,
           dim="btn_grey_d.png", font=TITLE_FONT, looks=None, **extra):
    """A button centred at (x, y); `title` is left empty where the game titles it.

    `dim` is the look when the button is not bright or disabled; `looks` replaces all three
    looks (normal, pressed, dim) with frames of one's own."""
    normal, pressed, dim = looks or ("btn_%s_n.png" % palette, "btn_%s_p.png" % palette, dim)
    options = {
        "normal": frame(normal),
        "pressed": frame(pressed),
        "disabled": frame(dim),
        "titleText": title,
        "titleFont": font,
        "titleSize": title_size,
        "titleColor": [255, 255, 255],
    }
    return widget("Button", name, (x, y), size=(w, h), children=children, options=options,
                   **extra)


def text(name, x, y, string="", size=34, color=CREAM, font="Arial", align="center", anchor=None,
         **extra):
    options = {"text": string, "font": font, "fontSize": size, "textColor": list(color),
               "hAlign": align, "vAlign": "center"}
    return widget("Text", name, (x, y), anchor=anchor, options=options, **extra)


def placeholder(name, x, y, size=(0, 0)):
    """An empty widget whose origin (its lower left corner) the game hangs a label on."""
    return widget("Widget", name, (x, y), size=size, anchor=(0, 0))


def image(name, x, y, picture, size=None, **extra):
    return widget("ImageView", name, (x, y), size=size, options={"picture": frame(picture)},
                   **extra)


def icon(x, y, picture):
    return image("", x, y, picture)


def title_plate(x, y, w, string, size=42):
    """A gilded plaque centred at (x, y) carrying a fixed title."""
    return image("", x, y, "title_plaque.png", size=(w, 66),
                 children=[text("", w / 2, 35, string, size=size, color=GOLD, font=TITLE_FONT)])


def encode(root):
    doc = {"format": "qor-layout", "version": 1, "designSize": [root["size"][0],
                                                                 root["size"][1]], "root": root}
    return (json.dumps(doc, ensure_ascii=False, indent=1) + "\n").encode("utf-8")
