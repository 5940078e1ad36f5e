"""Layouts of the online screens: table, hall, login and account pages.

Where the game gives a widget's place (edit boxes centred at fixed points of "Panel_1"), the
field frames and captions are drawn around those points. Value widgets are empty placeholders
whose origin the game hangs a label on, anchored at the label's middle left.
"""

from .widgets import (TITLE_GREEN, button, frame, icon, image, page, panel, placeholder, text,
                      title_plate, widget)

CAPTION = [214, 190, 140]


def _caption(x, y, string, size=30, align="right"):
    """A fixed caption ending (right) or starting (left) at x, centred on y."""
    anchor = (1, 0.5) if align == "right" else (0, 0.5)
    return text("", x, y, string, size=size, color=CAPTION, align=align, anchor=anchor)


def _centred_panel(w, h, children, name="Panel_1"):
    return page([panel(name, (640 - w) / 2, (960 - h) / 2, w, h, children)])


def _bar_buttons(names, ys, palettes):
    # Bar buttons are 264 x 96: the game centres its title label at (132, 48).
    return [button(n, 320, y, 264, 96, p) for n, y, p in zip(names, ys, palettes)]


def desk_info():
    # Ready, change table, leave: over the empty board until the game begins.
    return page([panel("Panel_1", 0, 0, 640, 960, background=None, children=_bar_buttons(
        ["btn_1", "btn_2", "btn_3"], [600, 480, 360], ["jade", "amber", "cinnabar"]))])


def _bubble(name, x, y, picture):
    # The game puts the ready and countdown labels at about (80, 55) of "lbl_paopao".
    return image(name, x, y, picture, size=(160, 110),
                 children=[placeholder("lbl_paopao", 0, 0)])


def game_player_info():
    # One strip, 90 high, used at the top of the table for the opponent and at the bottom for
    # the player. The bubble above the strip belongs to the bottom strip, the one below it to
    # the top strip.
    flag_looks = {"btn_black": "flag_black.png", "btn_white": "flag_white.png",
                  "btn_no": "flag_none.png"}
    flags = [button(name, 120, 45, 56, 56, looks=(pic, pic, pic), tag=tag)
             for tag, (name, pic) in enumerate(flag_looks.items())]
    return page([panel("Panel_1", 0, 0, 640, 90, children=[
        image("", 52, 45, "avatar.png", size=(72, 72)),
    ] + flags + [
        placeholder("lbl_1", 160, 62),
        placeholder("lbl_2", 160, 28),
        _caption(372, 62, "局时", size=24),
        placeholder("lbl_3", 380, 62),
        _caption(372, 28, "步时", size=24),
        placeholder("lbl_4", 380, 28),
        button("btn_1", 560, 45, 120, 64, "amber"),
        _bubble("paopao_up", 110, 152, "bubble_up.png"),
        _bubble("paopao_down", 110, -62, "bubble_down.png"),
    ])], size=(640, 90))


def _icon_menu(title, entries):
    w, h = 420, 620
    children = [title_plate(w / 2, h - 58, 240, title)]
    for i, (label, palette, picture) in enumerate(entries):
        children.append(button("btn_%d" % (i + 1), w / 2, h - 140 - 96 * i, 340, 80, palette,
                               title=label, children=[icon(40, 40, picture)]))
    return _centred_panel(w, h, children)


def online_menu():
    return _icon_menu("菜单", [("悔棋", "amber", "icon_undo.png"),
                             ("认输", "cinnabar", "icon_giveup.png"),
                             ("提和", "amber", "icon_draw.png"),
                             ("设置", "amber", "icon_settings.png"),
                             ("关闭", "ink", "icon_close.png")])


CHAT_PHRASES = ["快点吧，我等的花儿都谢了啊啊啊啊啊！", "不要走，决战到天亮！", "真是一步好棋啊！",
                "我嘞个擦，我发现你简直是大师啊！", "不要着急，我正在思考怎么灭你！"]


def online_chat():
    # Above the player's strip; the chosen phrase is bright, the others dim.
    w, h = 580, 430
    children = [image("", w / 2, h - 34, "icon_chat.png")]
    for i, phrase in enumerate(CHAT_PHRASES):
        children.append(button("btn_%d" % (i + 1), w / 2, h - 96 - 72 * i, 540, 62, "amber",
                               title=phrase, title_size=28, font="Arial",
                               dim="btn_ink_n.png"))
    return page([panel("Panel_1", 30, 100, w, h, children)])


def player_card():
    # The game scales and places the card itself; slots 2 and 7 take colours from the game.
    captions = ["ID:", "昵称:", "积分:", "战绩:", "胜率:", "断线率:", "等级:"]
    w, h = 500, 300
    children = []
    for k, caption in enumerate(captions):
        y = h - 36 - 38 * k
        children += [_caption(130, y, caption, size=26), placeholder("lbl_%d" % (k + 1), 142, y)]
    return page([panel("Panel_1", 0, 0, w, h, children)])


def online_result():
    w, h = 560, 500
    return _centred_panel(w, h, [
        image("", w / 2, h - 80, "title_plaque.png", size=(300, 84)),
        placeholder("lbl_result", w / 2, h - 80),
        _caption(40, 340, "玩家", size=26, align="left"),
        _caption(300, 340, "积分", size=26, align="left"),
        _caption(430, 340, "变化", size=26, align="left"),
        image("", w / 2, 318, "divider.png"),
        placeholder("Label_1", 40, 280),
        placeholder("Label_2", 300, 280),
        placeholder("Label_3", 430, 280),
        placeholder("Label_4", 40, 210),
        placeholder("Label_5", 300, 210),
        placeholder("Label_6", 430, 210),
        button("btn_1", w / 2, 72, 220, 76, "jade", title="确定"),
    ])


def online_main_middle():
    # The room bar (休闲区, 高手区, 排行榜) and the rank bar (积分排行, 战绩排行, 返回).
    return page([panel("Panel_1", 0, 0, 640, 960, background=None, children=_bar_buttons(
        ["btn_1", "btn_2", "btn_3"], [640, 510, 380], ["amber", "amber", "jade"]))])


def online_main_bottom():
    # The player's line at the foot of the hall; titles sit at (87, 48) of each button.
    return page([panel("Panel_1", 0, 0, 640, 230, children=[
        image("", 66, 166, "avatar.png", size=(76, 76)),
        placeholder("Label_1", 124, 190),
        placeholder("Label_5", 124, 148),
        _caption(300, 190, "积分:", size=26, align="left"),
        placeholder("Label_2", 368, 190),
        _caption(300, 148, "状态:", size=26, align="left"),
        placeholder("Label_3", 368, 148),
        _caption(460, 190, "胜率:", size=26, align="left"),
        placeholder("Label_4", 528, 190),
        button("btn_1", 116, 64, 174, 96, "amber"),
        button("btn_2", 320, 64, 174, 96, "amber"),
        button("btn_3", 524, 64, 174, 96, "cinnabar"),
    ])])


def _field(x, y, caption, caption_right):
    """The frame of a 240 x 50 edit box centred at (x, y), with its caption on the left."""
    return [image("", x, y, "field_frame.png", size=(256, 62)),
            _caption(caption_right, y, caption, size=34)]


def login():
    w, h = 560, 560
    children = [title_plate(w / 2, h - 56, 260, "账号登录")]
    children += _field(350, 350, "用户名:", 216) + _field(350, 255, "密码:", 216)
    children += [
        button("btn_5", 250, 176, 52, 52,
               looks=("check_off.png", "check_off.png", "check_on.png")),
        _caption(286, 176, "自动登录", size=30, align="left"),
        button("btn_1", 82, 76, 124, 72, "jade"),
        button("btn_2", 214, 76, 124, 72, "amber"),
        button("btn_3", 346, 76, 124, 72, "amber"),
        button("btn_4", 478, 76, 124, 72, "cinnabar"),
    ]
    return _centred_panel(w, h, children)


def register():
    w, h = 600, 760
    children = [title_plate(w / 2, h - 56, 260, "注册账号")]
    for y, caption in [(570, "用户名:"), (472, "密码:"), (374, "确认密码:"), (200, "邮箱:")]:
        children += _field(350, y, caption, 216)
    children += [
        text("", 350, 300, "密码只能包含字母和数字", size=24, color=TITLE_GREEN),
        button("btn_1", w / 2 - 130, 80, 200, 76, "jade"),
        button("btn_2", w / 2 + 130, 80, 200, 76, "cinnabar"),
    ]
    return _centred_panel(w, h, children)


def _info_page(title, captions, first_y, step, h, palettes):
    w = 560
    children = [title_plate(w / 2, h - 56, 260, title)]
    for i, caption in enumerate(captions):
        y = first_y - step * i
        children += [_caption(200, y, caption), placeholder("Label_%d" % (i + 1), 214, y)]
    for i, palette in enumerate(palettes):
        children.append(button("btn_%d" % (i + 1), 100 + 180 * i, 72, 160, 76, palette))
    return _centred_panel(w, h, children)


def player_info():
    return _info_page("账号信息", ["账号:", "邮箱:", "注册时间:", "最后登录:"], 390, 66, 540,
                      ["amber", "cinnabar", "ink"])


def personal_info():
    return _info_page("个人信息", ["ID:", "昵称:", "积分:", "战绩:", "胜率:", "断线率:", "状态:",
                                   "等级:"], 600, 60, 740, ["amber", "amber", "ink"])


def modify_name():
    w, h = 520, 400
    children = [title_plate(w / 2, h - 56, 260, "修改昵称")]
    children += _field(310, 190, "新昵称:", 176)
    children += [button("btn_1", w / 2 - 120, 68, 190, 72, "jade"),
                 button("btn_2", w / 2 + 120, 68, 190, 72, "cinnabar")]
    return _centred_panel(w, h, children)


def modify_pwd():
    w, h = 560, 580
    children = [title_plate(w / 2, h - 56, 260, "修改密码")]
    for y, caption in [(380, "原密码:"), (292, "新密码:"), (204, "确认密码:")]:
        children += _field(360, y, caption, 226)
    children += [button("btn_1", w / 2 - 120, 76, 190, 72, "jade"),
                 button("btn_2", w / 2 + 120, 76, 190, 72, "cinnabar")]
    return _centred_panel(w, h, children)


def _slider(x, y):
    # The pages keep their slider hidden; it takes no part in scrolling.
    return widget("Slider", "Slider_1", (x, y), size=(400, 16), visible=False, options={
        "bar": frame("slider_bar.png"), "progress": frame("slider_progress.png"),
        "ball": frame("slider_ball.png"), "percent": 12})


def online_rank_list():
    # The game titles the page at lbl_title, heads the value column at lbl_3, and fills the
    # list with copies of the row model Panel_2 (rank at x 10, name at 100, value at 375).
    w, h = 560, 820
    list_x, list_y, list_w, list_h = 30, 130, 500, 540
    row = panel("Panel_2", list_x, list_y, list_w, 46, background=None, visible=False, children=[
        button("btn_1", list_w / 2, 23, list_w, 46,
               looks=("row_selected.png", "row_selected.png", "row_frame.png")),
    ])
    return _centred_panel(w, h, [
        image("", w / 2, h - 60, "title_plaque.png", size=(300, 84)),
        placeholder("lbl_title", w / 2, h - 60),
        _caption(list_x + 10, 700, "排名", size=26, align="left"),
        _caption(list_x + 100, 700, "昵称", size=26, align="left"),
        placeholder("lbl_3", list_x + 400, 700),
        image("", w / 2, 680, "divider.png"),
        widget("ListView", "ListView_1", (list_x, list_y), size=(list_w, list_h),
                options={"itemsMargin": 6, "clipping": True}),
        row,
        _slider(w / 2, 104),
        button("btn_1", w / 2, 60, 200, 72, "ink", title="返回"),
    ])


def online_help():
    # The game lays the help text out downwards from y = 1000 inside lbl_content.
    w, h = 560, 800
    view_w, view_h = 500, 540
    return _centred_panel(w, h, [
        title_plate(w / 2, h - 56, 240, "帮助"),
        widget("ScrollView", "ScrollView_1", (30, 150), size=(view_w, view_h),
                options={"innerSize": [view_w, 1040], "clipping": True},
                children=[placeholder("lbl_content", 10, 20)]),
        _slider(w / 2, 124),
        button("btn_1", w / 2, 64, 220, 76, "jade", title="确定"),
    ])


LAYOUTS = {
    "deskinfo": desk_info,
    "gameplayerinfo": game_player_info,
    "onlineMenu": online_menu,
    "onlineChat": online_chat,
    "playerInfoAtmatch": player_card,
    "onlineResult": online_result,
    "onlineMainMiddle": online_main_middle,
    "onlineMainBottom": online_main_bottom,
    "login": login,
    "register": register,
    "playerInfo": player_info,
    "personalInfo": personal_info,
    "modifyName": modify_name,
    "modifyPwd": modify_pwd,
    "onlineRankList": online_rank_list,
    "onlineHelp": online_help,
}
