#pragma once

#include <cstdint>
#include <memory>

#include "Classes/App/QorEventHolder.h"
#include "Classes/Game/QorCallBackInfo.h"
#include "Classes/Game/QorGameDefine.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/event/EventListenerSet.h"

class QorOnlineGameLink;

// Runs the game in play: turns board taps into moves, acts on every report of the game model
// (draws and records the stone, keeps the saved copy of the record, ends the game, gives the
// turn to the player or starts the computer), replays a saved game, and offers new game,
// take-back and hint. Posts "CHANGE_TURN" after every change and "GAME_RESULT" at the end of an
// offline game. At the online table it only draws and records moves and sends the player's own:
// there the server decides turns and results. Main thread only.
class GameController : public engine::Ref {
public:
    static GameController* getInstance();
    ~GameController() override;

    // Starts or resumes (replays) the saved game of the current offline scene.
    void InitGame();
    // A new game with the current settings.
    void NewGame();
    // Sets the game model's player types for the current scene.
    void setFirstPlayer();
    // The game model's report of a change; takes ownership of it.
    void onMoveCall(QorCallBackInfo* info);
    // The poll of a computer move held back until its show time.
    void doWaitMove(float dt);
    void doAIMove();
    // The hint: the computer plays the move of the side to move.
    void doTipMove();
    // Appends a copy of item to the record; answers the step number.
    int doAddToManual(tagQorManualItem* item);
    void doShowBoard(int x, int y, int colour, int step, bool sound);
    // Ends the offline game with an emGameResultCode.
    void doResult(int code);
    // Takes back the stones that give the turn back to the player.
    void doRegret();
    // Takes back n stones, one per report.
    void doRegret(int n);
    void onBoardTouchEvent(engine::Vec2* point);
    void setPieceNumVisible(bool visible);

    // A new game at the online table, when the server starts one.
    void InitOnlineGame();
    // The opponent's move; one off the board, of no stone colour or on a stone is dropped.
    void doNetMove(tagQorManualItem* item);
    void doNetTurnMe();
    // An empty online board and record, the board off (the table opening, a result confirmed).
    void doNetClearGame();
    void setEnableClickBoard(bool enable);
    // The online client's link for the player's colour and own moves (not owned; null: none).
    void setOnlineGameLink(QorOnlineGameLink* link) { m_pOnlineLink = link; }

    // The side to move, for views that show the turn when they enter.
    int getTurn() const { return m_nTurn; }
    // Whether the offline game has ended, and how (an emGameResultCode, only then).
    bool isGameOver() const { return m_bGameOver; }
    int getResultCode() const { return m_nResultCode; }

private:
    GameController();
    // Stops the poll, drops a parked report and the game events still held from a fade.
    void cancelHoldBack();
    void addBoardListener();
    void doReplayMove(const QorCallBackInfo& info);
    void doNewMove(const QorCallBackInfo& info);
    // Ends the game, or gives the turn to the player or the computer.
    void doEndOfMove(int result, int step);
    bool isComputer(int side);
    // Whole seconds on the monotonic clock.
    static int64_t nowSeconds();

    static GameController* sm_pInstance;

    bool m_bGameOver = false;
    int m_nTurn = STONE_COLOR_BLACK;
    int m_nReplayIndex = 0;
    int m_nRegretLeft = 0;
    bool m_bAIBusy = false;
    // The computer's move is held back while the clock is not past this second; 0: no hold-back.
    int64_t m_nShowTime = 0;
    engine::EventListenerSet m_listeners;
    engine::EventListenerCustom* m_pBoardListener = nullptr;
    std::unique_ptr<QorCallBackInfo> m_pParkedReport;
    // The code "GAME_RESULT" points to: it outlives the dispatch, since the event may be held.
    int m_nResultCode = 0;
    // "CHANGE_TURN" and "GAME_RESULT" posted during a scene fade wait for its end.
    QorEventHolder m_eventHolder;
    QorOnlineGameLink* m_pOnlineLink = nullptr;
};
