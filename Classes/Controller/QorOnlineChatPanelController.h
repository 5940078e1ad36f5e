#pragma once

#include "engine/base/Ref.h"

class QorOnlineChatPanel;

// Shows the chat phrases on the pop-up layer and the player's own chosen phrase as a toast near
// the player's strip. It listens to nothing: the table scene hears the phrase press itself.
class QorOnlineChatPanelController : public engine::Ref {
public:
    // A new controller (not autoreleased; the caller owns it) with its phrases shown.
    static QorOnlineChatPanelController* create();

    void createOnlineChatPanel();
    void destroyOnlineChatPanel();
    // Takes the phrases off their layer; the controller is not used again.
    void destroy();
    // Shows phrase `index` for 1 s below the window's centre, towards the player's own strip.
    void showItem(int index);

private:
    QorOnlineChatPanelController();

    QorOnlineChatPanel* m_pChatPanel;
};
