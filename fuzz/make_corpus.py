#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into fuzz/corpus/<target>/: a few valid inputs
each, so that the fuzzers start from what the servers and the game really write. Run it again
after changing a seed; the files it writes are committed."""

import json
import pathlib
import shutil
import struct

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"

# Message ids of the game server.
RES_VERIFY, RES_INIT_PLAY, RES_QUIT_ROOM, RES_PLAY_ACTION, RES_IM_READY = 101, 111, 112, 113, 114
HEARTBEAT, SSE_TABLE_INFO, SSE_GAME_EVENT = 115, 200, 201
# The game-message target picks its id by the first byte, in this order.
MESSAGE_IDS = [RES_VERIFY, RES_INIT_PLAY, RES_QUIT_ROOM, RES_PLAY_ACTION, RES_IM_READY,
               HEARTBEAT, SSE_TABLE_INFO, SSE_GAME_EVENT]
INT_MAX = 2**31 - 1


# ---- protobuf wire format (only what the protocol's messages use)

def varint(value):
    value &= 2**64 - 1  # negative int32 values travel as ten-byte two's complement
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


def int_field(number, value):
    return varint(number << 3) + varint(value)


def bytes_field(number, data):
    if isinstance(data, str):
        data = data.encode()
    return varint(number << 3 | 2) + varint(len(data)) + data


def envelope(body=b"", timestamp=1700000000, retcode=0):
    head = int_field(1, 1) + int_field(2, 2) + int_field(3, timestamp) + int_field(5, retcode)
    return bytes_field(1, head) + (bytes_field(2, body) if body else b"")


def game_event(event):
    return bytes_field(1, "T1") + bytes_field(2, json.dumps(event, ensure_ascii=False))


def player(user_id, score, status, nick, win=3, lose=2, draw=1):
    record = b"".join(int_field(n, v) for n, v in
                      [(1, win + lose + draw), (2, win), (3, lose), (4, draw), (5, 0), (6, 0)])
    return (int_field(1, user_id) + int_field(2, score) + int_field(3, status) +
            bytes_field(4, nick) + bytes_field(5, record))


def table_info(*players):
    return bytes_field(1, "T7") + b"".join(bytes_field(2, p) for p in players)


def frame(msg_id, body):
    return struct.pack(">II", len(body), msg_id) + body


# ---- the game's traffic

EVENTS = [
    {"type": "begin", "value": {"color": 0}},
    {"type": "action", "value": {"type": "move", "pos": {"color": 1, "x": 7, "y": 8}}},
    {"type": "move", "from": 2},
    {"type": "action", "value": {"type": "undo", "value": {"isreq": 1}}},
    {"type": "action", "value": {"type": "draw", "value": {"isreq": 0, "agree": 1}}},
    {"type": "chat", "value": {"chatId": 3}},
    # A chat id near the top of the int range, as a broken server sent once.
    {"type": "chat", "value": {"chatId": INT_MAX}},
    {"type": "ready", "from": 2},
    {"type": "result", "value": {"color": 0, "why": 1,
                                 "socores": [{"color": 0, "socores": 1012},
                                             {"color": 1, "socores": 988}]}},
    {"type": "leave", "from": 2},
]

TABLE = table_info(player(1, 1000, 3, "我自己"), player(2, 1100, 3, "对手abc"))


def stream_seeds():
    events = b"".join(frame(SSE_GAME_EVENT, envelope(game_event(e))) for e in EVENTS)
    game = (frame(RES_VERIFY, envelope()) + frame(RES_INIT_PLAY, envelope()) +
            frame(SSE_TABLE_INFO, envelope(TABLE)) + frame(RES_IM_READY, envelope()) + events +
            frame(HEARTBEAT, envelope()))
    # The chunk sizes come from the last bytes of the input.
    trailer = bytes([0, 1, 0, 7, 0, 200, 2, 0, 0, 9, 0, 3, 1, 0])
    return {
        "game": game + trailer,
        "heartbeats": frame(HEARTBEAT, envelope()) * 3 + trailer,
        "empty_body": frame(SSE_GAME_EVENT, b"") + frame(HEARTBEAT, b"") + trailer,
        "oversized_then_heartbeat": (struct.pack(">II", 70000, SSE_GAME_EVENT) +
                                     bytes(300) + frame(HEARTBEAT, envelope()) + trailer),
        "chat_near_int_max": frame(SSE_GAME_EVENT,
                                   envelope(game_event(EVENTS[6]))) + trailer,
    }


def message_seeds():
    def pick(msg_id):
        return bytes([MESSAGE_IDS.index(msg_id)])
    seeds = {
        "verify_ok": pick(RES_VERIFY) + envelope(),
        "init_play_refused": pick(RES_INIT_PLAY) + envelope(retcode=3),
        "quit_room": pick(RES_QUIT_ROOM) + envelope(),
        "play_action": pick(RES_PLAY_ACTION) + envelope(bytes_field(1, "T7")),
        "ready_refused": pick(RES_IM_READY) + envelope(retcode=1),
        "heartbeat": pick(HEARTBEAT) + envelope(),
        "table_info": pick(SSE_TABLE_INFO) + envelope(TABLE),
        "table_one_seat": pick(SSE_TABLE_INFO) + envelope(
            table_info(player(1, 1000, 0, "我自己"), player(-1, 0, 0, ""))),
    }
    for i, event in enumerate(EVENTS):
        name = "chat_near_int_max" if event == EVENTS[6] else "event_%02d_%s" % (i, event["type"])
        seeds[name] = pick(SSE_GAME_EVENT) + envelope(game_event(event))
    return seeds


def event_seeds():
    line = lambda e: json.dumps(e, ensure_ascii=False)
    return {
        "whole_game": "\n".join(line(e) for e in EVENTS),
        "chat_near_int_max": line(EVENTS[6]),
        "result_white_wins": line({"type": "result", "value": {
            "color": 1, "why": 2, "socores": [{"color": 1, "socores": -20}]}}),
        "begin_white": line({"type": "begin", "value": {"color": 1}}),
    }


LOGIN_REPLY = {
    "code": 0,
    "user": {"userId": 17, "nick": "棋手17", "socores": 1234,
             "records": {"total": 10, "win": 5, "lose": 3, "draw": 2, "escape": 0, "break": 1},
             "status": 0, "ctime": 1700000000, "ltime": 1700000100, "email": "a@b.com"},
    "lobby": {"rooms": [{"roomId": "R01", "entry": 0, "roundTime": 20, "actionTime": 60},
                        {"roomId": "R02", "entry": 1000, "roundTime": 10, "actionTime": 30}],
              "servers": [{"host": "127.0.0.1", "port": 9000}]},
    "session": "0123456789abcdef",
}


def rank_entries(value_name, count):
    return [{"userId": 100 + i, "nick": "玩家%d" % i, value_name: 2000 - 10 * i}
            for i in range(count)]


def account_seeds():
    # The first byte picks the waiting request: login, guest login, register, nickname,
    # password, score ranking, wins ranking.
    dump = lambda value: json.dumps(value, ensure_ascii=False)
    ranks = dump({"code": 0, "socores": rank_entries("socores", 5), "win": rank_entries("win", 5)})
    return {
        "login": "\x00" + dump(LOGIN_REPLY),
        "login_refused": "\x00" + dump({"code": 1}),
        "guest_login": "\x01" + dump(LOGIN_REPLY),
        "register": "\x02" + dump({"code": 0}),
        "register_taken": "\x02" + dump({"code": 1}),
        "nickname": "\x03" + dump({"code": 0}),
        "nickname_relogin": "\x03" + dump({"code": -4}),
        "password_wrong": "\x04" + dump({"code": 2}),
        "rank_scores": "\x05" + ranks,
        "rank_wins": "\x06" + ranks,
    }


LOCAL_FILE = """<?xml version="1.0" encoding="UTF-8"?>
<!--五子棋本地文件-->
<LocalData 本地数据="1.0">
    <CMD_CM n_FlushRate="1" b_IsRunAction="1" n_ShowScale="2" n_Background="1" b_IsShowStepNumber="0" n_TipLevel="4"/>
    <CMD_SS b_OpenEffectMusic="1" n_ButtonEffect="2"/>
    <CMD_HC n_FirstPlayer="0" n_ComputerLevel="5" n_GridNumType="15"/>
    <CMD_HH n_GridNumType="19"/>
    <CMD_OL str_UserName="player01" str_UserPwd="secret01" b_AutoLogin="1"/>
</LocalData>
<ChessManual 棋谱数据="1.0">
    <CMD_HC nGridNumType="15" nStep="3" nFirstPlayer="1">
        <chessStep_0 nColor="0" nX="7" nY="7"/>
        <chessStep_1 nColor="1" nX="8" nY="8"/>
        <chessStep_2 nColor="0" nX="6" nY="8"/>
    </CMD_HC>
    <CMD_HH nGridNumType="13" nStep="2" nFirstPlayer="1">
        <chessStep_0 nColor="0" nX="0" nY="0"/>
        <chessStep_1 nColor="1" nX="12" nY="12"/>
    </CMD_HH>
</ChessManual>
"""

NEW_LOCAL_FILE = """<?xml version="1.0" encoding="UTF-8"?>
<!--五子棋本地文件-->
<LocalData 本地数据="1.0"/>
<ChessManual 棋谱数据="1.0"/>
"""


def local_file_seeds():
    return {
        "full": LOCAL_FILE,
        "new": NEW_LOCAL_FILE,
        "protected_password": LOCAL_FILE.replace(
            'str_UserPwd="secret01"',
            'str_UserPwd="enc1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"'),
        "truncated": LOCAL_FILE[:400],
    }


def key_value_seeds():
    head = '<?xml version="1.0" encoding="UTF-8"?>\n<UserDefault>\n'
    return {
        "from_main_menu": head + '<entry key="IsFromMainMenuLayer" value="true"/>\n</UserDefault>\n',
        "guest_secret": head + '<entry key="IsFromMainMenuLayer" value="false"/>\n'
                               '<entry key="GuestSecret" value="enc1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"/>\n'
                               '</UserDefault>\n',
        "empty": head + "</UserDefault>\n",
    }


def online_settings_seeds():
    return {
        "both": "account_url=http://127.0.0.1:3000\nanalytics_key=0123456789abcdef01234567\n",
        "crlf": "# comment\r\naccount_url=https://account.example:8443\r\n",
    }


def text_seeds():
    # The first byte is the width plus 8.
    return {
        "nickname_chinese": bytes([8 + 24]) + "我是一个很长的昵称名字啊啊啊".encode(),
        "nickname_ascii": bytes([8 + 24]) + b"abcdefghijklmnopqrstuvwxyz0123",
        "mixed_widths": bytes([8 + 5]) + "aé中😀b".encode(),
        "toast": bytes([8 + 60]) + ("网络异常，请检查网络后重试" * 3).encode(),
        "email": bytes([8 + 18]) + b"someone.long@example.com",
    }


def word_filter_seeds():
    return {
        "account": b"player01",
        "chinese_name": "棋手甲乙".encode(),
        "email": b"a.b\\c@mail.example.com",
        "email_brackets": b"x@[1.2.3.net",
        "four_byte": "名😀字".encode(),
    }


def layout_seeds():
    root = pathlib.Path(__file__).resolve().parent.parent / "Resources" / "qorUI"
    chosen = ["qorUI_ailevel.ExportJson", "qorUI_deskinfo.ExportJson"]
    seeds = {name: (root / name).read_bytes() for name in chosen}
    seeds["every_class"] = json.dumps({
        "format": "qor-layout", "version": 1, "designSize": [640, 960],
        "root": {"class": "Layout", "name": "root", "size": [640, 960], "children": [
            {"class": "Button", "name": "Button_1", "position": [10, 20],
             "options": {"titleText": "确定", "titleSize": 24}},
            {"class": "Text", "name": "Text_1", "options": {"text": "文字", "hAlign": "center"}},
            {"class": "ImageView", "name": "Image_1"},
            {"class": "EditBox", "name": "Edit_1", "size": [200, 40],
             "options": {"maxLength": 16, "password": True, "inputMode": "email"}},
            {"class": "ScrollView", "name": "Scroll_1", "options": {"innerSize": [100, 400]}},
            {"class": "ListView", "name": "List_1", "options": {"itemsMargin": 4}},
            {"class": "Slider", "name": "Slider_1", "options": {"percent": 40}},
            {"class": "Widget", "name": "Widget_1", "rotation": 45, "scale": [2, 0.5]},
        ]}}, ensure_ascii=False)
    return seeds


def sprite_sheet_seeds():
    sheet = pathlib.Path(__file__).resolve().parent.parent / "Resources" / "qorUI" / "Resource2.plist"
    text = sheet.read_text(encoding="utf-8")
    # The target writes its picture as sheet.png beside the list.
    start = text.find("<key>textureFileName</key>")
    if start >= 0:
        value_start = text.find("<string>", start) + len("<string>")
        value_end = text.find("</string>", value_start)
        text = text[:value_start] + "sheet.png" + text[value_end:]
    small = """<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
<key>a.png</key><dict><key>frame</key><string>{{0,0},{2,2}}</string>
<key>offset</key><string>{0,0}</string><key>rotated</key><true/>
<key>sourceSize</key><string>{2,2}</string></dict>
</dict>
<key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict>
</dict></plist>
"""
    return {"game_sheet": text, "one_frame": small}


TARGETS = {
    "frame_stream": stream_seeds,
    "game_message": message_seeds,
    "game_event": event_seeds,
    "account_reply": account_seeds,
    "local_file": local_file_seeds,
    "key_value_store": key_value_seeds,
    "online_settings": online_settings_seeds,
    "text_cut": text_seeds,
    "word_filter": word_filter_seeds,
    "layout": layout_seeds,
    "sprite_sheet": sprite_sheet_seeds,
}


def main():
    for target, make in TARGETS.items():
        folder = CORPUS / target
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
        for name, content in make().items():
            data = content.encode() if isinstance(content, str) else content
            (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
