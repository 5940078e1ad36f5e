"""Layouts of the dialogs, the loading overlay and the offline screens.

Coordinates are points on the 640 x 960 page, y up. Where the game hangs its own labels on a
widget (option values at fixed points of a button, captions at a placeholder's origin), the
widget's own text is left empty so that nothing shows twice.
"""

from .widgets import (CREAM, TITLE_GREEN, TITLE_FONT, button, icon, image, page, panel,
                      placeholder, text, title_plate)


def tip_layer():
    # The message sits at the frame's centre, 20 above it; the two answers below it.
    w, h = 540, 330
    return page([panel("Panel_1", (640 - w) / 2, (960 - h) / 2, w, h, [
        image("", w / 2, h - 44, "divider.png"),
        button("btn_1", w / 2 - 120, 62, 200, 76, "jade"),
        button("btn_2", w / 2 + 120, 62, 200, 76, "cinnabar"),
    ])])


def result_layer():
    # The result text (or a one-button message) sits at the frame's centre, above the button.
    w, h = 480, 330
    return page([panel("Panel_1", (640 - w) / 2, (960 - h) / 2, w, h, [
        image("", w / 2, h - 44, "divider.png"),
        image("", w / 2, h / 2 - 32, "divider.png"),
        button("btn_1", w / 2, 62, 220, 76, "jade"),
    ])])


def loading():
    # A dim page that blocks touches while waiting; the game centres and turns the spinner.
    return page([
        panel("Panel_1", 0, 0, 640, 960, background=None, touchEnabled=True,
              options={"backgroundColor": [0, 0, 0], "backgroundOpacity": 110}),
        image("loading", 320, 480, "loading_spinner.png"),
    ])


def main_layer_middle():
    # The game places this container at 28% of the window height, centred across; the
    # game adds the titles at (132, 47) of each 264 x 94 button.
    w, h = 300, 360
    return page([panel("Panel_1", 0, 0, w, h, background=None, children=[
        button("Button_1", w / 2, 300, 264, 94, "amber"),
        button("Button_2", w / 2, 180, 264, 94, "amber"),
        button("Button_3", w / 2, 60, 264, 94, "jade"),
    ])])


def _turn_holder(x, y, size):
    return panel("panel_turn", x, y, size, size, background=None)


def button_bar_across():
    # Six buttons in two rows beside the turn indicator; the game titles them
    # (新局 菜单 设置 / 返回 提示 悔棋) and scales the strip to the bar area.
    palettes = ["jade", "amber", "amber", "cinnabar", "amber", "amber"]
    xs = [252, 387, 522]
    ys = [117, 43]
    buttons = [button("btn_%d" % (i + 1), xs[i % 3], ys[i // 3], 124, 64, palettes[i])
               for i in range(6)]
    return page([panel("btn_panel", 0, 0, 640, 160, background=None,
                       children=[_turn_holder(20, 20, 120)] + buttons)], size=(640, 160))


def button_bar_upright():
    # Six tall buttons for the stacked two-character titles, in the upright order
    # (新局 菜单 悔棋 提示 设置 返回), beside the turn indicator.
    palettes = ["jade", "amber", "amber", "amber", "amber", "cinnabar"]
    buttons = [button("btn_%d" % (i + 1), 175 + 84 * i, 80, 76, 140, palettes[i])
               for i in range(6)]
    return page([panel("btn_panel", 0, 0, 640, 160, background=None,
                       children=[_turn_holder(16, 25, 110)] + buttons)], size=(640, 160))


def game_title():
    # Placed at the top of the screen; the two-player scene swaps the image for its own.
    return page([panel("Panel", 0, 0, 640, 200, background=None, children=[
        image("ImageView_1", 320, 118, "title-hc.png"),
    ])], size=(640, 200))


def offline_menu():
    # Titles in the order the game reads the choices: back, settings, about, quit, close.
    entries = [("返回主菜单", "amber", "icon_back.png"), ("游戏设置", "amber", "icon_settings.png"),
               ("关于", "amber", "icon_info.png"), ("退出游戏", "cinnabar", "icon_quit.png"),
               ("关闭", "ink", "icon_close.png")]
    w, h = 420, 620
    children = [title_plate(w / 2, h - 58, 240, "菜单")]
    for i, (title, palette, picture) in enumerate(entries):
        children.append(button("btn_%d" % (i + 1), w / 2, h - 140 - 96 * i, 340, 80, palette,
                               title=title, children=[icon(40, 40, picture)]))
    return page([panel("Panel_1", (640 - w) / 2, (960 - h) / 2, w, h, children)])


def soft_info():
    # The game puts the product title at Label_1's origin and the version at Label_2's,
    # both left-aligned and vertically centred there.
    w, h = 500, 520
    return page([panel("Panel_1", (640 - w) / 2, (960 - h) / 2, w, h, [
        image("", w / 2, h - 120, "logo.png", scale=0.85),
        placeholder("Label_1", 70, 210),
        text("", 70, 150, "版本：", size=30, color=TITLE_GREEN, align="left", anchor=(0, 0.5)),
        placeholder("Label_2", 160, 150),
        button("btn_1", w / 2, 64, 220, 76, "ink"),
    ])])


def _option_row(caption_name, button_name, y, caption_x, button_x, button_w):
    """A caption placeholder ending at caption_x and an option button starting after it."""
    return [placeholder(caption_name, caption_x, y),
            button(button_name, button_x + button_w / 2, y, button_w, 56, "ink")]


def new_game():
    # Shared with the graphics settings: three option rows (captions hang from label_1..3,
    # values sit at (98, 28) of btn_1..3), OK and cancel. label_title stays empty: one page
    # sets its text, the other adds its own label to it.
    w, h = 560, 520
    rows = [370, 285, 200]
    children = [image("", w / 2, h - 62, "title_plaque.png", size=(260, 72)),
                text("label_title", w / 2, h - 60, "", size=50, color=TITLE_GREEN,
                     font=TITLE_FONT)]
    for i, y in enumerate(rows):
        children += _option_row("label_%d" % (i + 1), "btn_%d" % (i + 1), y, 254, 272, 196)
    children += [button("btn_4", w / 2 - 120, 74, 190, 76, "jade"),
                 button("btn_5", w / 2 + 120, 74, 190, 76, "cinnabar")]
    return page([panel("Panel_16", (640 - w) / 2, (960 - h) / 2, w, h, children)])


def _chooser(title, names, button_h, width=300):
    """A column of option buttons under a title; the game writes the option texts."""
    gap = button_h + 14
    h = 130 + gap * len(names) + 10
    children = [title_plate(width / 2, h - 58, 220, title)]
    for i, name in enumerate(names):
        children.append(button(name, width / 2, h - 130 - gap * i, 196, button_h, "ink"))
    return page([panel("Panel_1", (640 - width) / 2, (960 - h) / 2, width, h, children)])


def ai_level():
    return _chooser("选择水平", ["btn_%d" % i for i in range(1, 8)], 56)


def pad_size():
    return _chooser("棋盘大小", ["Button_%d" % i for i in range(1, 5)], 52)


def voice_setup():
    # Shared by the game settings and the sound settings. Rows sit at y 352 and 247 of the
    # frame (the pages move their captions to (234, 352) and (193, 247) of it); option values
    # sit at (110, 28) of Button_1 and Button_2. Texts stay empty: one page adds labels to
    # these text widgets, the other sets their texts.
    w, h = 600, 540
    return page([panel("Panel_1", 20, (960 - h) / 2, w, h, [
        image("", w / 2, h - 62, "title_plaque.png", size=(280, 72)),
        text("Label_title", w / 2, h - 60, "", size=50, color=TITLE_GREEN, font=TITLE_FONT),
        text("Label_1", 193, 352, "", size=42, color=CREAM, font=TITLE_FONT),
        text("Label_2", 193, 247, "", size=42, color=CREAM, font=TITLE_FONT),
        button("Button_1", 406, 352, 220, 56, "ink"),
        button("Button_2", 406, 247, 220, 56, "ink"),
        button("Button_3", w / 2 - 130, 80, 200, 76, "jade"),
        button("Button_4", w / 2 + 130, 80, 200, 76, "cinnabar"),
    ])])


def setup():
    # The settings chooser: the game titles the two buttons at (98, 28).
    w, h = 320, 330
    return page([panel("Panel_1", (640 - w) / 2, (960 - h) / 2, w, h, [
        title_plate(w / 2, h - 58, 200, "设置"),
        button("Button_1", w / 2, 170, 196, 56, "amber"),
        button("Button_2", w / 2, 84, 196, 56, "amber"),
    ])])


LAYOUTS = {
    "tipLayer": tip_layer,
    "resultLayer": result_layer,
    "loading": loading,
    "mainLayerMiddle": main_layer_middle,
    "btnpanel_heng": button_bar_across,
    "btnpanel_shu": button_bar_upright,
    "gametitle": game_title,
    "offlineMenu": offline_menu,
    "softinfo": soft_info,
    "newgame": new_game,
    "ailevel": ai_level,
    "chesspadsize": pad_size,
    "voiceSetup": voice_setup,
    "setup": setup,
}
