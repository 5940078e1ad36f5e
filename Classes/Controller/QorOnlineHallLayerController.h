#pragma once

#include <string>

#include "Classes/Controller/QorLoadingPanelController.h"
#include "Classes/Data/QorSettingTypes.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/event/EventListenerSet.h"

namespace engine {
class EventCustom;
class Layer;
}  // namespace engine

class QorModifyNamePanelController;
class QorModifyPwdPanelController;
class QorOnlineBottomPanelController;
class QorOnlineHallLayer;
class QorOnlineHelpPanelController;
class QorOnlineRankMiddleController;
class QorOnlineRankPanelController;
class QorOnlineRoomPanelController;
class QorPersonalInfoPanelController;
class QorPlayerInfoPanelController;
class QorTableInfo;

// The online hall, made fresh at every entry: it logs the player in by itself when the main
// menu sent them straight here, enters the ordinary or the master room, moves between the
// hall's bars and panels, and leaves for the table, the main menu or the login scene. Leaving
// removes every panel and listener first and then gives up the controller's one reference;
// leaving for anywhere but the table also ends the game-server connection.
class QorOnlineHallLayerController : public engine::Ref {
public:
    // Which bar the hall showed last: 0 the room bar, 1 the rank bar. A "back" from the
    // information panels returns to it.
    static int ntag;

    // A new controller with nothing shown; it gives up its reference itself when it leaves.
    static QorOnlineHallLayerController* create();

    ~QorOnlineHallLayerController() override;

    // Registers the listeners, builds the root layer with its z-order layers, makes the login
    // the main menu asked for, shows the room bar and the bottom bar, and returns the layer
    // (null when the background cannot be made).
    engine::Layer* getLayer();
    void createLayer();
    void addEventListener();
    void removeEventListener();
    // Removes every panel of the hall, then its listeners; called right before a scene change.
    void destroyLayer();

    // Logs in with the saved account, or as the guest again when the guest logged in last,
    // under the loading overlay.
    void doAutoLogin();
    // No login result within the overlay's time: offers a retry.
    void onLoginTimeOut();
    // No room reply within the overlay's time: says so; a later reply is still handled.
    void onLoadingTimeOut();

    void createRoomPanel();
    void destroyRoomPanel();
    void createBottomPanel();
    void destroyBottomPanel();
    void createPlayerInfoPanel();
    void destroyPlayerInfoPanel();
    void createModifyPwdPanel();
    void destroyModifyPwdPanel();
    void createPersionalInfoPanel();
    void destroyPersionalInfoPanel();
    void createModifyNamePanel();
    void destroyModifyNamePanel();
    void createHelpPanel(const std::string& text);
    void destroyHelpPanel();
    void createRankPanel(int kind);
    void destroyRankPanel();
    void createRankMiddlePanel();
    void destroyRankMiddlePanel();

    QorOnlineHallLayer* getHallLayer() const { return m_pHallLayer.get(); }
    QorOnlineRoomPanelController* getRoomPanelController() const { return m_pRoomPanelController; }
    QorOnlineRankMiddleController* getRankMiddleController() const {
        return m_pRankMiddleController;
    }
    QorOnlineBottomPanelController* getBottomPanelController() const {
        return m_pBottomPanelController;
    }

private:
    using Handler = void (QorOnlineHallLayerController::*)(engine::EventCustom*);
    struct Listening {
        const char* event;
        Handler handler;
    };
    static const Listening LISTENING[];

    QorOnlineHallLayerController() = default;

    void onOrdinaryRoom(engine::EventCustom* event);
    void onMasterRoom(engine::EventCustom* event);
    void onEnterRoom(engine::EventCustom* event);
    void onRankMenu(engine::EventCustom* event);
    void onRankList(engine::EventCustom* event);
    void onRankPanelBack(engine::EventCustom* event);
    void onUserButton(engine::EventCustom* event);
    void onDetailsButton(engine::EventCustom* event);
    void onModifyPwd(engine::EventCustom* event);
    void onPlayerInfoBack(engine::EventCustom* event);
    void onModifyName(engine::EventCustom* event);
    void onPersonalHelp(engine::EventCustom* event);
    void onHelpConfirm(engine::EventCustom* event);
    void onPersonalBack(engine::EventCustom* event);
    void onModifyNameDone(engine::EventCustom* event);
    void onModifyPwdDone(engine::EventCustom* event);
    void onExit(engine::EventCustom* event);
    void onExitAnswer(engine::EventCustom* event);
    void onLogout(engine::EventCustom* event);
    void onLogoutAnswer(engine::EventCustom* event);
    void onLoginFailedAnswer(engine::EventCustom* event);
    void onLoginErrorAnswer(engine::EventCustom* event);
    void onLogin(engine::EventCustom* event);

    // Removes the room, rank and bottom bars before an information panel opens.
    void destroyBars();
    // Shows the bar that was shown before the pop-ups (`ntag`).
    void createLastBar();
    // Copies `room` into the player's table record and asks the game server for it.
    void enterRoom(const QorTableInfo* room);
    // Removes the hall and asks for the scene `type`; the controller is spent afterwards.
    void leaveFor(emGameSceneType type);

    engine::EventListenerSet m_listeners;
    engine::RefPtr<QorOnlineHallLayer> m_pHallLayer;
    QorOnlineRoomPanelController* m_pRoomPanelController = nullptr;
    QorOnlineBottomPanelController* m_pBottomPanelController = nullptr;
    QorPlayerInfoPanelController* m_pPlayerInfoPanelController = nullptr;
    QorModifyPwdPanelController* m_pModifyPwdPanelController = nullptr;
    QorPersonalInfoPanelController* m_pPersonalInfoPanelController = nullptr;
    QorModifyNamePanelController* m_pModifyNamePanelController = nullptr;
    QorOnlineHelpPanelController* m_pHelpPanelController = nullptr;
    QorOnlineRankPanelController* m_pRankPanelController = nullptr;
    QorOnlineRankMiddleController* m_pRankMiddleController = nullptr;
    // The overlays of the automatic login and of the room entry: a reply or time-out takes
    // down only its own request's.
    QorLoadingPanelController::Ticket m_nLoginTicket = 0;
    QorLoadingPanelController::Ticket m_nRoomTicket = 0;
};
