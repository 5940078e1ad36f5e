#!/usr/bin/env python3
"""Writes every asset of the game into Resources/: pictures, sprite sheets, sounds, layouts.

The output is deterministic: running it again gives byte-identical files.
Usage: tools/make_assets.py [--out DIR]   (DIR defaults to the repository's Resources/)
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the tools folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from assetgen import game_frames, layouts, pictures, sheet, sounds, ui_frames  # noqa: E402

# Sheet plist path -> function giving its frames. The interface kit, the game's own pictures
# and the large game background each get a sheet of their own.
SHEETS = {
    "qorUI/Resource1.plist": ui_frames.ui_frames,
    "qorUI/Resource2.plist": game_frames.game_frames,
    "asset1.plist": lambda: {"game_bg.png": pictures.game_background()},
}


def _write(root, relative, data):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    print("wrote %s (%d bytes)" % (relative, len(data)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default_out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources")
    parser.add_argument("--out", default=default_out, help="output folder")
    out = os.path.normpath(parser.parse_args().out)

    for name, (canvas, opaque) in pictures.all_pictures().items():
        _write(out, name, canvas.png(opaque=opaque))

    for plist_path, make_frames in SHEETS.items():
        canvas, rects = sheet.pack(make_frames())
        texture = os.path.splitext(plist_path)[0] + ".png"
        _write(out, texture, canvas.png())
        _write(out, plist_path,
               sheet.plist(os.path.basename(texture), (canvas.width, canvas.height), rects))

    for path, data in sounds.all_sounds().items():
        _write(out, path, data)

    for path, data in layouts.all_layouts().items():
        _write(out, path, data)


if __name__ == "__main__":
    main()
