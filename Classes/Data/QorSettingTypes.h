#pragma once

// The scene last switched to; it also chooses which settings group and which saved game record
// apply.
enum emGameSceneType {
    SCENE_MAIN_MENU = 0,
    SCENE_HUMAN_COMPUTER = 1,
    SCENE_HUMAN_HUMAN = 2,
    SCENE_EMPTY = 3,
    SCENE_LOGIN = 4,
    SCENE_ONLINE_HALL = 5,
    SCENE_ONLINE_GAME = 6,
};

// The board size; the value is the number of lines.
enum emGridNumType {
    GRID_NUM_13 = 13,
    GRID_NUM_15 = 15,
    GRID_NUM_17 = 17,
    GRID_NUM_19 = 19,
};

// Whether `lines` is one of the board sizes; a value read from the file may be anything.
inline bool isGridNumType(int lines) {
    return lines == GRID_NUM_13 || lines == GRID_NUM_15 || lines == GRID_NUM_17 ||
           lines == GRID_NUM_19;
}

// Who opens a game against the computer.
enum emFirstPlayer {
    FIRST_PLAYER_COMPUTER = 0,
    FIRST_PLAYER_HUMAN = 1,
};
