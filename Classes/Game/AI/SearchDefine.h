#pragma once

#include "Classes/Game/QorGameDefine.h"

// A position as the evaluation and the search see it: [y][x], STONE_EMPTY, 0 black, 1 white;
// the first g_grid_num x g_grid_num cells are used.
typedef unsigned char QorBoard[GRID_NUM_MAX][GRID_NUM_MAX];

// A move of the search; score is its ordering key (a position value or a history score).
struct _stonemove {
    unsigned char x;
    unsigned char y;
    int score;
};

// Number of points of the largest board: the longest move list.
const int MOVE_LIST_MAX = GRID_NUM_MAX * GRID_NUM_MAX;

// The line count in play, read by the evaluation, the move generation and the hashing. The
// engine sets it under the search lock; 15 until then.
extern int g_grid_num;

// The positional bonus of each point ([y][x]) for the board in play: its distance to the
// nearest edge. Rebuilt by the evaluation when the line count changes.
extern int PosValue[GRID_NUM_MAX][GRID_NUM_MAX];
