#!/usr/bin/env python3
"""Checks that Resources/ holds every file, sprite frame and layout widget the game looks up.

It also checks that the sheets' pictures match their property lists and that every picture a
layout names exists. Prints each problem and exits with 1 when there is any.
Usage: tools/check_assets.py [--resources DIR]
"""

import argparse
import json
import os
import re
import struct
import sys
import xml.etree.ElementTree as ET

SHEETS = ["qorUI/Resource1.plist", "qorUI/Resource2.plist", "asset1.plist"]

FILES = [
    "Board_bg.png", "Board_line13.png", "Board_line15.png", "Board_line17.png",
    "Board_line19.png", "MainLayer.png",
    "sound/click_btn.mp3", "sound/click_btn2.mp3", "sound/click_btn3.mp3",
    "sound/click_btn4.mp3", "sound/win.mp3", "sound/loss.mp3", "sound/makemove.mp3",
]

FRAMES = [
    "piece_black.png", "piece_white.png", "last_mark.png", "logo.png", "game_bg.png",
    "title-hh.png", "blackbox.png", "whitebox.png", "chesspad_ai.png", "back_9_black.png",
]


def _n(prefix, count, first=1):
    return ["%s%d" % (prefix, i) for i in range(first, first + count)]


# Layout name -> (containers that must be children of the root, other widgets anywhere).
WIDGETS = {
    "tipLayer": (["Panel_1"], _n("btn_", 2)),
    "resultLayer": (["Panel_1"], ["btn_1"]),
    "loading": (["Panel_1", "loading"], []),
    "mainLayerMiddle": (["Panel_1"], _n("Button_", 3)),
    "btnpanel_heng": (["btn_panel"], _n("btn_", 6) + ["panel_turn"]),
    "btnpanel_shu": (["btn_panel"], _n("btn_", 6) + ["panel_turn"]),
    "gametitle": (["Panel"], ["ImageView_1"]),
    "offlineMenu": (["Panel_1"], _n("btn_", 5)),
    "softinfo": (["Panel_1"], ["Label_1", "Label_2", "btn_1"]),
    "newgame": (["Panel_16"], _n("label_", 3) + ["label_title"] + _n("btn_", 5)),
    "ailevel": (["Panel_1"], _n("btn_", 7)),
    "chesspadsize": (["Panel_1"], _n("Button_", 4)),
    "voiceSetup": (["Panel_1"], ["Label_1", "Label_2", "Label_title"] + _n("Button_", 4)),
    "setup": (["Panel_1"], _n("Button_", 2)),
    "deskinfo": (["Panel_1"], _n("btn_", 3)),
    "gameplayerinfo": (["Panel_1"], ["btn_1", "btn_black", "btn_white", "btn_no", "paopao_up",
                                     "paopao_down", "lbl_paopao"] + _n("lbl_", 4)),
    "onlineMenu": (["Panel_1"], _n("btn_", 5)),
    "onlineChat": (["Panel_1"], _n("btn_", 5)),
    "playerInfoAtmatch": (["Panel_1"], _n("lbl_", 7)),
    "onlineResult": (["Panel_1"], ["btn_1", "lbl_result"] + _n("Label_", 6)),
    "onlineMainMiddle": (["Panel_1"], _n("btn_", 3)),
    "onlineMainBottom": (["Panel_1"], _n("btn_", 3) + _n("Label_", 5)),
    "login": (["Panel_1"], _n("btn_", 5)),
    "register": (["Panel_1"], _n("btn_", 2)),
    "playerInfo": (["Panel_1"], _n("btn_", 3) + _n("Label_", 4)),
    "personalInfo": (["Panel_1"], _n("btn_", 3) + _n("Label_", 8)),
    "modifyName": (["Panel_1"], _n("btn_", 2)),
    "modifyPwd": (["Panel_1"], _n("btn_", 2)),
    "onlineRankList": (["Panel_1"], ["btn_1", "lbl_title", "lbl_3", "ListView_1", "Panel_2",
                                     "Slider_1"]),
    "onlineHelp": (["Panel_1"], ["btn_1", "ScrollView_1", "lbl_content", "Slider_1"]),
}

# Widgets whose parent the game relies on: (layout, parent, child).
NESTED = [
    ("gameplayerinfo", "paopao_up", "lbl_paopao"),
    ("gameplayerinfo", "paopao_down", "lbl_paopao"),
    ("onlineRankList", "Panel_2", "btn_1"),
    ("onlineHelp", "ScrollView_1", "lbl_content"),
    ("btnpanel_heng", "btn_panel", "panel_turn"),
    ("btnpanel_shu", "btn_panel", "panel_turn"),
    ("gametitle", "Panel", "ImageView_1"),
]


def _png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def _plist_dict(element):
    """An Apple property-list <dict> as a Python dict (strings, ints, bools, dicts)."""
    out, key = {}, None
    for child in element:
        if child.tag == "key":
            key = child.text
        elif child.tag == "dict":
            out[key] = _plist_dict(child)
        elif child.tag in ("string", "integer"):
            out[key] = child.text
        elif child.tag in ("true", "false"):
            out[key] = child.tag == "true"
    return out


def check_sheets(root, problems):
    """Frame name -> (width, height) over all sheets."""
    frames = {}
    for plist in SHEETS:
        path = os.path.join(root, plist)
        if not os.path.isfile(path):
            problems.append("missing sheet %s" % plist)
            continue
        top = _plist_dict(ET.parse(path).getroot().find("dict"))
        meta = top.get("metadata", {})
        texture = os.path.join(os.path.dirname(path), meta.get("textureFileName", ""))
        size = _png_size(texture) if os.path.isfile(texture) else None
        if size is None:
            problems.append("%s: texture %s missing or not a PNG" % (plist, texture))
            continue
        if meta.get("size") != "{%d,%d}" % size or meta.get("format") != "2":
            problems.append("%s: metadata does not match its texture" % plist)
        for name, info in top.get("frames", {}).items():
            x, y, w, h = map(int, re.findall(r"-?\d+", info["frame"]))
            if x < 0 or y < 0 or x + w > size[0] or y + h > size[1] or info["rotated"]:
                problems.append("%s: frame %s lies outside its texture" % (plist, name))
            if name in frames:
                problems.append("frame %s is in more than one sheet" % name)
            frames[name] = (w, h)
    return frames


def _walk(widget, parent=None):
    yield widget, parent
    for child in widget.get("children", []):
        yield from _walk(child, widget)


def _pictures(widget):
    options = widget.get("options", {})
    for key in ("picture", "normal", "pressed", "disabled", "background", "bar", "progress",
                "ball"):
        if key in options:
            yield options[key]


def check_layouts(root, frames, problems):
    for name, (containers, others) in WIDGETS.items():
        path = os.path.join(root, "qorUI", "qorUI_%s.ExportJson" % name)
        try:
            with open(path, encoding="utf-8") as f:
                doc = json.load(f)
        except (OSError, ValueError) as e:
            problems.append("layout %s unreadable: %s" % (name, e))
            continue
        if doc.get("format") != "qor-layout" or doc.get("version") != 1:
            problems.append("layout %s: wrong format or version" % name)
        top = doc["root"]
        direct = {c.get("name") for c in top.get("children", [])}
        names = {}
        for widget, parent in _walk(top):
            names.setdefault(widget.get("name"), []).append(parent)
            for picture in _pictures(widget):
                if "frame" in picture:
                    if picture["frame"] not in frames:
                        problems.append("layout %s: unknown frame %s" % (name, picture["frame"]))
                    elif "capInsets" in picture:
                        x, y, w, h = picture["capInsets"]
                        fw, fh = frames[picture["frame"]]
                        size = widget.get("size", [fw, fh])
                        if x + w > fw or y + h > fh:
                            problems.append("layout %s: cap insets outside %s" %
                                            (name, picture["frame"]))
                        elif size[0] < fw - w or size[1] < fh - h:
                            problems.append("layout %s: %s is smaller than the corners of %s" %
                                            (name, widget.get("name"), picture["frame"]))
                elif not os.path.isfile(os.path.join(root, picture.get("file", ""))):
                    problems.append("layout %s: missing picture %s" % (name, picture))
        for container in containers:
            if container not in direct:
                problems.append("layout %s: %s is not a child of the root" % (name, container))
        for widget in others:
            if widget not in names:
                problems.append("layout %s: no widget %s" % (name, widget))
        for layout, parent, child in NESTED:
            if layout == name and not any(p is not None and p.get("name") == parent
                                          for p in names.get(child, [])):
                problems.append("layout %s: %s is not inside %s" % (name, child, parent))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources")
    parser.add_argument("--resources", default=default)
    root = os.path.normpath(parser.parse_args().resources)

    problems = []
    for name in FILES:
        if not os.path.isfile(os.path.join(root, name)):
            problems.append("missing file %s" % name)
    frames = check_sheets(root, problems)
    for name in FRAMES:
        if name not in frames:
            problems.append("missing frame %s" % name)
    board = _png_size(os.path.join(root, "Board_bg.png"))
    if board and (board[0] < 280 or board[1] < 280):
        problems.append("Board_bg.png is smaller than 280 x 280")
    check_layouts(root, frames, problems)

    for p in problems:
        print(p)
    print("%d problem(s); %d layouts, %d frames checked" % (len(problems), len(WIDGETS),
                                                            len(frames)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
