#pragma once

#include "Classes/Game/AI/SearchDefine.h"

class CEveluation;
class CMoveGenerator;

// Base of the computer's search: the board being searched, the chosen move, the evaluation
// and the move generation it uses (held, not owned) and the depth.
class CSearchEngine {
public:
    CSearchEngine();
    virtual ~CSearchEngine() = default;

    // Searches board for colour, places the chosen stone on board and keeps it as the best
    // move.
    virtual void SearchAGoodMove(QorBoard board, int colour) = 0;
    virtual void SetSearchDepth(int depth) { m_nSearchDepth = depth; }
    virtual void SetEveluator(CEveluation* eveluation) { m_pEval = eveluation; }
    // Sets the line count that the evaluation, the move generation and the hashing use.
    virtual void SetGridNum(int gridNum) { g_grid_num = gridNum; }
    virtual void SetMoveGenerator(CMoveGenerator* generator) { m_pMG = generator; }
    virtual void MakeMove(const _stonemove* move, int colour);
    virtual void UnMakeMove(const _stonemove* move);
    // The evaluation of board with the side to move at depth when it shows a five (9999 or
    // -9999), else 0.
    virtual int IsGameOver(const QorBoard board, int depth);

    _stonemove getMoveResult() const { return m_cmBestMove; }
    // The value of the root position found by the last search.
    int getRootValue() const { return m_nRootValue; }

protected:
    QorBoard CurPosition;
    _stonemove m_cmBestMove;
    int m_nRootValue = 0;
    CMoveGenerator* m_pMG = nullptr;
    CEveluation* m_pEval = nullptr;
    int m_nSearchDepth = 0;
    // The depth of the root node of the running search.
    int m_nMaxDepth = 0;
};
