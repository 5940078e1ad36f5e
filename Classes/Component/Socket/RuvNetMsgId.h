#pragma once

// Message ids of the game server's frames. Requests go from the client, replies answer them,
// pushes come unasked; the heartbeat goes both ways.
enum emNetMsgId {
    MSG_REQ_VERIFY = 1,
    MSG_REQ_INIT_PLAY = 11,
    MSG_REQ_QUIT_ROOM = 12,
    MSG_REQ_PLAY_ACTION = 13,
    MSG_REQ_IM_READY = 14,
    MSG_RES_VERIFY = 101,
    MSG_RES_INIT_PLAY = 111,
    MSG_RES_QUIT_ROOM = 112,
    MSG_RES_PLAY_ACTION = 113,
    MSG_RES_IM_READY = 114,
    MSG_HEARTBEAT = 115,
    MSG_SSE_TABLE_INFO = 200,
    MSG_SSE_GAME_EVENT = 201,
};
