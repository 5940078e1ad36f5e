#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListenerSet.h"

class QorPersonalInfoPanel;

// Shows the personal page on the pop-up layer and turns its presses into
// "EVENT_CLICK_PERSONAL_INFO_MODIFY_NAME", "..._HELP" and "..._BACK"; the hall closes the page.
// The hall passes -1 (the player's own record); an id of 0 or more is the rank list's mode,
// whose presses the rank list hears instead.
class QorPersonalInfoPanelController : public engine::Ref {
public:
    // A new controller (not autoreleased; the caller owns it) with its page shown and its
    // listener registered.
    static QorPersonalInfoPanelController* create(int id);

    ~QorPersonalInfoPanelController() override;

    void createPersonalInfoPanel(int id);
    void addEventListener();
    void removeEventListener();
    // Removes the listener and the page; the controller stays inert afterwards.
    void destroy();
    void destroyPersonalInfoPanel();

private:
    QorPersonalInfoPanelController();

    engine::EventListenerSet m_listeners;
    engine::EventListenerCustom* m_pListener;
    QorPersonalInfoPanel* m_pPersonalInfoPanel;
};
