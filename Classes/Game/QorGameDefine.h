#pragma once

// Codes and plain records shared by the rules, the game record, the game flow, the saved
// records and the online client.

// Colour of a stone and side to move; black always moves first.
enum emStoneColor {
    STONE_COLOR_BLACK = 0,
    STONE_COLOR_WHITE = 1,
};

// A board cell that holds no stone.
const unsigned char STONE_EMPTY = 255;

// The largest board: positions are always 19 x 19 arrays, of which n x n cells are used.
const int GRID_NUM_MAX = 19;

// Who plays a side.
enum emPlayerType {
    PLAYER_TYPE_HUMAN = 0,
    PLAYER_TYPE_COMPUTER = 1,
};

// What the position shows: nobody, white or black with five or more in a row.
enum emQorGameResult {
    GAME_RESULT_NONE = 0,
    GAME_RESULT_WHITE_FIVE = 1,
    GAME_RESULT_BLACK_FIVE = 2,
};

// A point of the board: x column, y row, both from 0, row 0 at the top.
struct _stoneposition {
    unsigned char x;
    unsigned char y;
};

// One side of the game: index 0 black, 1 white; type is an emPlayerType.
struct tagQorPlayerInfo {
    int index;
    int type;
};

// One move of a game record.
struct tagQorManualItem {
    int nColor;
    int nX;
    int nY;
};
