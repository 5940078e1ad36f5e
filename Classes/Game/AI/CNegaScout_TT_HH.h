#pragma once

#include "Classes/Game/AI/CHistoryHeuristic.h"
#include "Classes/Game/AI/CSearchEngine.h"
#include "Classes/Game/AI/CTranspositionTable.h"

// NegaScout (principal-variation search with a null window and a re-search) over every empty
// point, with the transposition table and the history heuristic. Only the root move is placed
// on the search board: every node below a root move sees the position after it.
class CNegaScout_TT_HH : public CTranspositionTable,
                         public CHistoryHeuristic,
                         public CSearchEngine {
public:
    CNegaScout_TT_HH();
    ~CNegaScout_TT_HH() override = default;

    void SearchAGoodMove(QorBoard board, int colour) override;
    // Stored values were computed with the position values of the old line count, so a change
    // of line count empties the tables.
    void SetGridNum(int gridNum) override;

protected:
    // The value of the search board for the side to move at depth, within (alpha, beta).
    int NegaScout(int depth, int alpha, int beta);

private:
    // IsGameOver of the search board at depth, below the root. Every node below a root move
    // sees the same board, so the test is made once per side to move and root move instead of
    // once per node.
    int gameOverBelowRoot(int depth);

    // The answers of gameOverBelowRoot for the current root move, by side to move; kUnknown
    // until asked.
    static const int kUnknown = -1;
    int m_nGameOver[2] = {kUnknown, kUnknown};
};
