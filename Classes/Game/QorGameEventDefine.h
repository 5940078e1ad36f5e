#pragma once

// Names of the custom events of the game flow and the board, and the code of a finished game.

// Posted after every change of the game: the user data points to the side to move (int).
const char* const EVENT_CHANGE_TURN = "CHANGE_TURN";
// Posted when an offline game ends: the user data points to its emGameResultCode (int).
const char* const EVENT_GAME_RESULT = "GAME_RESULT";
// Posted by the board for a placing tap: the user data points to the intersection (x column,
// y row) as an engine::Vec2, valid during the dispatch.
const char* const EVENT_BOARD_TOUCHENDED = "EVENT_BOARD_TOUCHENDED";

// How a finished game ended, as the result pop-up shows it.
enum emGameResultCode {
    GAME_RESULT_CODE_BLACK_WIN = 0,
    GAME_RESULT_CODE_WHITE_WIN = 1,
    GAME_RESULT_CODE_DRAW = 2,
};
