#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListenerSet.h"

namespace engine {
class EventCustom;
}  // namespace engine

class QorDeskMatchPanel;

// Shows the desk bar on the strips' layer and turns its presses into
// "EVENT_CLICK_DESK_MATCH_READY", "EVENT_CLICK_DESK_MATCH_CHANGE" and
// "EVENT_CLICK_DESK_MATCH_LEAVE" for the table scene.
class QorDeskMatchPanelController : public engine::Ref {
public:
    // A new controller (not autoreleased; the caller owns it) with its bar shown.
    static QorDeskMatchPanelController* create();

    void createDeskMatchPanel();
    void addEventListener();
    void removeEventListener();
    // Stops listening and takes the bar off its layer; the controller is not used again.
    void destroy();
    void destroyDeskMatchPanel();

private:
    QorDeskMatchPanelController();
    void onDeskMatchButton(engine::EventCustom* event);

    engine::EventListenerSet m_listeners;
    engine::EventListenerCustom* m_pListener;
    QorDeskMatchPanel* m_pDeskMatchPanel;
};
