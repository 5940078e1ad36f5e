/*
 * Runs a game by linking the rules model, the board view, the move record and the settings.
 * Offline, a tap or a computer move is a request to QorGame, and its report arrives in onMoveCall,
 * which updates the turn and passes it on as a replayed, taken back or new move. doEndOfMove then
 * announces a result, opens the taps or starts the computer. Online moves are drawn, recorded and
 * set in the model directly. m_bAIBusy blocks further requests while a computer move or an undo
 * awaits its report.
 */
#include "Classes/Game/GameController.h"

#include <vector>

#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorLocalDataIO.h"
#include "Classes/Game/Board.h"
#include "Classes/Game/QorGame.h"
#include "Classes/Game/QorGameEventDefine.h"
#include "Classes/Game/QorManualManager.h"
#include "Classes/Game/QorOnlineGameLink.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/event/EventCustom.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace {

// How often a held-back computer move looks at the clock.
const float WAIT_MOVE_INTERVAL = 0.2f;
// Held game events are delivered at the first frame after a fade.
const float HELD_EVENT_RETRY = 0;

engine::Scheduler& scheduler() {
    return engine::Director::instance().getScheduler();
}

}  // namespace

GameController* GameController::sm_pInstance = nullptr;

GameController* GameController::getInstance() {
    if (sm_pInstance == nullptr) {
        sm_pInstance = new GameController();
    }
    return sm_pInstance;
}

GameController::GameController() : m_eventHolder(HELD_EVENT_RETRY) {
    QorGame::getInstance()->SetMoveCallBack(
        this, static_cast<QorGame::SEL_MoveCallBack>(&GameController::onMoveCall));
}

GameController::~GameController() {
    cancelHoldBack();
}

// The settings are loaded before the saved record because they hold the board size it is checked
// against. The running record starts empty and is refilled as the replay advances.
void GameController::InitGame() {
    m_bGameOver = false;
    m_bAIBusy = false;
    cancelHoldBack();
    QorGlobalDefine* settings = QorGlobalDefine::shared();
    settings->loadData();
    QorLocalDataIO::getInstance()->loadManual();
    QorManualManager* manual = QorManualManager::getInstance();
    manual->clearManual();
    Board* board = Board::getInstance();
    if (board != nullptr) {
        board->reset();
    }
    // Checked against the board size in play; a record that does not fit reads as empty.
    std::vector<tagQorManualItem*>* saved = manual->getLocalManual();
    if (saved == nullptr || saved->empty()) {
        NewGame();
    } else {
        m_nReplayIndex = 0;
        QorGame::getInstance()->InitGame(settings->getGridNumType());
        manual->getLocalManualFirstPlayer();
        setFirstPlayer();
        if (board != nullptr) {
            board->newGame(settings->getFirstPlayer() == FIRST_PLAYER_HUMAN,
                           settings->getGridNumType());
        }
        // The other moves follow, one per report.
        const tagQorManualItem* first = saved->front();
        // The replay is a chain: this request leads to a report, and doReplayMove then asks for
        // the next move, so the index must be 0 before it starts.
        QorGame::getInstance()->manualMove(first->nX, first->nY, first->nColor);
    }
    addBoardListener();
}

void GameController::NewGame() {
    m_bGameOver = false;
    m_bAIBusy = false;
    cancelHoldBack();
    QorGlobalDefine* settings = QorGlobalDefine::shared();
    QorGame* game = QorGame::getInstance();
    game->InitGame(settings->getGridNumType());
    m_nTurn = STONE_COLOR_BLACK;
    // Views that show the turn still show the side to move of the game before until told.
    m_eventHolder.dispatchEvent(EVENT_CHANGE_TURN, &m_nTurn);
    setFirstPlayer();
    QorManualManager::getInstance()->clearManual();
    QorLocalDataIO::getInstance()->ClearManual();
    if (Board* board = Board::getInstance()) {
        // Paused when the computer opens.
        board->newGame(settings->getFirstPlayer() == FIRST_PLAYER_HUMAN,
                       settings->getGridNumType());
    }
    // Relies on setFirstPlayer above for the player types and on the cleared flags, since doAIMove
    // does nothing while busy or after the end.
    if (isComputer(STONE_COLOR_BLACK)) {
        doAIMove();
    }
}

// Online both sides count as human, so doEndOfMove and NewGame do not start the computer there.
// Another scene type leaves the players as they were.
void GameController::setFirstPlayer() {
    QorGlobalDefine* settings = QorGlobalDefine::shared();
    QorGame* game = QorGame::getInstance();
    switch (settings->getGameSceneType()) {
        case SCENE_HUMAN_COMPUTER: {
            const bool humanFirst = settings->getFirstPlayer() == FIRST_PLAYER_HUMAN;
            game->setPlayerInfo(STONE_COLOR_BLACK,
                                humanFirst ? PLAYER_TYPE_HUMAN : PLAYER_TYPE_COMPUTER);
            game->setPlayerInfo(STONE_COLOR_WHITE,
                                humanFirst ? PLAYER_TYPE_COMPUTER : PLAYER_TYPE_HUMAN);
            break;
        }
        case SCENE_HUMAN_HUMAN:
        case SCENE_ONLINE_GAME:
            game->setPlayerInfo(STONE_COLOR_BLACK, PLAYER_TYPE_HUMAN);
            game->setPlayerInfo(STONE_COLOR_WHITE, PLAYER_TYPE_HUMAN);
            break;
        default:
            break;
    }
}

// Takes ownership of the report. It is freed on return unless it is parked for doWaitMove.
void GameController::onMoveCall(QorCallBackInfo* info) {
    std::unique_ptr<QorCallBackInfo> report(info);
    // Zero means no hold-back, as for human moves and tips. A computer move requested in second
    // 100 sets the time to 101; a report in second 100 or 101 is parked, and one from 102 on goes
    // through.
    if (m_nShowTime != 0 && nowSeconds() - m_nShowTime <= 0) {
        m_pParkedReport = std::move(report);
        scheduler().schedule(this, &GameController::doWaitMove, WAIT_MOVE_INTERVAL, false);
        return;
    }
    m_nShowTime = 0;
    // Cleared before the report is handled, because the handlers may ask for the next computer
    // move or undo, and both are refused while busy.
    m_bAIBusy = false;
    m_nTurn = report->turn;
    m_eventHolder.dispatchEvent(EVENT_CHANGE_TURN, &m_nTurn);
    if (report->isManual) {
        doReplayMove(*report);
    } else if (report->isRegret) {
        // For an undo of two, the first report leaves 1 and takes back the second stone; the next
        // leaves 0, and doRegret stops.
        --m_nRegretLeft;
        doRegret(m_nRegretLeft);
    } else {
        doNewMove(*report);
    }
}

// Ends the timer on its first tick and hands the report back. If it is still too early, onMoveCall
// parks it again and starts a new timer.
void GameController::doWaitMove(float /*dt*/) {
    scheduler().unschedule(this, &GameController::doWaitMove);
    onMoveCall(m_pParkedReport.release());
}

// Draws without sound and does not save, as the moves come from the saved record. Mark and
// end-of-move handling wait for the last stone, so the computer does not start in the middle of a
// replay.
void GameController::doReplayMove(const QorCallBackInfo& info) {
    const std::vector<tagQorManualItem*>& saved =
        *QorLocalDataIO::getInstance()->getManualFromLocal();
    tagQorManualItem* move = saved[m_nReplayIndex];
    const int step = doAddToManual(move);
    doShowBoard(move->nX, move->nY, move->nColor, step, false);
    // Advanced before the next request, whose report reads this index.
    ++m_nReplayIndex;
    if (m_nReplayIndex < static_cast<int>(saved.size())) {
        const tagQorManualItem* next = saved[m_nReplayIndex];
        QorGame::getInstance()->manualMove(next->nX, next->nY, next->nColor);
        return;
    }
    if (Board* board = Board::getInstance()) {
        board->showMark(info.pos.x, info.pos.y);
    }
    doEndOfMove(info.result, step);
}

void GameController::doNewMove(const QorCallBackInfo& info) {
    // m_nTurn already names the side to move next, so the stone belongs to the other: with white
    // (1) to move, 1 - 1 = 0 is black.
    tagQorManualItem item{1 - m_nTurn, info.pos.x, info.pos.y};
    const int step = doAddToManual(&item);
    doShowBoard(item.nX, item.nY, item.nColor, step, true);
    if (Board* board = Board::getInstance()) {
        board->showMark(item.nX, item.nY);
    }
    // Saved after each move, once the record holds it, so that InitGame can resume from this
    // position.
    QorManualManager::getInstance()->saveManualToLocal();
    doEndOfMove(info.result, step);
}

void GameController::doEndOfMove(int result, int step) {
    // A five wins even on the last empty point; only a full board without one is a draw.
    const int gridNum = QorGlobalDefine::shared()->getGridNumType();
    if (result == GAME_RESULT_BLACK_FIVE) {
        doResult(GAME_RESULT_CODE_BLACK_WIN);
    } else if (result == GAME_RESULT_WHITE_FIVE) {
        doResult(GAME_RESULT_CODE_WHITE_WIN);
    } else if (step >= gridNum * gridNum) {
        doResult(GAME_RESULT_CODE_DRAW);
    } else if (!isComputer(m_nTurn)) {
        if (Board* board = Board::getInstance()) {
            board->enableBoardListener(true);
        }
    } else {
        doAIMove();
    }
}

// Sets the earliest second at which onMoveCall shows the move, so that a quick answer does not
// appear at once.
void GameController::doAIMove() {
    if (m_bAIBusy || m_bGameOver) {
        return;
    }
    m_nShowTime = nowSeconds() + 1;
    m_bAIBusy = true;
    // The argument grows by two per level: level 1 passes 3, level 2 passes 5.
    QorGame::getInstance()->AIMove(m_nTurn, QorGlobalDefine::shared()->getComputerLevel() * 2 + 1);
}

// Lets the engine play a move for the side whose turn it is, at the tip level. No show time is
// set, so the move appears as soon as it is reported.
void GameController::doTipMove() {
    if (m_bGameOver || m_bAIBusy) {
        return;
    }
    m_bAIBusy = true;
    QorGame::getInstance()->AIMove(m_nTurn, QorGlobalDefine::shared()->getTipLevel() * 2 + 1);
    if (Board* board = Board::getInstance()) {
        board->resetBoard();
    }
}

int GameController::doAddToManual(tagQorManualItem* item) {
    return QorManualManager::getInstance()->pushManualItem(item);
}

void GameController::doShowBoard(int x, int y, int colour, int step, bool sound) {
    if (Board* board = Board::getInstance()) {
        board->drawOnePiece(x, y, colour, step, sound);
    }
}

// The set flag stops taps, tips and computer moves until a new game or an undo clears it.
void GameController::doResult(int code) {
    m_bGameOver = true;
    m_nResultCode = code;
    m_eventHolder.dispatchEvent(EVENT_GAME_RESULT, &m_nResultCode);
}

void GameController::doRegret() {
    if (!m_bGameOver) {
        // Two stones, one of each side, leave the same side to move as before.
        doRegret(2);
        return;
    }
    // After the end, take back one stone or two so that the human moves next: white when the
    // computer plays black, black otherwise (also when both sides are human).
    const int humanSide = isComputer(STONE_COLOR_BLACK) && !isComputer(STONE_COLOR_WHITE)
                              ? STONE_COLOR_WHITE
                              : STONE_COLOR_BLACK;
    // If the human plays black and has just won, white is to move and one stone goes. If the
    // computer's white stone won, black is to move and two go.
    doRegret(m_nTurn == humanSide ? 2 : 1);
}

// Takes back one stone; n is how many are still wanted, including this one. A count of 0 ends the
// chain started by an earlier undo.
void GameController::doRegret(int n) {
    m_bGameOver = false;
    m_nRegretLeft = n;
    QorManualManager* manual = QorManualManager::getInstance();
    std::vector<tagQorManualItem*>* record = manual->getManual();
    // The computer's opening stone is never taken back alone, and nothing is taken back while
    // the computer is thinking.
    if (n <= 0 || record->empty() ||
        (record->size() == 1 &&
         QorGlobalDefine::shared()->getFirstPlayer() == FIRST_PLAYER_COMPUTER) ||
        m_bAIBusy) {
        return;
    }
    // Set before the request and cleared by its report, so no other move can come between two
    // stones of one undo.
    m_bAIBusy = true;
    Board* board = Board::getInstance();
    if (board != nullptr) {
        board->deleteOnePiece(static_cast<int>(record->size()));
    }
    const tagQorManualItem* item = manual->popManualItem();
    // Its report takes back the next stone while stones are left.
    QorGame::getInstance()->Regret(item->nX, item->nY);
    if (board != nullptr) {
        // The record is the live list and has already lost the stone, so its last entry is the one
        // to mark now.
        if (record->empty()) {
            board->hideMark();
        } else {
            board->showMark(record->back()->nX, record->back()->nY);
        }
    }
    manual->saveManualToLocal();
    if (board != nullptr) {
        // A finished game leaves the taps paused, so an undo has to resume them.
        board->enableBoardListener(true);
        board->resetBoard();
    }
}

// The board has already paused its taps when this runs. A refused point must resume them, or the
// player could not try another one.
void GameController::onBoardTouchEvent(engine::Vec2* point) {
    const int x = static_cast<int>(point->x);
    const int y = static_cast<int>(point->y);
    if (m_bGameOver || m_bAIBusy) {
        return;
    }
    QorGame* game = QorGame::getInstance();
    Board* board = Board::getInstance();
    if (!game->canMove(x, y)) {
        if (board != nullptr) {
            board->enableBoardListener(true);
        }
        return;
    }
    if (QorGlobalDefine::shared()->getGameSceneType() != SCENE_ONLINE_GAME) {
        // A computer move still held back has already changed the model's turn.
        if (m_nTurn == game->getTurn()) {
            // Nothing is drawn here; the stone appears when the model's report reaches doNewMove.
            game->playerMove(x, y, m_nTurn);
        }
        return;
    }
    if (m_pOnlineLink == nullptr) {
        engine::Log::write("GameController: no online client; the tap is ignored");
        return;
    }
    // Online the server decides the turn; the stone is the player's own colour.
    m_nTurn = m_pOnlineLink->getMyColor();
    // Online stones carry step 0 instead of a real number, which is why the numbers are hidden
    // next.
    doShowBoard(x, y, m_nTurn, 0, true);
    setPieceNumVisible(false);
    if (board != nullptr) {
        board->enableBoardListener(false);
        board->showMark(x, y);
    }
    tagQorManualItem move{m_nTurn, x, y};
    doAddToManual(&move);
    m_pOnlineLink->sendMovePiece(move);
    // The taps stay off until doNetTurnMe allows the next move.
    setEnableClickBoard(false);
    // Enters the stone in the model, so that doNetMove rejects a later move on the same point.
    game->setRenjuBoard(x, y, m_nTurn);
}

void GameController::setPieceNumVisible(bool visible) {
    if (Board* board = Board::getInstance()) {
        board->setNumVisible(visible);
    }
}

void GameController::InitOnlineGame() {
    m_bGameOver = false;
    m_bAIBusy = false;
    QorManualManager::getInstance()->clearManual();
    Board* board = Board::getInstance();
    if (board != nullptr) {
        board->reset();
    }
    NewGame();
    // Black moves first.
    const bool myMove =
        m_pOnlineLink != nullptr && m_pOnlineLink->getMyColor() == STONE_COLOR_BLACK;
    // Must follow NewGame, which sets the taps by the first-player setting instead of the online
    // colour. Without a link they stay off.
    setEnableClickBoard(myMove);
    addBoardListener();
}

// The move is checked before anything is drawn or recorded, so a rejected one leaves view, record
// and model unchanged.
void GameController::doNetMove(tagQorManualItem* item) {
    QorGame* game = QorGame::getInstance();
    if (!game->isValidMove(item->nX, item->nY, item->nColor)) {
        engine::Log::format(
            "GameController: online move (%d, %d) of colour %d dropped: not a free point of "
            "the board or not a stone colour",
            item->nX, item->nY, item->nColor);
        return;
    }
    doShowBoard(item->nX, item->nY, item->nColor, 0, true);
    if (Board* board = Board::getInstance()) {
        board->showMark(item->nX, item->nY);
    }
    doAddToManual(item);
    game->setRenjuBoard(item->nX, item->nY, item->nColor);
}

void GameController::doNetTurnMe() {
    setEnableClickBoard(true);
}

void GameController::doNetClearGame() {
    // An empty position of the online size (15 lines) from the moment the table opens: the
    // server's moves are checked against it, not against the last offline game's board.
    QorGame::getInstance()->InitGame(QorGlobalDefine::shared()->getGridNumType());
    QorManualManager::getInstance()->clearManual();
    if (Board* board = Board::getInstance()) {
        board->reset();
        // Needed besides reset, which does not undo a zoom.
        board->resetBoard();
    }
    // Comes last because reset turns the taps on.
    setEnableClickBoard(false);
}

void GameController::setEnableClickBoard(bool enable) {
    if (Board* board = Board::getInstance()) {
        board->enableBoardListener(enable);
    }
}

// A parked report belongs to the game that asked for it. The timer, the report and the show time
// are dropped together, or an old move could be played into the new game.
void GameController::cancelHoldBack() {
    scheduler().unschedule(this, &GameController::doWaitMove);
    m_pParkedReport.reset();
    m_nShowTime = 0;
    m_eventHolder.clearWait();
}

void GameController::addBoardListener() {
    // One board listener at a time: every start of a game registers it afresh, last in order.
    m_listeners.clear();
    m_listeners.add(&m_pBoardListener, EVENT_BOARD_TOUCHENDED, [this](engine::EventCustom* e) {
        // An event without a point is ignored, since onBoardTouchEvent reads through the pointer.
        if (e->getUserData() != nullptr) {
            onBoardTouchEvent(static_cast<engine::Vec2*>(e->getUserData()));
        }
    });
}

bool GameController::isComputer(int side) {
    return QorGame::getInstance()->getPlayerInfo(side)->type == PLAYER_TYPE_COMPUTER;
}

int64_t GameController::nowSeconds() {
    // Monotonic, so that setting the device clock back cannot hide the computer's move.
    return engine::Clock::monotonicMicros() / 1000000;
}
