#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListenerSet.h"

class QorOnlineMatchInfoPanel;

// Shows a player's card on the top layer: the player at the other seat for `who` 0, the player
// otherwise. The card follows every table push while it is shown and closes at the next touch;
// the controller keeps listening until it is destroyed.
class QorOnlineMatchInfoPanelController : public engine::Ref {
public:
    // A new controller (not autoreleased; the caller owns it) with the card of `who` shown.
    static QorOnlineMatchInfoPanelController* create(int who);

    void createPanel();
    // Fills the card afresh from the chosen player's record.
    void updatePanelInfo();
    void addEventListener();
    void removeEventListener();
    // Takes the card off its layer; the listeners stay.
    void destroyPanel();
    // Takes the card off and stops listening; the controller is not used again.
    void destroy();

private:
    explicit QorOnlineMatchInfoPanelController(int who);

    engine::EventListenerSet m_listeners;
    engine::EventListenerCustom* m_pUpdateListener;
    engine::EventListenerCustom* m_pUndisplayListener;
    QorOnlineMatchInfoPanel* m_pMatchInfoPanel;
    int m_nWho;
};
