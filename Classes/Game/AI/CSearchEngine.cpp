/*
 * Holds the search board and the stone placement and win test that the search builds on.
 */
#include "Classes/Game/AI/CSearchEngine.h"

#include <cstring>

#include "Classes/Game/AI/CEveluation.h"

CSearchEngine::CSearchEngine() : m_cmBestMove{0, 0, 0} {
    std::memset(CurPosition, STONE_EMPTY, sizeof(CurPosition));
}

void CSearchEngine::MakeMove(const _stonemove* move, int colour) {
    // Whatever the point held is overwritten without a check.
    CurPosition[move->y][move->x] = static_cast<unsigned char>(colour);
}

void CSearchEngine::UnMakeMove(const _stonemove* move) {
    CurPosition[move->y][move->x] = STONE_EMPTY;
}

int CSearchEngine::IsGameOver(const QorBoard board, int depth) {
    const int side = (m_nMaxDepth - depth) % 2;
    const int score = m_pEval->Eveluate(board, side == STONE_COLOR_WHITE);
    // Any score other than a five becomes 0, which callers read as play continuing.
    return score == CEveluation::SCORE_FIVE || score == -CEveluation::SCORE_FIVE ? score : 0;
}
