#pragma once

#include <memory>
#include <mutex>

#include "Classes/Game/AI/SearchDefine.h"
#include "Classes/Game/QorCallBackInfo.h"
#include "Classes/Game/QorGameDefine.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Ref;
}

class CEveluation;
class CMoveGenerator;
class CSearchEngine;

// The game in play: the position, whose turn it is, who plays each side and whether someone
// has five in a row. It applies every change and reports it to its one listener; the
// computer's move is searched on a worker thread over a copy of the position.
class QorGame {
public:
    // A member function of the listener that receives (and then owns) each report.
    typedef void (engine::Ref::*SEL_MoveCallBack)(QorCallBackInfo*);

    static QorGame* getInstance();
    virtual ~QorGame();

    // A new, empty game on gridNum lines, black to move, black human and white computer.
    void InitGame(int gridNum);
    // Whether the point holds no stone; the point must be on the board.
    bool canMove(int x, int y) const { return m_RenjuBoard[y][x] == STONE_EMPTY; }
    // Whether a stone of colour may be written at (x, y): a point of the board that holds no
    // stone, and a colour of a stone. Moves from outside the device are checked with it.
    bool isValidMove(int x, int y, int colour) const;
    // A move by a player on this device; refused when colour is not the side to move.
    void playerMove(int x, int y, int colour);
    // A move replayed from a saved record; no turn test.
    void manualMove(int x, int y, int colour);
    // Takes back the stone at (x, y) and gives the turn back.
    void Regret(int x, int y);
    // Starts the search of the computer's move for side turn, unless a search is running.
    // Every search runs at depth 3, whatever depth says.
    void AIMove(int turn, int depth);
    // Writes one cell and nothing else, for the online game where the server decides turns
    // and results; a move that isValidMove refuses is dropped and logged.
    void setRenjuBoard(int x, int y, int colour);

    int getTurn() const { return m_nTurn; }
    void moveTurn() {
        m_nTurn = m_nTurn == STONE_COLOR_BLACK ? STONE_COLOR_WHITE : STONE_COLOR_BLACK;
    }
    tagQorPlayerInfo* getPlayerInfo(int i) { return &m_PlayerInfo[i]; }
    void setPlayerInfo(int i, int type) { m_PlayerInfo[i] = tagQorPlayerInfo{i, type}; }
    int getGridNum() const { return m_nGridNum; }
    // An emQorGameResult.
    int getResult() const { return m_eResult; }
    unsigned char getStone(int x, int y) const { return m_RenjuBoard[y][x]; }

    // Registers the one listener (retained while registered) and releases the previous one.
    void SetMoveCallBack(engine::Ref* target, SEL_MoveCallBack callBack);
    // Sets the result when the position shows five or more in a row.
    void checkResult();
    // Swaps black and white in the n x n area of board.
    void InvertRenjuBroad(QorBoard board) const;
    // Debug dump of the position to standard output.
    void printQiPai() const;

private:
    // A position passed by value to the worker.
    struct BoardCopy {
        QorBoard cells;
    };

    QorGame();
    void report(_stoneposition pos);
    void doThreadAIMove(BoardCopy board, unsigned int generation, int side);
    // The hand-back of a search on the main thread; a move of an older game is dropped.
    void doOut(int x, int y, unsigned int generation, int side);

    static QorGame* sm_pInstance;

    QorBoard m_RenjuBoard;
    tagQorPlayerInfo m_PlayerInfo[2];
    int m_nTurn = STONE_COLOR_BLACK;
    int m_nGridNum = 15;
    std::unique_ptr<CSearchEngine> m_pSearchEngine;
    std::unique_ptr<CMoveGenerator> m_pMoveGenerator;
    std::unique_ptr<CEveluation> m_pEveluation;
    engine::RefPtr<engine::Ref> m_pTarget;
    SEL_MoveCallBack m_pCallBack = nullptr;
    bool m_bIsRegret = false;
    bool m_bIsManual = false;
    bool m_bAIBusy = false;
    int m_eResult = GAME_RESULT_NONE;
    _stoneposition m_LastMove = {STONE_EMPTY, STONE_EMPTY};
    unsigned int m_uGameGeneration = 0;
    // Held by the worker for a whole search and by the main thread while it prepares the
    // engine or evaluates: the engine and the evaluation serve one thread at a time.
    std::mutex m_SearchLock;
};
