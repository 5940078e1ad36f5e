#pragma once

// Codes of the online table shared by the online client and the online screens.

// State of the online table.
enum emNetGameState {
    NET_GAME_STATE_IDLE = 0,
    NET_GAME_STATE_SEATED = 1,
    NET_GAME_STATE_PLAYING = 2,
};

// Whose move it is at the online table.
enum emNetGameTurn {
    NET_GAME_TURN_ME = 0,
    NET_GAME_TURN_OPPO = 1,
};
