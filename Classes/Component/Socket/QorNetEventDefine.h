#pragma once

// Names of the custom events through which the online client reports to the online screens.
// The user data is null unless a line says otherwise; "int" means a number carried in the
// pointer itself.

// The game-server connection is lost (the server closed it, a read failed or the heartbeat
// went unanswered).
const char* const NET_EVENT_SOCKET_NO_CONNECTION = "NET_EVENT_SOCKET_NO_CONNECTION";
// The reply to an init-play request: int 1 entered, 0 refused.
const char* const NET_EVENT_ENTER_ROOM = "NET_EVENT_ENTER_ROOM";
// The server refused the ready request.
const char* const NET_EVENT_IM_READY_FAIL = "NET_EVENT_IM_READY_FAIL";
// A table push was stored.
const char* const NET_EVENT_UPDATE_TABLE_INFO = "NET_EVENT_UPDATE_TABLE_INFO";
// The opponent at the table is ready.
const char* const NET_EVENT_OPPO_READY = "NET_EVENT_OPPO_READY";
// Another player left the table.
const char* const NET_EVENT_OPPO_LEAVE = "NET_EVENT_OPPO_LEAVE";
// A game began; the turn event follows.
const char* const NET_EVENT_BEGIN = "NET_EVENT_BEGIN";
// The turn passed to the player.
const char* const NET_EVENT_TRUN_ME = "NET_EVENT_TRUN_ME";
// The turn passed to the opponent.
const char* const NET_EVENT_TRUN_OPPO = "NET_EVENT_TRUN_OPPO";
// The opponent's stone: a new tagQorManualItem that the listener owns.
const char* const NET_EVENT_MOVE = "NET_EVENT_MOVE";
// The end of a game: a new QorResultInfo that the listener owns.
const char* const NET_EVENT_RESULT = "NET_EVENT_RESULT";
// The opponent asks to take back a move.
const char* const NET_EVENT_AGREE_UNDO = "NET_EVENT_AGREE_UNDO";
// The opponent's answer to the player's take-back request: int 1 agreed, 0 refused.
const char* const NET_EVENT_OPPO_AGREE_UNDO = "NET_EVENT_OPPO_AGREE_UNDO";
// The opponent offers a draw.
const char* const NET_EVENT_AGREE_DRAW = "NET_EVENT_AGREE_DRAW";
// The opponent's answer to the player's draw offer: int 1 agreed, 0 refused.
const char* const NET_EVENT_OPPO_AGREE_DRAW = "NET_EVENT_OPPO_AGREE_DRAW";
// A chat phrase: int, the phrase's index.
const char* const NET_EVENT_CHAT = "NET_EVENT_CHAT";
// The tick of the online table's clocks, every 0.2 s once the server clock runs.
const char* const EVENT_CHECK_TIME = "EVENT_CHECK_TIME";
