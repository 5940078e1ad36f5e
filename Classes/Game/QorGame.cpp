/*
 * Applies moves and take-backs to the board and reports them to the one registered listener. A
 * move writes its cell, evaluates the position, flips the turn and only then reports, so the
 * listener sees the new state. The computer's move takes a detour: a detached worker searches a
 * copy of the board under m_SearchLock and posts the point to the main thread, where doOut places
 * it. A generation number, raised for each new game, separates a late search from a current one.
 */
#include "Classes/Game/QorGame.h"

#include <cstdio>
#include <cstring>
#include <thread>

#include "Classes/Game/AI/CEveluation.h"
#include "Classes/Game/AI/CMoveGenerator.h"
#include "Classes/Game/AI/CNegaScout_TT_HH.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/Ref.h"

namespace {

// The computer searches to this depth at every level.
const int SEARCH_DEPTH = 3;

}  // namespace

QorGame* QorGame::sm_pInstance = nullptr;

QorGame* QorGame::getInstance() {
    if (sm_pInstance == nullptr) {
        sm_pInstance = new QorGame();
    }
    return sm_pInstance;
}

QorGame::QorGame()
    : m_pSearchEngine(new CNegaScout_TT_HH()),
      m_pMoveGenerator(new CMoveGenerator()),
      m_pEveluation(new CEveluation()) {
    std::memset(m_RenjuBoard, STONE_EMPTY, sizeof(m_RenjuBoard));
    m_PlayerInfo[0] = tagQorPlayerInfo{STONE_COLOR_BLACK, PLAYER_TYPE_HUMAN};
    m_PlayerInfo[1] = tagQorPlayerInfo{STONE_COLOR_WHITE, PLAYER_TYPE_COMPUTER};
}

QorGame::~QorGame() = default;

void QorGame::InitGame(int gridNum) {
    m_nGridNum = gridNum;
    std::memset(m_RenjuBoard, STONE_EMPTY, sizeof(m_RenjuBoard));
    setPlayerInfo(STONE_COLOR_BLACK, PLAYER_TYPE_HUMAN);
    setPlayerInfo(STONE_COLOR_WHITE, PLAYER_TYPE_COMPUTER);
    m_nTurn = STONE_COLOR_BLACK;
    m_eResult = GAME_RESULT_NONE;
    m_bAIBusy = false;
    // Searches already started carry the older number, so doOut drops their moves instead of
    // placing them on the new board.
    ++m_uGameGeneration;

    // Waits for a running search to end; its move is then dropped as stale.
    std::lock_guard<std::mutex> lock(m_SearchLock);
    m_pSearchEngine->SetSearchDepth(SEARCH_DEPTH);
    m_pSearchEngine->SetMoveGenerator(m_pMoveGenerator.get());
    m_pSearchEngine->SetEveluator(m_pEveluation.get());
    m_pSearchEngine->SetGridNum(gridNum);
}

bool QorGame::isValidMove(int x, int y, int colour) const {
    // The range tests must come first: canMove reads the array unchecked, and && stops at x = 15
    // on a 15-line board before that read.
    return x >= 0 && x < m_nGridNum && y >= 0 && y < m_nGridNum &&
           (colour == STONE_COLOR_BLACK || colour == STONE_COLOR_WHITE) && canMove(x, y);
}

// Only the turn is tested here, so the caller must pass a free point of the board.
void QorGame::playerMove(int x, int y, int colour) {
    m_bIsRegret = false;
    m_bIsManual = false;
    if (colour != m_nTurn) {
        engine::Log::write("DEBUG INFO: playerMove ,error turn!");
        return;
    }
    m_RenjuBoard[y][x] = static_cast<unsigned char>(colour);
    m_LastMove = _stoneposition{static_cast<unsigned char>(x), static_cast<unsigned char>(y)};
    checkResult();
    moveTurn();
    report(m_LastMove);
}

// The turn flips from m_nTurn whatever colour is placed, so it matches the replayed stones only
// when the record alternates from the side to move.
void QorGame::manualMove(int x, int y, int colour) {
    m_bIsRegret = false;
    m_bIsManual = true;
    m_RenjuBoard[y][x] = static_cast<unsigned char>(colour);
    printQiPai();
    checkResult();
    moveTurn();
    report(_stoneposition{static_cast<unsigned char>(x), static_cast<unsigned char>(y)});
}

void QorGame::Regret(int x, int y) {
    m_bIsRegret = true;
    m_bIsManual = false;
    m_RenjuBoard[y][x] = STONE_EMPTY;
    moveTurn();
    m_LastMove = _stoneposition{STONE_EMPTY, STONE_EMPTY};
    // checkResult never sets the result back to none, so a five that is taken back must be cleared
    // here.
    m_eResult = GAME_RESULT_NONE;
    report(m_LastMove);
    printQiPai();
}

void QorGame::AIMove(int turn, int /*depth*/) {
    if (m_bAIBusy) {
        return;
    }
    m_bIsRegret = false;
    m_bIsManual = false;
    // The engine always places black: when the computer plays white, it searches the position
    // with the colours swapped.
    BoardCopy board;
    // The worker gets its own copy, so the main thread can go on changing the live board during
    // the search.
    std::memcpy(board.cells, m_RenjuBoard, sizeof(board.cells));
    if (turn == STONE_COLOR_WHITE) {
        InvertRenjuBroad(board.cells);
    }
    m_bAIBusy = true;
    const unsigned int generation = m_uGameGeneration;
    // The detached thread keeps this pointer, so the object must outlive the search. The
    // generation is captured by value, as it was at the start.
    std::thread([this, board, generation, turn] {
        doThreadAIMove(board, generation, turn);
    }).detach();
}

void QorGame::doThreadAIMove(BoardCopy board, unsigned int generation, int side) {
    _stonemove move;
    {
        std::lock_guard<std::mutex> lock(m_SearchLock);
        // Set here rather than on the main thread, so that the main thread never waits for a
        // search of an older game just to set the depth.
        m_pSearchEngine->SetSearchDepth(SEARCH_DEPTH);
        m_pSearchEngine->SearchAGoodMove(board.cells, STONE_COLOR_BLACK);
        // Read while the lock is still held, because the next search uses the same engine.
        move = m_pSearchEngine->getMoveResult();
    }
    const int x = move.x;
    const int y = move.y;
    engine::MainThreadQueue::instance().post(
        [this, x, y, generation, side] { doOut(x, y, generation, side); });
}

void QorGame::doOut(int x, int y, unsigned int generation, int side) {
    if (generation != m_uGameGeneration) {
        // The busy flag stays as it is: InitGame has cleared it, and by now it may belong to a
        // search of the new game.
        return;
    }
    // Cleared before the report, so that the listener can start another AIMove from inside its
    // callback.
    m_bAIBusy = false;
    // The engine searched as black, so the stone takes its real colour from side: a search for
    // white writes 1 here.
    m_RenjuBoard[y][x] = static_cast<unsigned char>(side);
    m_LastMove = _stoneposition{static_cast<unsigned char>(x), static_cast<unsigned char>(y)};
    checkResult();
    moveTurn();
    report(m_LastMove);
    printQiPai();
}

void QorGame::setRenjuBoard(int x, int y, int colour) {
    if (!isValidMove(x, y, colour)) {
        engine::Log::format(
            "QorGame: move (%d, %d) of colour %d dropped: not a free point of the "
            "board or not a stone colour",
            x, y, colour);
        return;
    }
    m_RenjuBoard[y][x] = static_cast<unsigned char>(colour);
}

void QorGame::SetMoveCallBack(engine::Ref* target, SEL_MoveCallBack callBack) {
    m_pTarget = target;
    m_pCallBack = callBack;
}

// Calls the listener directly, and it may change the game again before this returns; callers
// therefore finish the board, result and turn first. Without a listener no report is allocated,
// since nobody would own it.
void QorGame::report(_stoneposition pos) {
    if (m_pTarget == nullptr || m_pCallBack == nullptr) {
        return;
    }
    (m_pTarget.get()->*m_pCallBack)(
        new QorCallBackInfo(pos, m_eResult, m_nTurn, m_bIsRegret, m_bIsManual));
}

// Waits while a search holds the lock, and must not be called with the lock held, as the mutex is
// not recursive. A full positive five score means black, a negative one white; any other score
// leaves the earlier result standing.
void QorGame::checkResult() {
    int score;
    {
        std::lock_guard<std::mutex> lock(m_SearchLock);
        score = m_pEveluation->Eveluate(m_RenjuBoard, false);
    }
    if (score == CEveluation::SCORE_FIVE) {
        m_eResult = GAME_RESULT_BLACK_FIVE;
    } else if (score == -CEveluation::SCORE_FIVE) {
        m_eResult = GAME_RESULT_WHITE_FIVE;
    }
}

void QorGame::InvertRenjuBroad(QorBoard board) const {
    for (int y = 0; y < m_nGridNum; ++y) {
        for (int x = 0; x < m_nGridNum; ++x) {
            if (board[y][x] == STONE_COLOR_BLACK) {
                // The else matters: with two separate tests, a black cell just turned white would
                // be turned back at once. Empty cells keep their value.
                board[y][x] = STONE_COLOR_WHITE;
            } else if (board[y][x] == STONE_COLOR_WHITE) {
                board[y][x] = STONE_COLOR_BLACK;
            }
        }
    }
}

void QorGame::printQiPai() const {
    std::printf("   ");
    for (int x = 0; x < m_nGridNum; ++x) {
        std::printf("%2d ", x);
    }
    std::printf("\n");
    for (int y = 0; y < m_nGridNum; ++y) {
        std::printf("%2d ", y);
        for (int x = 0; x < m_nGridNum; ++x) {
            const unsigned char stone = m_RenjuBoard[y][x];
            std::printf("%s", stone == STONE_COLOR_BLACK   ? " b "
                              : stone == STONE_COLOR_WHITE ? " w "
                                                           : " = ");
        }
        std::printf("\n");
    }
    // One extra group covers the row labels: on 15 lines, 16 groups of three give 48 characters,
    // the width of a row.
    for (int x = 0; x <= m_nGridNum; ++x) {
        std::printf("===");
    }
    std::printf("\n");
}
