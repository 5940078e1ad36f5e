"""Packs frames into one sprite sheet (a shelf packer) and writes its property list."""

from xml.sax.saxutils import escape

from .raster import Canvas

PADDING = 2
MAX_SIZE = 2048


def _shelf_pack(sizes, width):
    """Places (w, h) boxes tallest first on shelves; returns positions and the used height."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    positions = [None] * len(sizes)
    x = y = PADDING
    shelf_height = 0
    for i in order:
        w, h = sizes[i]
        if x + w + PADDING > width:
            y += shelf_height + PADDING
            x, shelf_height = PADDING, 0
        positions[i] = (x, y)
        x += w + PADDING
        shelf_height = max(shelf_height, h)
    return positions, y + shelf_height + PADDING


def pack(frames):
    """Lays out `frames` (name -> canvas) on the smallest power-of-two sheet that holds them.

    Returns (sheet canvas, {name: (x, y, w, h)}).
    """
    names = sorted(frames)
    sizes = [(frames[n].width, frames[n].height) for n in names]
    width = 64
    while True:
        if max(w for w, _ in sizes) + 2 * PADDING <= width:
            positions, used = _shelf_pack(sizes, width)
            height = 64
            while height < used:
                height *= 2
            if height <= width * 2 and height <= MAX_SIZE:
                break
        width *= 2
        if width > MAX_SIZE:
            raise ValueError("frames do not fit on a %d sheet" % MAX_SIZE)
    sheet = Canvas(width, height)
    rects = {}
    for name, (x, y), (w, h) in zip(names, positions, sizes):
        sheet.draw(frames[name], x, y)
        rects[name] = (x, y, w, h)
    return sheet, rects


def plist(texture_name, sheet_size, rects):
    """The Apple property list (format 2) naming every frame of the sheet."""
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
        '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
        '<plist version="1.0">',
        "    <dict>",
        "        <key>frames</key>",
        "        <dict>",
    ]
    for name in sorted(rects):
        x, y, w, h = rects[name]
        lines += [
            "            <key>%s</key>" % escape(name),
            "            <dict>",
            "                <key>frame</key>",
            "                <string>{{%d,%d},{%d,%d}}</string>" % (x, y, w, h),
            "                <key>offset</key>",
            "                <string>{0,0}</string>",
            "                <key>rotated</key>",
            "                <false/>",
            "                <key>sourceSize</key>",
            "                <string>{%d,%d}</string>" % (w, h),
            "            </dict>",
        ]
    lines += [
        "        </dict>",
        "        <key>metadata</key>",
        "        <dict>",
        "            <key>format</key>",
        "            <integer>2</integer>",
        "            <key>size</key>",
        "            <string>{%d,%d}</string>" % sheet_size,
        "            <key>textureFileName</key>",
        "            <string>%s</string>" % escape(texture_name),
        "        </dict>",
        "    </dict>",
        "</plist>",
        "",
    ]
    return "\n".join(lines).encode("utf-8")
