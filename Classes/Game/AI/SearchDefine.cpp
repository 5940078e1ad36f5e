/*
 * Defines the line count and position bonuses shared by the search.
 */
#include "Classes/Game/AI/SearchDefine.h"

int g_grid_num = 15;

int PosValue[GRID_NUM_MAX][GRID_NUM_MAX];
