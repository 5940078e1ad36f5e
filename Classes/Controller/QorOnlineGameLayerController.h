#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/event/EventListenerSet.h"

namespace engine {
class EventCustom;
class Layer;
}  // namespace engine

class QorDeskMatchPanelController;
class QorFunctionSetController;
class QorGameOppoInfoPanelController;
class QorGamePlayerInfoPanelController;
class QorOnlineChatPanelController;
class QorOnlineGameLayer;
class QorOnlineMatchInfoPanelController;
class QorOnlineMenuMenuPanelController;
class QorOnlineResultPanelController;
struct QorResultInfo;

// The online table, made fresh at every entry: the ready phase with its countdown and automatic
// leave, table changes, the games the server starts (turns, the opponent's stones, both players'
// step and game clocks), the players' requests to each other and the result. The server decides
// turns, time-outs and results; this controller only shows them. It gives up its own reference
// when the scene is left (by the desk bar, the countdown or a lost connection).
class QorOnlineGameLayerController : public engine::Ref {
public:
    // A new controller; it gives up its one reference itself when the scene is left.
    static QorOnlineGameLayerController* create();

    ~QorOnlineGameLayerController() override;

    // Registers the listeners, builds the root layer with its z-order layers, opens the desk and
    // clears the board; returns the root layer.
    engine::Layer* getLayer();
    void createLayer();
    // Closes every panel of the table, stops the return-to-hall timer and stops listening.
    void destroyLayer();
    void addEventListener();
    void removeEventListener();

    // Closes the desk bar once both players are ready.
    void checkAllReady();
    // Leaves the table: quit request, connection closed, back to the hall.
    void levelGame();
    // The clock tick: the ready countdown at a full table, the clocks of the side to move.
    void checkTime();
    // A table change got no answer in time.
    void onChangeTableTimeOut();
    // The delayed return to the hall after a lost connection.
    void onSocketNo(float dt);
    // Shows the end of one game; the record stays the caller's.
    void createResultPanel(QorResultInfo* info);

    // Each create opens its panel when none is held; each destroy closes a held one.
    void createDeskMatchPanel();
    void destroyDeskMatchPanel();
    void createGamePlayerInfoPanel();
    void destroyGamePlayerInfoPanel();
    void createGameOppoInfoPanel();
    void destroyGameOppoInfoPanel();
    void createChatPanel();
    void destroyChatPanel();
    void createOnlineMenuMenuPanel();
    void destroyOnlineMenuMenuPanel();
    void destroyResultPanel();
    void createFunctionSetPanel();
    void destroyFunctionSetPanel();

private:
    QorOnlineGameLayerController();

    void onSocketNoConnection(engine::EventCustom* event);
    void onEnterRoom(engine::EventCustom* event);
    void onChatButton(engine::EventCustom* event);
    void onOppoChat(engine::EventCustom* event);
    void onMenuButton(engine::EventCustom* event);
    void onMenuClose(engine::EventCustom* event);
    void onPlayerFlag(engine::EventCustom* event);
    void onOppoFlag(engine::EventCustom* event);
    void onMenuFunctionSet(engine::EventCustom* event);
    void onSystemSetClosed(engine::EventCustom* event);
    void onReady(engine::EventCustom* event);
    void onChangeTable(engine::EventCustom* event);
    void onLeave(engine::EventCustom* event);
    void onUpdateTableInfo(engine::EventCustom* event);
    void onBegin(engine::EventCustom* event);
    void onTurnMe(engine::EventCustom* event);
    void onTurnOppo(engine::EventCustom* event);
    void onMove(engine::EventCustom* event);
    void onRegretConfirm(engine::EventCustom* event);
    void onOppoAgreeUndo(engine::EventCustom* event);
    void onGiveUpConfirm(engine::EventCustom* event);
    void onOppoAgreeDraw(engine::EventCustom* event);
    void onDrawConfirm(engine::EventCustom* event);
    void onAgreeUndo(engine::EventCustom* event);
    void onAgreeUndoConfirm(engine::EventCustom* event);
    void onAgreeDraw(engine::EventCustom* event);
    void onAgreeDrawConfirm(engine::EventCustom* event);
    void onResult(engine::EventCustom* event);
    void onResultConfirm(engine::EventCustom* event);
    void onCheckTime(engine::EventCustom* event);
    void onOppoReady(engine::EventCustom* event);
    void onOppoLeave(engine::EventCustom* event);
    void onSelectChatText(engine::EventCustom* event);

    // Closes the table and asks for the hall; the controller lets itself go.
    void gotoHall();
    // Both readiness flags and marks off, as after a game start, a leave or a table change.
    void clearReady();
    // Shows the card of the player (1) or the opponent (0) in place of a card still held.
    void showMatchInfo(int who);

    // Deadlines are on the scale of QorTimeUtil::getNowSc; the others are seconds left.
    long m_nMyRoundEndTime = 0;
    long m_nOppoRoundEndTime = 0;
    long m_nMyActionEndTime = 0;
    long m_nOppoActionEndTime = 0;
    long m_nMyRoundTime = 0;
    long m_nOppoRoundTime = 0;
    long m_nMyActionTime = 0;
    long m_nOppoActionTime = 0;
    bool m_bMyFirstTurn = true;
    bool m_bOppoFirstTurn = true;
    bool m_bMyReady = false;
    bool m_bOppoReady = false;
    // From a game's begin until its result is confirmed; the desk bar is away meanwhile.
    bool m_bInGame = false;

    engine::EventListenerSet m_listeners;
    engine::RefPtr<QorOnlineGameLayer> m_pGameLayer;
    QorDeskMatchPanelController* m_pDeskMatchPanelController = nullptr;
    QorGamePlayerInfoPanelController* m_pGamePlayerInfoPanelController = nullptr;
    QorGameOppoInfoPanelController* m_pGameOppoInfoPanelController = nullptr;
    QorOnlineChatPanelController* m_pOnlineChatPanelController = nullptr;
    QorOnlineMenuMenuPanelController* m_pOnlineMenuMenuPanelController = nullptr;
    QorOnlineResultPanelController* m_pOnlineResultPanelController = nullptr;
    QorOnlineMatchInfoPanelController* m_pOnlineMatchInfoPanelController = nullptr;
    QorFunctionSetController* m_pFunctionSetController = nullptr;
};
