/*
 * Finds the best root move by recursive NegaScout and places it on the caller's board. Each node
 * tries the game-over cache and the hash table first, then orders its moves by history and
 * searches them with a narrowing window. Results go back into both tables.
 */
#include "Classes/Game/AI/CNegaScout_TT_HH.h"

#include <cstring>

#include "Classes/Game/AI/CEveluation.h"
#include "Classes/Game/AI/CMoveGenerator.h"

CNegaScout_TT_HH::CNegaScout_TT_HH() {
    ResetHistoryTable();
}

void CNegaScout_TT_HH::SetGridNum(int gridNum) {
    if (gridNum != g_grid_num) {
        ClearHashTable();
    }
    CSearchEngine::SetGridNum(gridNum);
}

void CNegaScout_TT_HH::SearchAGoodMove(QorBoard board, int colour) {
    m_cmBestMove = _stonemove{0, 0, 0};
    std::memcpy(CurPosition, board, sizeof(CurPosition));
    m_nMaxDepth = m_nSearchDepth;
    CalculateInitHashKey(CurPosition);
    ResetHistoryTable();
    // The window is wider than any five score of 9999 either way, and its bounds still fit the
    // short that the hash entries take.
    m_nRootValue = NegaScout(m_nMaxDepth, -20000, 20000);
    MakeMove(&m_cmBestMove, colour);
    std::memcpy(board, CurPosition, sizeof(CurPosition));
}

int CNegaScout_TT_HH::gameOverBelowRoot(int depth) {
    int& over = m_nGameOver[(m_nMaxDepth - depth) % 2];
    // IsGameOver answers 0, 9999 or -9999, so -1 can stand for not yet asked.
    if (over == kUnknown) {
        over = IsGameOver(CurPosition, depth);
    }
    return over;
}

int CNegaScout_TT_HH::NegaScout(int depth, int alpha, int beta) {
    // Sides alternate with the distance from the root: at a maximum depth of 4, depth 3 gives 1
    // and depth 2 gives 0.
    const int side = (m_nMaxDepth - depth) % 2;
    const bool isRoot = depth == m_nMaxDepth;
    if (!isRoot) {
        if (depth > 0) {
            const int over = gameOverBelowRoot(depth);
            if (over != 0) {
                return over;
            }
        }
        // The root skips this lookup because a stored value would not supply m_cmBestMove.
        const int stored = LookUpHashTable(alpha, beta, depth, side);
        if (stored != HASH_MISS) {
            return stored;
        }
    }
    if (depth <= 0) {
        const int value = m_pEval->Eveluate(CurPosition, side == STONE_COLOR_WHITE);
        EnterHashTable(ENTRY_EXACT, static_cast<short>(value), static_cast<short>(depth), side);
        return value;
    }

    const int count = m_pMG->CreatePossibleMove(CurPosition, depth, side);
    _stonemove* moves = m_pMG->m_MoveList[depth];
    for (int i = 0; i < count; ++i) {
        moves[i].score = GetHistoryScore(&moves[i]);
    }
    // The sort is stable, so moves with equal history stay in position-value order.
    MergeSort(moves, count, false);

    int bestIndex = -1;
    int a = alpha;
    int b = beta;
    bool exact = false;
    for (int i = 0; i < count; ++i) {
        _stonemove* move = &moves[i];
        if (isRoot) {
            MakeMove(move, side);
            // The root stone changes the board, so the cached answers for the previous root move
            // no longer hold.
            m_nGameOver[0] = m_nGameOver[1] = kUnknown;
        }
        Hash_MakeMove(move, CurPosition);
        const int t = -NegaScout(depth - 1, -b, -a);
        if (t > a && t < beta && i > 0) {
            // The null window failed high: search again with the full window.
            a = -NegaScout(depth - 1, -beta, -t);
            exact = true;
            if (isRoot) {
                m_cmBestMove = *move;
            }
            bestIndex = i;
        }
        Hash_UnMakeMove(move, CurPosition);
        // Below the root this clears a point that is already empty.
        UnMakeMove(move);
        if (a < t) {
            exact = true;
            a = t;
            if (isRoot) {
                m_cmBestMove = *move;
            }
        }
        if (a >= beta) {
            // The remaining moves are untried, so a is only a lower bound.
            EnterHashTable(ENTRY_LOWER_BOUND, static_cast<short>(a), static_cast<short>(depth),
                           side);
            EnterHistoryScore(move, depth);
            return a;
        }
        // Later moves need only show whether they beat a, which a window one wide can tell.
        b = a + 1;
    }
    if (bestIndex != -1) {
        EnterHistoryScore(&moves[bestIndex], depth);
    }
    // If no move raised alpha, the true value may be lower still, hence the upper bound.
    EnterHashTable(exact ? ENTRY_EXACT : ENTRY_UPPER_BOUND, static_cast<short>(a),
                   static_cast<short>(depth), side);
    return a;
}
