/*
 * Lists the empty points of a board in scan order and then sorts them by the shared PosValue
 * table, centre first. The move count is a member that each call resets, so a recursive caller
 * must keep the returned count.
 */
#include "Classes/Game/AI/CMoveGenerator.h"

#include <cstring>

int CMoveGenerator::CreatePossibleMove(const QorBoard board, int nPly, int /*nSide*/) {
    m_nMoveCount = 0;
    const int n = g_grid_num;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (board[y][x] == STONE_EMPTY) {
                AddMove(x, y, nPly);
            }
        }
    }
    sortByPositionValue(m_MoveList[nPly]);
    return m_nMoveCount;
}

void CMoveGenerator::sortByPositionValue(_stonemove* list) const {
    // Position values are distances to the edge, 0 to GRID_NUM_MAX / 2: a stable counting
    // sort orders the list in two passes.
    const int kValues = GRID_NUM_MAX / 2 + 1;
    int start[kValues + 1] = {};
    for (int i = 0; i < m_nMoveCount; ++i) {
        // Bucket 0 belongs to the highest value, and counts go one slot further so that the
        // running sums become start positions. With three possible values, scores 0, 2, 1, 2 give
        // starts 0, 2, 3 and the order 2, 2, 1, 0.
        ++start[kValues - 1 - list[i].score + 1];
    }
    for (int v = 1; v <= kValues; ++v) {
        start[v] += start[v - 1];
    }
    _stonemove sorted[MOVE_LIST_MAX];
    for (int i = 0; i < m_nMoveCount; ++i) {
        sorted[start[kValues - 1 - list[i].score]++] = list[i];
    }
    std::memcpy(list, sorted, sizeof(_stonemove) * m_nMoveCount);
}

void CMoveGenerator::AddMove(int x, int y, int nPly) {
    _stonemove& move = m_MoveList[nPly][m_nMoveCount++];
    move.x = static_cast<unsigned char>(x);
    move.y = static_cast<unsigned char>(y);
    move.score = PosValue[y][x];
}
