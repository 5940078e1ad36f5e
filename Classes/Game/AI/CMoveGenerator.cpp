#include "Classes/Game/AI/CMoveGenerator.h"

#include "Classes/Game/AI/CHistoryHeuristic.h"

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
    CHistoryHeuristic::MergeSort(m_MoveList[nPly], m_nMoveCount, false);
    return m_nMoveCount;
}

void CMoveGenerator::AddMove(int x, int y, int nPly) {
    _stonemove& move = m_MoveList[nPly][m_nMoveCount++];
    move.x = static_cast<unsigned char>(x);
    move.y = static_cast<unsigned char>(y);
    move.score = PosValue[y][x];
}
