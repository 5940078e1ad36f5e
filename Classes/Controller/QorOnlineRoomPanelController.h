#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListenerSet.h"

namespace engine {
class EventCustom;
}  // namespace engine

class QorOnlineRoomPanel;

// Shows the hall's room bar on the pop-up z-order layer and turns its presses into the hall's
// events: "EVENT_CLICK_ONLINE_ROOM_ARDER", "EVENT_CLICK_ONLINE_ROOM_MASTER" and
// "EVENT_CLICK_ONLINE_ROOM_RANKMENU".
class QorOnlineRoomPanelController : public engine::Ref {
public:
    // A new controller with its bar shown and its listener registered; the caller holds it.
    static QorOnlineRoomPanelController* create();

    void createOnlineRoomLayer();
    void destroyOnlineRoomLayer();
    void addEventListener();
    void removeEventListener();
    // Removes the listener and the bar; the controller is then spent.
    void destroy();

    QorOnlineRoomPanel* getRoomPanel() const { return m_pRoomPanel; }

private:
    QorOnlineRoomPanelController();
    // Posts the hall's event for the pressed index; other values post nothing.
    void onRoomButton(engine::EventCustom* event);

    engine::EventListenerSet m_listeners;
    engine::EventListenerCustom* m_pListener;
    QorOnlineRoomPanel* m_pRoomPanel;
};
